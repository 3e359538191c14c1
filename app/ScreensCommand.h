#pragma once

#include "app/ScreenCatalogue.h"

#include <string>
#include <vector>

namespace Tidewake::App
{

// tidewake screens --out DIR [--lang en|fr|all] [--size WxH] [--only NAME,...] [--assets DIR]: pictures
// every screen and popup of the game's screen catalogue, each in the state its entry brings the real game
// into, as DIR/<lang>/<Name>.png, and writes DIR/index.html, a contact sheet of them all. A screen that
// cannot be pictured is named with its reason and the run ends with status 1; the others are still written.
int RunScreensCommand(const std::vector<std::string>& args);
// The same over another list of screens.
int PictureScreens(const std::vector<std::string>& args, const std::vector<ScreenCatalogue::Entry>& entries);

} // namespace Tidewake::App
