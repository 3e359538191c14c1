/*
 * Collects events through a replaceable backend and turns them into JSON text. The in-memory
 * backend stamps each event with the time of recording.
 */
#include "engine/Services/Analytics.h"

#include "engine/Calendar/DateTime.h"

#include <nlohmann/json.hpp>

namespace Engine
{

void MemoryAnalyticsBackend::RecordEvent(const std::string& name, const AnalyticsParameters& parameters)
{
    // Events arriving while collection is stopped are dropped, not queued.
    if (m_Collecting)
    {
        m_Events.push_back({DateTime::Now().ToGeneralString(), name, parameters});
    }
}

AnalyticsBackend& Analytics::Backend()
{
    if (!s_Backend)
    {
        s_Backend = std::make_unique<MemoryAnalyticsBackend>();
    }
    return *s_Backend;
}

std::string Analytics::ParametersToJson(const AnalyticsParameters& parameters)
{
    // Starting from an object makes an empty list give {} instead of null. A repeated name keeps
    // its first position but takes the last value.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& parameter : parameters)
    {
        // Not a structured binding: clang (the fuzz build) does not let a lambda capture one.
        const auto& name = parameter.first;
        std::visit([&](const auto& held) { json[name] = held; }, parameter.second);
    }
    return json.dump();
}

std::string Analytics::ToJsonLine(const AnalyticsEvent& event)
{
    // Joined by hand to fix the key order; dump() quotes and escapes the strings, so a newline
    // inside a name cannot split the line.
    return "{\"time\":" + nlohmann::json(event.m_Time).dump() +
           ",\"name\":" + nlohmann::json(event.m_Name).dump() +
           ",\"parameters\":" + ParametersToJson(event.m_Parameters) + "}";
}

} // namespace Engine
