#pragma once

#include <string>
#include <vector>

namespace Tidewake::App
{

// `tidewake sail --departure ID --destination ID [--boat ID] [--data-dir DIR] [--assets DIR] [--save]`: an
// autopilot sails one voyage headless through the real voyage loop and controls, printing one JSON line a
// time section and a last line with the result and every reward paid. Without --save the saved game is
// left exactly as it was.
int RunSailCommand(const std::vector<std::string>& args);

} // namespace Tidewake::App
