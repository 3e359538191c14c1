#pragma once

#include <filesystem>
#include <string>

namespace Engine
{

class UserPaths
{
public:
    // The folder where the player's saved state of `application` by `organisation` lives (created if needed).
    static std::filesystem::path DataFolder(const std::string& organisation, const std::string& application);
    // The assets folder shipped next to the executable.
    static std::filesystem::path AssetsFolder();
    // The folder holding the executable (fonts, sounds and assets are copied beside it).
    static std::filesystem::path BaseFolder();
};

} // namespace Engine
