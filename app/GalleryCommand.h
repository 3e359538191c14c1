#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Engine
{
class Scene;
}

namespace Tidewake::App
{

// `tidewake gallery --out DIR [--assets DIR]`: renders sample screens with every kind of interface widget,
// in English and in French, to DIR/gallery-<screen>-<language>.png at 1080 x 1920, headless.
int RunGalleryCommand(const std::vector<std::string>& args);

// The texts of one language from assets/localization; false with `error` set when the file cannot be read.
bool LoadGalleryStrings(const std::filesystem::path& file, std::map<std::string, std::string>& strings,
                        std::string& error);
// Builds one gallery screen ("widgets", "texts", "list", "popup") into an empty scene; false for an unknown
// name. The scene is activated.
bool BuildGalleryScreen(Engine::Scene& scene, const std::string& screen,
                        const std::map<std::string, std::string>& strings);

} // namespace Tidewake::App
