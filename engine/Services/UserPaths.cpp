/*
 * Resolves the player's data folder and the program's own folder through SDL, falling back to the
 * current directory when SDL returns no path.
 */
#include "engine/Services/UserPaths.h"

#include <SDL.h>

namespace Engine
{

std::filesystem::path UserPaths::DataFolder(const std::string& organisation, const std::string& application)
{
    char* path = SDL_GetPrefPath(organisation.c_str(), application.c_str());
    if (path == nullptr)
    {
        return std::filesystem::current_path();
    }
    std::filesystem::path folder(path);
    // SDL allocated this string, so it is released here, after the path has taken its copy.
    SDL_free(path);
    return folder;
}

std::filesystem::path UserPaths::BaseFolder()
{
    char* path = SDL_GetBasePath();
    if (path == nullptr)
    {
        return std::filesystem::current_path();
    }
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

std::filesystem::path UserPaths::AssetsFolder()
{
    return BaseFolder() / "assets";
}

} // namespace Engine
