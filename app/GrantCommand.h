#pragma once

#include <string>
#include <vector>

namespace Tidewake::App
{

// `tidewake grant boat ID | coins N | diamonds N | tokens N [--data-dir DIR] [--assets DIR]`: a tester's
// gift to a saved game, through the same steps as the shop's grants. A refused grant writes nothing.
int RunGrantCommand(const std::vector<std::string>& args);

} // namespace Tidewake::App
