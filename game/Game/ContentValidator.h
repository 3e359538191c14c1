#pragma once

#include "engine/Assets/AssetDatabase.h"

#include <filesystem>
#include <vector>

namespace Brelto::Tidewake::Game
{

// Checks all content of an assets folder with the game's own loaders and reports every problem found,
// each with its file, field and reason: references that do not resolve, element lists that break their
// rules, library arrays out of order or too short, tables that miss a sea area, journeys whose ends or
// lengths are wrong, and texts missing in either language.
class ContentValidator
{
public:
    // Route lengths are great-circle legs on a sphere of this radius, in kilometres.
    static constexpr double EARTH_RADIUS_KILOMETRES = 6371.0;
    static constexpr double DISTANCE_MIN_RATIO = 0.95;
    static constexpr double DISTANCE_MAX_RATIO = 1.3;

    static std::vector<Engine::AssetError> Run(const std::filesystem::path& assetsRoot);
    // Great-circle distance in kilometres between two (latitude, longitude) points in degrees.
    static double GreatCircleKilometres(double latitudeA, double longitudeA, double latitudeB,
                                        double longitudeB);
};

} // namespace Brelto::Tidewake::Game
