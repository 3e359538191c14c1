#pragma once

#include <string>
#include <vector>

namespace Tidewake::App
{

// `tidewake prefs [--data-dir DIR]`: every stored key as one JSON object sorted by key.
int RunPrefsCommand(const std::vector<std::string>& args);

} // namespace Tidewake::App
