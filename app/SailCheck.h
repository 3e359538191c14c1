#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Tidewake::App
{

// The sailing check of the content: every journey sailed by the autopilot with the cheapest shop boat that
// may take it, as new, on fixed dates of the year. A journey that cannot be won (the tank runs dry becalmed,
// or it never arrives within the days allowed) is a finding.
class SailCheck
{
public:
    struct Voyage
    {
        std::string m_Journey;
        std::string m_Date;
        std::string m_Boat;
        bool m_Won = false;
        std::string m_Reason;
        int m_Days = 0;
    };

    // Dates the journeys are sailed on: a winter and a summer day.
    static const std::vector<std::string>& Dates();
    // Sails them all; `error` is set (and nothing returned) when the content does not load.
    static std::vector<Voyage> Run(const std::filesystem::path& assetsDir, std::string& error);
};

} // namespace Tidewake::App
