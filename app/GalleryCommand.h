#pragma once

#include <string>
#include <vector>

namespace Tidewake::App
{

// `tidewake gallery --out DIR [--assets DIR]`: renders sample screens with every kind of interface widget,
// in English and in French, to DIR/gallery-<screen>-<language>.png at 1080 x 1920, headless.
int RunGalleryCommand(const std::vector<std::string>& args);

} // namespace Tidewake::App
