#include "engine/Prefs/PreferenceStore.h"

#include "engine/Calendar/DateTime.h"

#include <sqlite3.h>
#include <stdexcept>
#include <system_error>

namespace Engine
{

std::optional<int> PreferenceStore::GetInt(const std::string& key) const
{
    auto value = Get(key);
    if (value && std::holds_alternative<int>(*value))
    {
        return std::get<int>(*value);
    }
    return std::nullopt;
}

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

std::optional<PreferenceValue> MemoryPreferenceStore::Get(const std::string& key) const
{
    if (auto it = m_Values.find(key); it != m_Values.end())
    {
        return it->second;
    }
    return std::nullopt;
}

struct SqlitePreferenceStore::Handles
{
    sqlite3* m_Database = nullptr;
    sqlite3_stmt* m_Upsert = nullptr;

    ~Handles()
    {
        sqlite3_finalize(m_Upsert);
        sqlite3_close(m_Database);
    }
};

namespace
{
struct LoadAttempt
{
    std::unique_ptr<SqlitePreferenceStore> m_Store;
    std::string m_Error;
};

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
        error = message != nullptr ? message : sqlite3_errstr(code);
        sqlite3_free(message);
        return false;
    }
    return true;
}

std::filesystem::path AsidePath(const std::filesystem::path& file)
{
    const std::string stamp = DateTime::Now().Format("yyyyMMdd-HHmmss");
    std::filesystem::path candidate = file;
    candidate += ".unreadable-" + stamp;
    for (int suffix = 2; std::filesystem::exists(candidate); ++suffix)
    {
        candidate = file;
        candidate += ".unreadable-" + stamp + "-" + std::to_string(suffix);
    }
    return candidate;
}
} // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file, std::unique_ptr<Handles> handles,
                                             std::map<std::string, PreferenceValue> values)
    : m_File(std::move(file)), m_Handles(std::move(handles)), m_Values(std::move(values))
{
}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Open(const std::filesystem::path& file)
{
    auto attempt = [&file]() -> std::pair<std::unique_ptr<SqlitePreferenceStore>, std::string>
    {
        auto handles = std::make_unique<Handles>();
        const int openCode = sqlite3_open_v2(file.c_str(), &handles->m_Database,
                                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (openCode != SQLITE_OK)
        {
            return {nullptr, ErrorText(handles->m_Database, openCode)};
        }
        sqlite3_busy_timeout(handles->m_Database, 2000);
        std::string error;
        if (!Execute(handles->m_Database, "PRAGMA journal_mode=WAL;", error) ||
            !Execute(handles->m_Database, "PRAGMA synchronous=FULL;", error) ||
            !Execute(handles->m_Database,
                     "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);",
                     error))
        {
            return {nullptr, error};
        }

        std::map<std::string, PreferenceValue> values;
        sqlite3_stmt* select = nullptr;
        int code = sqlite3_prepare_v2(handles->m_Database, "SELECT key, type, value FROM prefs;", -1, &select,
                                      nullptr);
        if (code != SQLITE_OK)
        {
            return {nullptr, ErrorText(handles->m_Database, code)};
        }
        while ((code = sqlite3_step(select)) == SQLITE_ROW)
        {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
            if (key == nullptr || type == nullptr)
            {
                continue;
            }
            const std::string typeText = type;
            if (typeText == "int")
            {
                values[key] = sqlite3_column_int(select, 2);
            }
            else if (typeText == "float")
            {
                values[key] = static_cast<float>(sqlite3_column_double(select, 2));
            }
            else if (typeText == "string")
            {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
                values[key] = std::string(text != nullptr ? text : "");
            }
        }
        sqlite3_finalize(select);
        if (code != SQLITE_DONE)
        {
            return {nullptr, ErrorText(handles->m_Database, code)};
        }

        code =
            sqlite3_prepare_v2(handles->m_Database,
                               "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                               "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value;",
                               -1, &handles->m_Upsert, nullptr);
        if (code != SQLITE_OK)
        {
            return {nullptr, ErrorText(handles->m_Database, code)};
        }
        return std::make_pair(std::unique_ptr<SqlitePreferenceStore>(
                                  new SqlitePreferenceStore(file, std::move(handles), std::move(values))),
                              std::string());
    };

    OpenResult result;
    auto [store, error] = attempt();
    if (store)
    {
        result.m_Store = std::move(store);
        return result;
    }

    // The file is there but is no readable store: keep it for the player (and for us), start afresh.
    std::error_code ignored;
    if (std::filesystem::exists(file, ignored))
    {
        const std::filesystem::path aside = AsidePath(file);
        std::error_code renameError;
        std::filesystem::rename(file, aside, renameError);
        if (renameError)
        {
            throw std::runtime_error("cannot move the unreadable preference file " + file.string() +
                                     " aside: " + renameError.message());
        }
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
        result.m_RecoveryMessage = "The saved game in " + file.string() + " could not be read (" + error +
                                   "). It was kept as " + aside.string() +
                                   " and a new saved game was started.";
    }
    auto [fresh, freshError] = attempt();
    if (!fresh)
    {
        throw std::runtime_error("cannot create the preference store " + file.string() + ": " + freshError);
    }
    result.m_Store = std::move(fresh);
    return result;
}

std::optional<PreferenceValue> SqlitePreferenceStore::Get(const std::string& key) const
{
    if (auto it = m_Values.find(key); it != m_Values.end())
    {
        return it->second;
    }
    return std::nullopt;
}

void SqlitePreferenceStore::Set(const std::string& key, const PreferenceValue& value)
{
    sqlite3_stmt* upsert = m_Handles->m_Upsert;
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
        throw std::runtime_error("cannot save \"" + key + "\" to " + m_File.string() + ": " +
                                 sqlite3_errmsg(m_Handles->m_Database));
    }
    m_Values[key] = value;
}

PreferenceStore& Preferences::Store()
{
    if (!s_Store)
    {
        s_Store = std::make_unique<MemoryPreferenceStore>();
    }
    return *s_Store;
}

} // namespace Engine
