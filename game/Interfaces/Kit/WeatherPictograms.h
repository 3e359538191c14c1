#pragma once

#include <string>
#include <vector>

namespace Brelto::Tidewake::Interfaces
{

// The weather and wind pictures, drawn in code in the game's colours (the content names them in place of
// emoji): a picture a weather by day and by night, and the wind arrow, pointing along +x as the wind's
// angle turns it, with a barb more for each step of wind force.
class WeatherPictograms
{
public:
    // The names registered, weathers first, then the wind arrows from calm to gale.
    static const std::vector<std::string>& Names();
    static void Install();
};

} // namespace Brelto::Tidewake::Interfaces
