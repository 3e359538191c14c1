#pragma once

#include <string>
#include <vector>

namespace Tidewake::App
{

// `tidewake check-data [--assets DIR]`: validates all content and prints each problem as
// "file: field: reason". Exit status 0 when the content is clean, 1 otherwise.
int RunCheckDataCommand(const std::vector<std::string>& args);

} // namespace Tidewake::App
