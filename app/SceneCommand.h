#pragma once

#include <string>
#include <vector>

namespace Tidewake::App
{

// `tidewake scene --weather NAME --hour H [--wind KNOTS] [--progress P] [--satellite] [--size WxH]
// [--data-dir DIR] [--assets DIR] --out FILE.png`: the voyage scene with the current boat (or the first
// catalogue boat) under a weather preset at an hour of the day, for artists tuning the presets; the
// progress places the harbours (and the boat on the satellite view's route). Exit 2 on a bad option.
int RunSceneCommand(const std::vector<std::string>& args);

} // namespace Tidewake::App
