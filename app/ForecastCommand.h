#pragma once

#include <string>
#include <vector>

namespace Tidewake::App
{

// `tidewake forecast --departure ID --destination ID --days N [--data-dir DIR] [--assets DIR]`: the wind,
// weather and currents of each day of a planned voyage, one JSON object a line, from the saved dates.
int RunForecastCommand(const std::vector<std::string>& args);

} // namespace Tidewake::App
