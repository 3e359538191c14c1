#pragma once

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine
{

// One parameter value of an analytics event.
using AnalyticsValue = std::variant<bool, int, float, std::string>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// A recorded analytics event: when, what, and its parameters in the order given.
struct AnalyticsEvent
{
    std::string m_Time;
    std::string m_Name;
    AnalyticsParameters m_Parameters;
    bool operator==(const AnalyticsEvent&) const = default;
};

// What keeps analytics events: a phone's analytics service, the local table of the desktop build, or a
// memory list in tests. Nothing is kept while collection is stopped, and collection starts stopped.
class AnalyticsBackend
{
public:
    virtual ~AnalyticsBackend() = default;
    virtual void StartDataCollection() = 0;
    virtual void StopDataCollection() = 0;
    // Erases every event collected so far.
    virtual void RequestDataDeletion() = 0;
    virtual void RecordEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual bool IsCollecting() const = 0;
    virtual std::vector<AnalyticsEvent> Events() const = 0;
};

// Keeps the events in memory: the default until the application installs its own backend, and the fake
// the tests read.
class MemoryAnalyticsBackend final : public AnalyticsBackend
{
public:
    void StartDataCollection() override { m_Collecting = true; }
    void StopDataCollection() override { m_Collecting = false; }
    void RequestDataDeletion() override { m_Events.clear(); }
    void RecordEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    bool IsCollecting() const override { return m_Collecting; }
    std::vector<AnalyticsEvent> Events() const override { return m_Events; }

private:
    bool m_Collecting = false;
    std::vector<AnalyticsEvent> m_Events;
};

// The analytics service the game talks to.
class Analytics
{
public:
    static void Install(std::unique_ptr<AnalyticsBackend> backend) { s_Backend = std::move(backend); }
    // Installs a memory backend first when none is installed.
    static AnalyticsBackend& Backend();

    // The parameters as one JSON object, in their order.
    static std::string ParametersToJson(const AnalyticsParameters& parameters);
    // One JSON object for an event: {"time": ..., "name": ..., "parameters": {...}}.
    static std::string ToJsonLine(const AnalyticsEvent& event);

private:
    static inline std::unique_ptr<AnalyticsBackend> s_Backend;
};

} // namespace Engine
