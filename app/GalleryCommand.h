#pragma once

#include <string>
#include <vector>

namespace Tidewake::App
{

// `tidewake gallery --out DIR [--assets DIR]`: pictures the pages of the widget gallery (the gallery screen
// over the running game, see GalleryCanvas), in English and in French, to DIR/gallery-<page>-<language>.png
// at 1080 x 1920, headless.
int RunGalleryCommand(const std::vector<std::string>& args);

} // namespace Tidewake::App
