/*
 * Keeps typed preference values in memory and writes them through to an SQLite table, recovering
 * from damaged or unwritable files at startup. Open reads the whole table into m_Values, from
 * which Get answers; Set changes m_Values and m_Pending, and Flush hands the pending values to
 * WritePending. An open PreferenceBatch holds the writing back until the outermost one ends. A
 * failed write keeps its values pending and sets m_Failing, after which Flush waits for the retry
 * interval. Corrections and save troubles go to Preferences as notices, which TakeNotices hands
 * over.
 */
#include "engine/Prefs/PreferenceStore.h"

#include "engine/Calendar/DateTime.h"
#include "engine/Platform/SaveFolder.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>
#include <sqlite3.h>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace Engine
{

// Asks the concrete store's Get and accepts only an int. A value of another type counts as absent,
// with no conversion, so callers must read a key with the type it was saved with.
std::optional<int> PreferenceStore::GetInt(const std::string& key) const
{
    auto value = Get(key);
    if (value && std::holds_alternative<int>(*value))
    {
        return std::get<int>(*value);
    }
    return std::nullopt;
}

// An int is not widened: a 3 saved as int reads as absent here.
std::optional<float> PreferenceStore::GetFloat(const std::string& key) const
{
    auto value = Get(key);
    if (value && std::holds_alternative<float>(*value))
    {
        return std::get<float>(*value);
    }
    return std::nullopt;
}

std::optional<std::string> PreferenceStore::GetString(const std::string& key) const
{
    auto value = Get(key);
    if (value && std::holds_alternative<std::string>(*value))
    {
        return std::get<std::string>(*value);
    }
    return std::nullopt;
}

// Base version: saves the text in the same store under a new key, the old key followed by
// ".unreadable-" and the current date and time, and returns that key. The original entry is not
// touched.
std::string PreferenceStore::KeepAside(const std::string& key, const std::string& text)
{
    const std::string asideKey = key + ".unreadable-" + DateTime::Now().Format("yyyyMMdd-HHmmss");
    SetString(asideKey, text);
    return asideKey;
}

PreferenceBatch::PreferenceBatch() : PreferenceBatch(Preferences::Store()) {}

// Batches may nest by counting: two of them take the depth to 1, 2, 1 and 0, and only the step to
// 0 commits. The store must outlive the batch, which uses it again in its destructor.
PreferenceBatch::PreferenceBatch(PreferenceStore& store) : m_Store(store)
{
    ++m_Store.m_BatchDepth;
}

PreferenceBatch::~PreferenceBatch()
{
    if (--m_Store.m_BatchDepth == 0)
    {
        m_Store.CommitBatch();
    }
}

std::optional<PreferenceValue> MemoryPreferenceStore::Get(const std::string& key) const
{
    if (auto it = m_Values.find(key); it != m_Values.end())
    {
        return it->second;
    }
    return std::nullopt;
}

// Owns the connection and the prepared write statement. Both null marks a store that has no
// writable file yet; WritePending then tries to open one.
struct SqlitePreferenceStore::Handles
{
    sqlite3* m_Database = nullptr;
    sqlite3_stmt* m_Upsert = nullptr;

    ~Handles()
    {
        // The statement goes first, since sqlite3_close refuses to close a connection that still
        // has one. Both calls accept null.
        sqlite3_finalize(m_Upsert);
        sqlite3_close(m_Database);
    }
};

namespace
{
// The connection's own message is more detailed, but a failed open may leave no connection, so the
// general text for the code is the fallback. Call it before the connection is used again, which
// would replace the message.
std::string ErrorText(sqlite3* database, int code)
{
    return database != nullptr ? std::string(sqlite3_errmsg(database)) : std::string(sqlite3_errstr(code));
}

bool Execute(sqlite3* database, const char* sql, std::string& error)
{
    char* message = nullptr;
    const int code = sqlite3_exec(database, sql, nullptr, nullptr, &message);
    if (code != SQLITE_OK)
    {
        // SQLite may fail without giving a message, for instance when memory runs out. A message
        // it does give belongs to the caller and is freed below.
        error = message != nullptr ? message : sqlite3_errstr(code);
        sqlite3_free(message);
        return false;
    }
    return true;
}

// Finds a free name beside the file: the stamp is added first, then "-2", "-3" and so on while the
// name is taken. The tail stays at the end, so a file extension given in it survives.
std::filesystem::path AsidePath(const std::filesystem::path& file, const std::string& tail = "")
{
    const std::string stamp = DateTime::Now().Format("yyyyMMdd-HHmmss");
    std::filesystem::path candidate = file;
    candidate += ".unreadable-" + stamp + tail;
    std::error_code ignored;
    // If the check itself fails, exists returns false and the loop ends with the current
    // candidate.
    for (int suffix = 2; std::filesystem::exists(candidate, ignored); ++suffix)
    {
        candidate = file;
        candidate += ".unreadable-" + stamp + "-" + std::to_string(suffix) + tail;
    }
    return candidate;
}

// The notice does double duty: it tells the player, and ReadAll recognises a corrected row by the
// raised notice count.
void Correct(const std::string& key, const std::string& stored, const std::string& now)
{
    Preferences::PostNotice({PreferenceNotice::Kind::ValueCorrected, key, "", stored + " -> " + now});
}

// One stored row to a value. Numbers the game's types cannot hold are clamped (and said so); a real that is
// not a number reads as absent, so the game writes its default.
std::optional<PreferenceValue> ReadRow(sqlite3_stmt* select, const std::string& key, const std::string& type)
{
    if (type == "int")
    {
        // SQLite cuts a real towards zero here. A stored 2.5 gives 2, which differs from 2.5 below
        // and is reported as corrected; 5.0 gives 5 without a notice.
        const sqlite3_int64 stored = sqlite3_column_int64(select, 2);
        if (sqlite3_column_type(select, 2) == SQLITE_FLOAT)
        {
            const double real = sqlite3_column_double(select, 2);
            if (std::isnan(real))
            {
                Correct(key, "NaN", "the default");
                return std::nullopt;
            }
        }
        constexpr sqlite3_int64 low = std::numeric_limits<int>::min();
        constexpr sqlite3_int64 high = std::numeric_limits<int>::max();
        // Compared in 64 bits, before the narrowing: 3000000000 becomes 2147483647 instead of
        // wrapping round.
        const sqlite3_int64 clamped = std::clamp(stored, low, high);
        if (clamped != stored || (sqlite3_column_type(select, 2) == SQLITE_FLOAT &&
                                  sqlite3_column_double(select, 2) != static_cast<double>(clamped)))
        {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
            Correct(key, text != nullptr ? text : "?", std::to_string(clamped));
        }
        return static_cast<int>(clamped);
    }
    if (type == "float")
    {
        const double stored = sqlite3_column_double(select, 2);
        if (std::isnan(stored))
        {
            Correct(key, "NaN", "the default");
            return std::nullopt;
        }
        constexpr double limit = std::numeric_limits<float>::max();
        // Converting a double beyond the float range is undefined, so it is clamped first: 1e300
        // becomes the largest float, about 3.4e38. Rounding within the range is not reported.
        const double clamped = std::clamp(stored, -limit, limit);
        if (clamped != stored)
        {
            Correct(key, std::to_string(stored), std::to_string(clamped));
        }
        return static_cast<float>(clamped);
    }
    if (type == "string")
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
        // Asked after the text, so it counts the bytes of that UTF-8 form. Building the string
        // from this length keeps zero bytes inside it.
        const int size = sqlite3_column_bytes(select, 2);
        return std::string(text != nullptr ? text : "", text != nullptr ? static_cast<std::size_t>(size) : 0);
    }
    // An unknown type name reads as absent, and its row stays in the table.
    return std::nullopt;
}

// A failed query also answers false, so OpenToRead first runs the same query through Execute,
// which reports the error.
bool HasPrefsTable(sqlite3* database)
{
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(database, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs';",
                           -1, &query, nullptr) != SQLITE_OK)
    {
        return false;
    }
    const bool found = sqlite3_step(query) == SQLITE_ROW;
    sqlite3_finalize(query);
    return found;
}

// Reads each row into values. Rows that had to be changed are also copied to corrected when it is
// given, so that Open can queue them for writing.
bool ReadAll(sqlite3* database, std::map<std::string, PreferenceValue>& values, std::string& error,
             std::map<std::string, PreferenceValue>* corrected = nullptr)
{
    sqlite3_stmt* select = nullptr;
    int code = sqlite3_prepare_v2(database, "SELECT key, type, value FROM prefs;", -1, &select, nullptr);
    if (code != SQLITE_OK)
    {
        error = ErrorText(database, code);
        return false;
    }
    while ((code = sqlite3_step(select)) == SQLITE_ROW)
    {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
        // SQLite allows NULL in a text primary key, so a row without a key is possible and is
        // skipped.
        if (key == nullptr || type == nullptr)
        {
            continue;
        }
        // A count that has risen after ReadRow means the value was corrected. A row that gave no
        // value is not queued, even if it posted a notice.
        const std::size_t noticesBefore = Preferences::NoticeCount();
        if (auto value = ReadRow(select, key, type))
        {
            if (corrected != nullptr && Preferences::NoticeCount() != noticesBefore)
            {
                (*corrected)[key] = *value;
            }
            // Moved last, because the copy for corrected is taken from the same value.
            values[key] = std::move(*value);
        }
    }
    sqlite3_finalize(select);
    // The loop stops on any code but SQLITE_ROW; only SQLITE_DONE means the table was read to its
    // end. After a failure values may hold part of the rows, so callers must heed the result.
    if (code != SQLITE_DONE)
    {
        error = ErrorText(database, code);
        return false;
    }
    return true;
}
} // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file, std::unique_ptr<Handles> handles,
                                             std::map<std::string, PreferenceValue> values)
    : m_File(std::move(file)), m_Handles(std::move(handles)), m_Values(std::move(values))
{
}

SqlitePreferenceStore::~SqlitePreferenceStore()
{
    // Values still waiting get a last try when the game closes, whatever the retry interval says.
    if (!m_Pending.empty())
    {
        std::string ignored;
        // Members are destroyed after this body, so the connection is still open. It skips Flush
        // and with it the retry wait.
        WritePending(ignored);
    }
}

namespace
{
// Readies a connection for writing: the write-ahead journal, the table and the statement every write uses.
// Returns SQLITE_OK, or the failing code with `error` set.
int PrepareForWriting(sqlite3* database, sqlite3_stmt*& upsert, std::string& error)
{
    // The table must exist before the statement below is prepared, because SQLite checks the table
    // name then. Full synchronisation makes each commit reach the disk before it counts as done.
    for (const char* statement :
         {"PRAGMA journal_mode=WAL;", "PRAGMA synchronous=FULL;",
          "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);"})
    {
        if (!Execute(database, statement, error))
        {
            return sqlite3_extended_errcode(database);
        }
    }
    const int code =
        sqlite3_prepare_v2(database,
                           "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                           "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value;",
                           -1, &upsert, nullptr);
    if (code != SQLITE_OK)
    {
        error = ErrorText(database, code);
    }
    return code;
}

// Only these mean that the file itself is damaged; anything else (busy, locked, a full disk, no permission)
// passes, and the file must stay exactly where it is.
bool IsDamaged(int code)
{
    // Extended codes keep the primary code in their low byte: 266, a read error, gives 266 & 0xFF
    // = 10, which is SQLITE_IOERR and not damage.
    const int primary = code & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Whether a journal that a reader would have to replay lies beside the file.
bool HasJournal(const std::filesystem::path& file)
{
    for (const char* companion : {"-wal", "-journal"})
    {
        std::filesystem::path journal = file;
        journal += companion;
        std::error_code ignored;
        // An empty journal has nothing to replay. If the size cannot be read, file_size returns
        // its largest value and the journal counts as present, the cautious answer for OpenToRead.
        if (std::filesystem::exists(journal, ignored) && std::filesystem::file_size(journal, ignored) > 0)
        {
            return true;
        }
    }
    return false;
}
} // namespace

// Gives a store that started without a writable file its connection. The new handles replace the
// old ones only when all steps worked; otherwise they close themselves and the store stays as it
// was. The values in memory are not read again.
bool SqlitePreferenceStore::OpenForWriting(std::string& error)
{
    auto handles = std::make_unique<Handles>();
    const int openCode = sqlite3_open_v2(m_File.c_str(), &handles->m_Database,
                                         SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (openCode != SQLITE_OK)
    {
        error = ErrorText(handles->m_Database, openCode);
        return false;
    }
    sqlite3_busy_timeout(handles->m_Database, 500);
    if (PrepareForWriting(handles->m_Database, handles->m_Upsert, error) != SQLITE_OK)
    {
        return false;
    }
    m_Handles = std::move(handles);
    return true;
}

// Ends in one of three ways. A good file gives a store ready to write. A file that is sound but
// not writable gives a store that plays from memory and retries. A damaged file is moved aside and
// replaced by a new one. It throws when the file can be neither written nor read, cannot be moved,
// or cannot be created anew.
SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Open(const std::filesystem::path& file)
{
    // Holds either a store, or the error text and SQLite code that decide between waiting and
    // moving the file aside.
    struct Attempt
    {
        std::unique_ptr<SqlitePreferenceStore> m_Store;
        std::string m_Error;
        int m_Code = SQLITE_OK;
    };
    auto attempt = [&file]() -> Attempt
    {
        // Owned from the start, so each early return closes the connection before the code below
        // reads or renames the file.
        auto handles = std::make_unique<Handles>();
        const int openCode = sqlite3_open_v2(file.c_str(), &handles->m_Database,
                                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (openCode != SQLITE_OK)
        {
            return {nullptr, ErrorText(handles->m_Database, openCode), openCode};
        }
        // A store held by another program makes a write wait this long before it is queued for a retry.
        sqlite3_busy_timeout(handles->m_Database, 2000);
        std::string error;
        if (const int code = PrepareForWriting(handles->m_Database, handles->m_Upsert, error);
            code != SQLITE_OK)
        {
            return {nullptr, error, code};
        }
        // From here on a write waits at most half a second for a lock, not two, since Set writes
        // on the caller's time.
        sqlite3_busy_timeout(handles->m_Database, 500);
        std::map<std::string, PreferenceValue> values;
        std::map<std::string, PreferenceValue> corrected;
        if (!ReadAll(handles->m_Database, values, error, &corrected))
        {
            return {nullptr, error, sqlite3_extended_errcode(handles->m_Database)};
        }
        std::unique_ptr<SqlitePreferenceStore> store(
            new SqlitePreferenceStore(file, std::move(handles), std::move(values)));
        // Corrected values are written back with the next save, so the correction is made once.
        store->m_Pending = std::move(corrected);
        return {std::move(store), "", SQLITE_OK};
    };

    OpenResult result;
    Attempt first = attempt();
    if (first.m_Store)
    {
        result.m_Store = std::move(first.m_Store);
        return result;
    }
    std::error_code ignored;
    const bool exists = std::filesystem::exists(file, ignored);
    // Tested before anything is moved: a busy or full disk must not send a good saved game aside.
    if (!IsDamaged(first.m_Code))
    {
        // The saved game is sound but cannot be written now (a full disk, a read-only folder, another
        // program holding it): the game plays on what it reads, and the writes wait and are retried.
        std::map<std::string, PreferenceValue> values;
        if (exists)
        {
            std::unique_ptr<SqlitePreferenceStore> reader;
            try
            {
                // If reading fails too, an empty start would later overwrite stored keys with
                // fresh values, so startup stops with an explanation instead.
                reader = OpenToRead(file);
            }
            catch (const std::exception&)
            {
                throw std::runtime_error("the saved game " + file.string() + " cannot be opened right now (" +
                                         first.m_Error +
                                         "); it was left as it is. Close any other program that uses it, "
                                         "make room on the disk, and start the game again.");
            }
            values = reader->Entries();
        }
        std::unique_ptr<SqlitePreferenceStore> store(
            new SqlitePreferenceStore(file, std::make_unique<Handles>(), std::move(values)));
        // Set as if a write had just failed: Flush waits out the interval, posts no second failure
        // notice, and announces the recovery when a write succeeds.
        store->m_Failing = true;
        store->m_NextRetry = std::chrono::steady_clock::now() + RETRY_INTERVAL;
        Preferences::PostNotice({PreferenceNotice::Kind::SaveFailing, "", file.string(), first.m_Error});
        result.m_Store = std::move(store);
        return result;
    }

    // SQLite says the file is no store: keep it for the player (and for us), start afresh.
    if (exists)
    {
        const std::filesystem::path aside = AsidePath(file);
        std::error_code renameError;
        std::filesystem::rename(file, aside, renameError);
        // Without the move the damaged file would still hold the name, and a new store could not
        // be started without losing it.
        if (renameError)
        {
            throw std::runtime_error("cannot move the unreadable preference file " + file.string() +
                                     " aside: " + renameError.message());
        }
        // The log and its index follow the file under its new name, so the kept copy stays
        // together and the new database does not start beside an old log. A failed move of these
        // is ignored.
        for (const char* companion : {"-wal", "-shm"})
        {
            std::filesystem::path from = file;
            from += companion;
            std::filesystem::path to = aside;
            to += companion;
            if (std::filesystem::exists(from, ignored))
            {
                std::filesystem::rename(from, to, ignored);
            }
        }
        result.m_MovedAsidePath = aside;
        result.m_RecoveryMessage = "The saved game in " + file.string() + " could not be read (" +
                                   first.m_Error + "). It was kept as " + aside.string() +
                                   " and a new saved game was started.";
    }
    // The name is free now, so the same steps create an empty database. A second failure is final.
    Attempt fresh = attempt();
    if (!fresh.m_Store)
    {
        throw std::runtime_error("cannot create the preference store " + file.string() + ": " +
                                 fresh.m_Error);
    }
    result.m_Store = std::move(fresh.m_Store);
    // The damaged file kept aside and the new store are kept in the browser's storage too.
    SaveFolder::Flush();
    return result;
}

// Copies the values out through a short-lived connection and keeps none open, so the result is a
// snapshot. It tries writable access first, then read-only, then immutable, each only when the one
// before failed.
std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::OpenToRead(const std::filesystem::path& file)
{
    auto handles = std::make_unique<Handles>();
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored))
    {
        return std::unique_ptr<SqlitePreferenceStore>(
            new SqlitePreferenceStore(file, std::move(handles), {}));
    }
    // Reading a saved game whose writer was killed replays its write-ahead log, which needs write access;
    // the content is never changed. A file that cannot be written is read as it is.
    // Reads the store through a connection of its own; the SQLite code of the failure, or SQLITE_OK.
    auto read = [](int flags, const std::string& name, std::map<std::string, PreferenceValue>& values,
                   std::string& error)
    {
        // Each try starts empty, so rows from one that broke off do not mix with the next.
        values.clear();
        error.clear();
        sqlite3* database = nullptr;
        int code = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
        if (code != SQLITE_OK)
        {
            error = ErrorText(database, code);
        }
        else
        {
            sqlite3_busy_timeout(database, 2000);
            // A game killed while creating its store leaves a database without the table yet: an empty
            // store.
            if (!Execute(database, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs';",
                         error) ||
                (HasPrefsTable(database) && !ReadAll(database, values, error)))
            {
                code = sqlite3_extended_errcode(database);
            }
        }
        // SQLite can hand back a connection even when opening failed, so it is closed on both
        // paths.
        sqlite3_close(database);
        // An error text with a code of SQLITE_OK becomes SQLITE_ERROR, so that a failed read is
        // not taken for success.
        return code == SQLITE_OK && error.empty() ? SQLITE_OK : (code != SQLITE_OK ? code : SQLITE_ERROR);
    };
    std::map<std::string, PreferenceValue> values;
    std::string error;
    if (read(SQLITE_OPEN_READWRITE, file.string(), values, error) != SQLITE_OK)
    {
        std::string readOnlyError;
        int code = read(SQLITE_OPEN_READONLY, file.string(), values, readOnlyError);
        // In a folder that cannot be written the journal's shared index cannot be made: a file that no
        // other program holds and that has no journal left to replay is read as it stands.
        const int primary = code & 0xFF;
        // An immutable read takes no locks and ignores the log. It is therefore ruled out while
        // another program holds the file, or while a journal has changes that the result would
        // miss.
        if (code != SQLITE_OK && primary != SQLITE_BUSY && primary != SQLITE_LOCKED && !IsDamaged(code) &&
            !HasJournal(file))
        {
            code = read(SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, "file:" + file.string() + "?immutable=1",
                        values, readOnlyError);
        }
        if (code != SQLITE_OK)
        {
            throw std::runtime_error("the saved game " + file.string() + " cannot be read (" + error + ")");
        }
    }
    std::unique_ptr<SqlitePreferenceStore> store(
        new SqlitePreferenceStore(file, std::move(handles), std::move(values)));
    // Makes WritePending refuse, so a later Set changes the values in memory and not the file.
    store->m_ReadOnly = true;
    return store;
}

std::optional<PreferenceValue> SqlitePreferenceStore::Get(const std::string& key) const
{
    if (auto it = m_Values.find(key); it != m_Values.end())
    {
        return it->second;
    }
    return std::nullopt;
}

// Memory changes first, so Get returns the new value even while the disk fails. m_Pending has one
// entry per key: two sets of a key inside a batch write just the second value.
void SqlitePreferenceStore::Set(const std::string& key, const PreferenceValue& value)
{
    m_Values[key] = value;
    m_Pending[key] = value;
    if (InBatch() || (m_Failing && std::chrono::steady_clock::now() < m_NextRetry))
    {
        return;
    }
    Flush();
}

// PreferenceBatch lowers the depth to 0 before calling this; otherwise Flush would see an open
// batch and write nothing.
void SqlitePreferenceStore::CommitBatch()
{
    Flush();
}

// Returns true when nothing is left waiting, false when values stay pending because of a batch,
// the retry interval or a failed write. Notices mark the changes of state, so a long outage posts
// one failure and one recovery.
bool SqlitePreferenceStore::Flush()
{
    if (m_Pending.empty())
    {
        return true;
    }
    // A batch still open is committed whole when it ends, never in part.
    if (InBatch())
    {
        return false;
    }
    // A steady clock, so a change of the system time neither shortens nor stretches the wait.
    const auto now = std::chrono::steady_clock::now();
    if (m_Failing && now < m_NextRetry)
    {
        return false;
    }
    std::string error;
    if (WritePending(error))
    {
        // Cleared only after everything was written; after a failure the whole set is kept for the
        // next try.
        m_Pending.clear();
        if (m_Failing)
        {
            m_Failing = false;
            Preferences::PostNotice({PreferenceNotice::Kind::SaveRecovered, "", m_File.string(), ""});
        }
        return true;
    }
    // Counted from the start of this attempt, and renewed by each further failure.
    m_NextRetry = now + RETRY_INTERVAL;
    if (!m_Failing)
    {
        m_Failing = true;
        Preferences::PostNotice({PreferenceNotice::Kind::SaveFailing, "", m_File.string(), error});
    }
    return false;
}

namespace
{
// For the crash test: TIDEWAKE_KILL_AFTER_WRITES=N ends the process with SIGKILL right after its Nth commit
// to a saved game, so that every state a kill can leave is reached in turn.
void KillAfterWriteWhenAsked()
{
    // Read once per process. An unset variable or a text that is no number gives 0, which turns
    // this off.
    static const long limit = []
    {
        const char* text = std::getenv("TIDEWAKE_KILL_AFTER_WRITES");
        return text != nullptr ? std::strtol(text, nullptr, 10) : 0L;
    }();
    static long written = 0;
    // With a limit of 3 the first two commits pass and the third ends the process. Nothing is
    // counted while the limit is 0.
    if (limit > 0 && ++written >= limit)
    {
        std::raise(SIGKILL);
    }
}
} // namespace

// Writes all pending values or none, and leaves m_Pending for the caller to clear. Flush and the
// destructor both end here.
bool SqlitePreferenceStore::WritePending(std::string& error)
{
    if (m_ReadOnly)
    {
        error = "the saved game was opened only to be read";
        return false;
    }
    // A store that could not be written when the game started tries again to open its file for writing.
    if (m_Handles->m_Upsert == nullptr && !OpenForWriting(error))
    {
        return false;
    }
    // Fetched after the open above, which may have replaced m_Handles.
    sqlite3* database = m_Handles->m_Database;
    sqlite3_stmt* upsert = m_Handles->m_Upsert;
    // Several waiting values go in one transaction, so a kill leaves all or none of them.
    const bool batch = m_Pending.size() > 1;
    // Takes the write lock at once, so a file held by another program fails here and not halfway
    // through the rows. A single value needs no BEGIN, since a lone statement is its own
    // transaction.
    if (batch && !Execute(database, "BEGIN IMMEDIATE;", error))
    {
        return false;
    }
    for (const auto& [key, value] : m_Pending)
    {
        // A statement that has been stepped must be reset before new values can be bound.
        sqlite3_reset(upsert);
        sqlite3_bind_text(upsert, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (const int* intValue = std::get_if<int>(&value))
        {
            sqlite3_bind_text(upsert, 2, "int", -1, SQLITE_STATIC);
            sqlite3_bind_int(upsert, 3, *intValue);
        }
        else if (const float* floatValue = std::get_if<float>(&value))
        {
            sqlite3_bind_text(upsert, 2, "float", -1, SQLITE_STATIC);
            // Each float has an exact double, so the value reads back unchanged.
            sqlite3_bind_double(upsert, 3, static_cast<double>(*floatValue));
        }
        else
        {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_text(upsert, 2, "string", -1, SQLITE_STATIC);
            sqlite3_bind_text(upsert, 3, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        const int code = sqlite3_step(upsert);
        sqlite3_reset(upsert);
        if (code != SQLITE_DONE)
        {
            // Built before the ROLLBACK, which would replace the connection's message.
            error = "cannot save \"" + key + "\" to " + m_File.string() + ": " + sqlite3_errmsg(database);
            if (batch)
            {
                std::string ignored;
                Execute(database, "ROLLBACK;", ignored);
            }
            return false;
        }
    }
    // A failed COMMIT can leave the transaction open, and the next BEGIN would then be refused, so
    // it is rolled back.
    if (batch && !Execute(database, "COMMIT;", error))
    {
        std::string ignored;
        Execute(database, "ROLLBACK;", ignored);
        return false;
    }
    // Comes after the commit, so the folder is flushed with the finished data, and before the
    // crash test can end the process.
    SaveFolder::Flush();
    KillAfterWriteWhenAsked();
    return true;
}

// Prefers a separate file beside the database, named after it with the stamp, the key and ".json",
// and returns its path. If that file cannot be written, the text goes into the store under a new
// key, and that key is returned instead.
std::string SqlitePreferenceStore::KeepAside(const std::string& key, const std::string& text)
{
    const std::filesystem::path aside = AsidePath(m_File, "." + key + ".json");
    {
        std::ofstream out(aside, std::ios::binary);
        out << text;
        // Buffered text may fail only when it reaches the disk, so the stream is flushed before
        // its state is tested.
        out.flush();
        if (out)
        {
            return aside.string();
        }
    }
    std::error_code ignored;
    // The stream was closed at the end of the block above; a half-written copy is removed before
    // the fallback.
    std::filesystem::remove(aside, ignored);
    return PreferenceStore::KeepAside(key, text);
}

// Until a store is installed, an in-memory one is made on first use, so callers always get a
// store, but its values end with the process.
PreferenceStore& Preferences::Store()
{
    if (!s_Store)
    {
        s_Store = std::make_unique<MemoryPreferenceStore>();
    }
    return *s_Store;
}

// Writes the notice to the error stream at once and queues it for TakeNotices. The line is built
// first because the notice is moved into the queue at the end.
void Preferences::PostNotice(PreferenceNotice notice)
{
    using Kind = PreferenceNotice::Kind;
    std::string line;
    switch (notice.m_Kind)
    {
    case Kind::StoreMovedAside:
        line = notice.m_Detail.empty() ? "the saved game could not be read; it was kept as " + notice.m_Where
                                       : notice.m_Detail;
        break;
    case Kind::RecordSetAside:
        line = "the saved record " + notice.m_Key + " could not be read (" + notice.m_Detail +
               "); it was kept as " + notice.m_Where;
        break;
    case Kind::ValueCorrected:
        line = "the saved value " + notice.m_Key + " was out of range: " + notice.m_Detail;
        break;
    case Kind::SaveFailing:
        line = "the game cannot be saved right now (" + notice.m_Detail + "); it will keep trying";
        break;
    case Kind::SaveRecovered:
        line = "the game is saved again";
        break;
    }
    std::cerr << "tidewake: " << line << "\n";
    s_Notices.push_back(std::move(notice));
}

std::vector<PreferenceNotice> Preferences::TakeNotices()
{
    // Leaves an empty list behind, so each notice is handed out once.
    return std::exchange(s_Notices, {});
}

} // namespace Engine
