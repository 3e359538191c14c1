#pragma once

#include <string>
#include <vector>

namespace Tidewake::App
{

// `tidewake polar [--out FILE.png] [--csv]`: the sail polar for designers, as a picture and as a table.
int RunPolarCommand(const std::vector<std::string>& args);

} // namespace Tidewake::App
