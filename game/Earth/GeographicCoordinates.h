#pragma once

#include <glm/glm.hpp>

namespace Brelto::Tidewake::Earth
{

// Latitude and longitude on the unit sphere of the globe.
class GeographicCoordinates
{
public:
    static constexpr float PI = 3.14159f;

    struct Coordinate
    {
        Coordinate(float latitude, float longitude) : Longitude(longitude), Latitude(latitude) {}
        float Longitude;
        float Latitude;
    };

    // (0, 0) is (0, 0, -1), the north pole (0, 1, 0), longitude 90 east (1, 0, 0).
    static glm::vec3 FromCoordinatesToPoint(const Coordinate& coordinate);
};

} // namespace Brelto::Tidewake::Earth
