/*
 * Stores analytics events and review request times in an SQLite file and reads them back. Open and
 * OpenToRead prepare a connection and wrap it in a LocalRecords; after that, writes go through
 * Execute, which throws on failure, and reads through Query, which returns rows of text. Event
 * parameters are stored as JSON text and turned back into typed values on reading.
 * LocalAnalyticsBackend sits on top and adds the time and the collecting switch.
 */
#include "engine/Services/LocalRecords.h"

#include "engine/Calendar/DateTime.h"
#include "engine/Platform/SaveFolder.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <stdexcept>

namespace Engine
{

// Owns the connection, so a throw while opening or preparing still closes it.
struct LocalRecords::Handles
{
    sqlite3* m_Database = nullptr;
    ~Handles()
    {
        if (m_Database != nullptr)
        {
            sqlite3_close(m_Database);
        }
    }
};

namespace
{
AnalyticsParameters ParametersFromJson(const std::string& text)
{
    AnalyticsParameters parameters;
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so yields no parameters. The ordered JSON type keeps the names in their written order.
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!json.is_object())
    {
        return parameters;
    }
    for (const auto& [name, value] : json.items())
    {
        if (value.is_boolean())
        {
            parameters.emplace_back(name, value.get<bool>());
        }
        else if (value.is_number_integer())
        {
            parameters.emplace_back(name, value.get<int>());
        }
        else if (value.is_number())
        {
            parameters.emplace_back(name, value.get<float>());
        }
        else if (value.is_string())
        {
            parameters.emplace_back(name, value.get<std::string>());
        }
    }
    return parameters;
}
} // namespace

std::shared_ptr<LocalRecords> LocalRecords::Open(const std::filesystem::path& file)
{
    auto handles = std::make_unique<Handles>();
    if (sqlite3_open(file.string().c_str(), &handles->m_Database) != SQLITE_OK)
    {
        // SQLite usually hands back a connection even when opening fails, and the message belongs
        // to it, so the text is copied before unwinding closes it.
        const std::string reason =
            handles->m_Database != nullptr ? sqlite3_errmsg(handles->m_Database) : "out of memory";
        throw std::runtime_error("cannot open " + file.string() + ": " + reason);
    }
    // Waits up to two seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(handles->m_Database, 2000);
    char* message = nullptr;
    const int status = sqlite3_exec(handles->m_Database,
                                    "CREATE TABLE IF NOT EXISTS analytics_events(id INTEGER PRIMARY KEY, "
                                    "time TEXT NOT NULL, name TEXT NOT NULL, parameters TEXT NOT NULL);"
                                    "CREATE TABLE IF NOT EXISTS review_requests(id INTEGER PRIMARY KEY, "
                                    "time TEXT NOT NULL);",
                                    nullptr, nullptr, &message);
    if (status != SQLITE_OK)
    {
        const std::string reason = message != nullptr ? message : "unknown error";
        sqlite3_free(message);
        throw std::runtime_error("cannot prepare the local tables of " + file.string() + ": " + reason);
    }
    // The constructor is private, so std::make_shared cannot reach it.
    return std::shared_ptr<LocalRecords>(new LocalRecords(std::move(handles)));
}

std::shared_ptr<LocalRecords> LocalRecords::OpenToRead(const std::filesystem::path& file)
{
    auto handles = std::make_unique<Handles>();
    // As the saved game's reader does: a connection that may write replays and removes the journal a killed
    // game left, where a read-only one would leave journal files behind; the content is never changed.
    int code = sqlite3_open_v2(file.string().c_str(), &handles->m_Database, SQLITE_OPEN_READWRITE, nullptr);
    if (code != SQLITE_OK)
    {
        // A failed open can still leave a handle to close. It is set to null afterwards so that
        // the second attempt starts clean and Handles does not close it twice.
        sqlite3_close(handles->m_Database);
        handles->m_Database = nullptr;
        code = sqlite3_open_v2(file.string().c_str(), &handles->m_Database, SQLITE_OPEN_READONLY, nullptr);
    }
    if (code == SQLITE_OK)
    {
        // The connection may have been opened for writing, so this is what makes later inserts and
        // deletes through it fail.
        sqlite3_exec(handles->m_Database, "PRAGMA query_only = 1;", nullptr, nullptr, nullptr);
    }
    else
    {
        const std::string reason =
            handles->m_Database != nullptr ? sqlite3_errmsg(handles->m_Database) : "out of memory";
        throw std::runtime_error("cannot open " + file.string() + ": " + reason);
    }
    sqlite3_busy_timeout(handles->m_Database, 2000);
    char* message = nullptr;
    // Opening alone may not read the file. Counting the schema entries forces that, so a file that
    // is no database is reported here and not taken for an empty one by Query.
    if (sqlite3_exec(handles->m_Database, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr,
                     &message) != SQLITE_OK)
    {
        const std::string reason = message != nullptr ? message : "unknown error";
        sqlite3_free(message);
        throw std::runtime_error("the saved game " + file.string() + " cannot be read (" + reason + ")");
    }
    return std::shared_ptr<LocalRecords>(new LocalRecords(std::move(handles)));
}

LocalRecords::LocalRecords(std::unique_ptr<Handles> handles) : m_Handles(std::move(handles)) {}

// Defined here because Handles is an incomplete type in the header and unique_ptr needs the full
// type to delete it.
LocalRecords::~LocalRecords() = default;

void LocalRecords::Execute(const std::string& statement, const std::vector<std::string>& values) const
{
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(m_Handles->m_Database, statement.c_str(), -1, &prepared, nullptr) != SQLITE_OK)
    {
        throw std::runtime_error(std::string("local records: ") + sqlite3_errmsg(m_Handles->m_Database));
    }
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        // SQLite numbers parameters from 1, so values[0] fills ?1. SQLITE_TRANSIENT makes it take
        // its own copy of the text.
        sqlite3_bind_text(prepared, static_cast<int>(i + 1), values[i].c_str(), -1, SQLITE_TRANSIENT);
    }
    const int status = sqlite3_step(prepared);
    // Finalized before the check so that the throwing path does not leak the statement. Only
    // SQLITE_DONE counts as success, so a statement that returns rows does not belong here.
    sqlite3_finalize(prepared);
    if (status != SQLITE_DONE)
    {
        throw std::runtime_error(std::string("local records: ") + sqlite3_errmsg(m_Handles->m_Database));
    }
    SaveFolder::Flush();
}

std::vector<std::vector<std::string>> LocalRecords::Query(const std::string& statement, int columns) const
{
    std::vector<std::vector<std::string>> rows;
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(m_Handles->m_Database, statement.c_str(), -1, &prepared, nullptr) != SQLITE_OK)
    {
        // A file without the tables ends up here, which is how it reads as holding nothing.
        return rows;
    }
    while (sqlite3_step(prepared) == SQLITE_ROW)
    {
        std::vector<std::string> row;
        for (int column = 0; column < columns; ++column)
        {
            // The pointer lasts only until the next step, so the text is copied into the row; a
            // NULL column becomes an empty string. The caller's column count must not exceed what
            // the statement selects.
            const unsigned char* text = sqlite3_column_text(prepared, column);
            row.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(prepared);
    return rows;
}

void LocalRecords::AddEvent(const AnalyticsEvent& event)
{
    Execute("INSERT INTO analytics_events(time, name, parameters) VALUES (?1, ?2, ?3)",
            {event.m_Time, event.m_Name, Analytics::ParametersToJson(event.m_Parameters)});
}

std::vector<AnalyticsEvent> LocalRecords::Events() const
{
    std::vector<AnalyticsEvent> events;
    for (auto& row : Query("SELECT time, name, parameters FROM analytics_events ORDER BY id", 3))
    {
        // Query was asked for 3 columns, so row[0] to row[2] exist in each row.
        events.push_back({row[0], row[1], ParametersFromJson(row[2])});
    }
    return events;
}

void LocalRecords::DeleteEvents()
{
    Execute("DELETE FROM analytics_events", {});
}

void LocalRecords::AddReviewRequest(const std::string& time)
{
    Execute("INSERT INTO review_requests(time) VALUES (?1)", {time});
}

std::vector<std::string> LocalRecords::ReviewRequests() const
{
    std::vector<std::string> times;
    for (auto& row : Query("SELECT time FROM review_requests ORDER BY id", 1))
    {
        times.push_back(row[0]);
    }
    return times;
}

void LocalAnalyticsBackend::RecordEvent(const std::string& name, const AnalyticsParameters& parameters)
{
    // The switch stops new events only; reading and deleting stored ones work while it is off.
    if (m_Collecting)
    {
        m_Records->AddEvent({DateTime::Now().ToGeneralString(), name, parameters});
    }
}

} // namespace Engine
