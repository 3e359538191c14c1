#pragma once

#include <string>
#include <vector>

namespace Tidewake::App
{

// `tidewake analytics [--data-dir DIR]`: the analytics events kept beside the saved game, one JSON object a
// line, oldest first. Nothing is printed when none was recorded (or there is no saved game yet).
int RunAnalyticsCommand(const std::vector<std::string>& args);

} // namespace Tidewake::App
