#pragma once

#include "engine/Services/Analytics.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{

// The desktop build's local tables beside the saved game, in the same SQLite file:
// `analytics_events(id INTEGER PRIMARY KEY, time TEXT, name TEXT, parameters TEXT)` (parameters as a JSON
// object) and `review_requests(id INTEGER PRIMARY KEY, time TEXT)`. Every write is one committed statement.
class LocalRecords
{
public:
    // Opens or creates the tables; throws std::runtime_error when the file cannot be opened.
    static std::shared_ptr<LocalRecords> Open(const std::filesystem::path& file);
    // Opens the file only to read what it holds (a file without the tables holds nothing); throws
    // std::runtime_error when it cannot be read. Writing through it fails.
    static std::shared_ptr<LocalRecords> OpenToRead(const std::filesystem::path& file);
    ~LocalRecords();
    LocalRecords(const LocalRecords&) = delete;
    LocalRecords& operator=(const LocalRecords&) = delete;

    void AddEvent(const AnalyticsEvent& event);
    // In the order they were recorded.
    std::vector<AnalyticsEvent> Events() const;
    void DeleteEvents();

    void AddReviewRequest(const std::string& time);
    std::vector<std::string> ReviewRequests() const;

private:
    struct Handles;
    explicit LocalRecords(std::unique_ptr<Handles> handles);
    void Execute(const std::string& statement, const std::vector<std::string>& values) const;
    std::vector<std::vector<std::string>> Query(const std::string& statement, int columns) const;

    std::unique_ptr<Handles> m_Handles;
};

// Analytics kept in the local table: nothing leaves the machine.
class LocalAnalyticsBackend final : public AnalyticsBackend
{
public:
    explicit LocalAnalyticsBackend(std::shared_ptr<LocalRecords> records) : m_Records(std::move(records)) {}
    void StartDataCollection() override { m_Collecting = true; }
    void StopDataCollection() override { m_Collecting = false; }
    void RequestDataDeletion() override { m_Records->DeleteEvents(); }
    void RecordEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    bool IsCollecting() const override { return m_Collecting; }
    std::vector<AnalyticsEvent> Events() const override { return m_Records->Events(); }

private:
    std::shared_ptr<LocalRecords> m_Records;
    bool m_Collecting = false;
};

} // namespace Engine
