#pragma once

#include "engine/Prefs/PreferenceStore.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace TestSupport
{

// Records every tutorial of the shipped content as played in the saved game of `dataDir` (started when
// there is none yet), as for a player who has been through them all. For tests whose subject is not the
// tutorial: a step on screen holds its screen for its own button and arrow.
inline void MarkTutorialPlayed(const std::filesystem::path& dataDir)
{
    int next = 0;
    nlohmann::json optional = nlohmann::json::array();
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TIDEWAKE_SOURCE_DIR) /
                                                                 "assets/data/tutorial"))
    {
        const int order = nlohmann::json::parse(std::ifstream(entry.path()))["m_OrderID"];
        if (order < 0)
        {
            optional.push_back(order);
        }
        next = std::max(next, order + 1);
    }
    std::filesystem::create_directories(dataDir);
    auto opened = Engine::SqlitePreferenceStore::Open(dataDir / "prefs.sqlite3");
    opened.m_Store->Set("TutorialOrderID", next);
    opened.m_Store->Set("TutorialRandomIDs", nlohmann::json{{"m_Array", optional}}.dump());
}

} // namespace TestSupport
