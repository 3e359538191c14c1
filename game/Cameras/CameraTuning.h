#pragma once

namespace Engine
{
class AssetDatabase;
}

namespace Brelto::Tidewake::Cameras
{

class HangarCameraData;
class LevelCameraData;
class WorldCameraData;
class SateliteCameraData;

// The designers' tuning of the four camera rigs, read from the content (`assets/data/cameras/Cameras.json`,
// one asset named "Cameras"): distances, offsets, angle limits, drag speeds and zoom ranges. What follows
// from the scene stays in code: layers, clear colours, projections, and the satellite view's closest zoom,
// which the Earth picture's sharpness sets (`SateliteController::PICTURE_ZOOM`).
class CameraTuning
{
public:
    static constexpr const char* ASSET_TYPE = "cameras";
    static constexpr const char* ASSET_NAME = "Cameras";

    // Throws Engine::AssetError naming the file and field of a missing asset, an unknown field, or a value
    // out of its range (a distance or zoom not above 0, a field of view outside (0, 180), a starting zoom
    // outside its rig's range, a number that is not finite).
    static void Apply(const Engine::AssetDatabase& assets, HangarCameraData& hangar, LevelCameraData& voyage,
                      WorldCameraData& worldMap, SateliteCameraData& satellite);
};

} // namespace Brelto::Tidewake::Cameras
