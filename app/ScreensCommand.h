#pragma once

#include "app/ScreenCatalogue.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Tidewake::App
{

// tidewake screens --out DIR [--lang en|fr|all] [--size WxH] [--only NAME,...] [--assets DIR]: pictures
// every screen and popup of the game's screen catalogue, each in the state its entry brings the real game
// into, as DIR/<lang>/<Name>.png, and writes DIR/index.html, a contact sheet of them all. A screen that
// cannot be pictured is named with its reason and the run ends with status 1; the others are still written.
int RunScreensCommand(const std::vector<std::string>& args);
// One picture to take: a catalogue entry in one language, into a file.
struct ScreenShot
{
    std::string m_Language;
    const ScreenCatalogue::Entry* m_Entry = nullptr;
    std::filesystem::path m_File;
    // Set when the screen could not be pictured.
    std::string m_Problem;
};

// Takes every shot, each with a fresh stage of the game, at `width` x `height`, headless. A shot that fails
// is printed as "<command>: <Name> (<language>) failed: <reason>" and the others are still taken. False
// when any failed.
bool PictureShots(const std::string& command, std::vector<ScreenShot>& shots, int width, int height,
                  const std::filesystem::path& assets);

// `tidewake screens` over another list of screens.
int PictureScreens(const std::vector<std::string>& args, const std::vector<ScreenCatalogue::Entry>& entries);

} // namespace Tidewake::App
