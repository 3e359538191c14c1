/*
 * Loads the camera tuning asset and writes its values over the settings of four camera rigs. Apply
 * first rejects unknown section names, then passes each section to ApplyRig, which validates and
 * copies the fields present, and finally checks that the finished rigs start inside their zoom
 * ranges. Later sections overwrite earlier ones, so the order of the calls is part of the result.
 * The rigs are changed in place as reading proceeds, so an error part way leaves the earlier
 * values applied.
 */
#include "game/Cameras/CameraTuning.h"

#include "engine/Assets/AssetDatabase.h"
#include "engine/Render/Camera.h"
#include "game/Cameras/HangarCameraData.h"
#include "game/Cameras/LevelCameraData.h"
#include "game/Cameras/SateliteCameraData.h"
#include "game/Cameras/WorldCameraData.h"
#include "game/Gameplay/SateliteController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace Brelto::Tidewake::Cameras
{

namespace
{
// The names a rig section may contain. A new setting needs an entry here as well as its own line
// in ApplyRig, otherwise it is rejected as unknown.
constexpr std::array<std::string_view, 11> FIELDS = {
    "m_FieldOfView",  "m_DefaultDistance", "m_PositionOffset", "m_TargetOffset",
    "m_LimitAxis",    "m_SpeedRatio",      "m_SpeedRatioMin",  "m_InitialRotation",
    "m_LimitZoomMin", "m_LimitZoomMax",    "m_InitialZoom"};

float Finite(const Engine::AssetReader& reader, std::string_view field)
{
    const float value = reader.Get<float>(field);
    if (!std::isfinite(value))
    {
        reader.Fail(field, "must be a finite number");
    }
    return value;
}

float Positive(const Engine::AssetReader& reader, std::string_view field)
{
    const float value = Finite(reader, field);
    // Zero is refused too: distances, fields of view and zoom values read through here must be
    // strictly positive.
    if (!(value > 0.0f))
    {
        reader.Fail(field, "must be above 0 (it is " + std::to_string(value) + ")");
    }
    return value;
}

// Reads a list of exactly N finite numbers in x, y, z order. The code relies on Fail not
// returning, because a list that is too short would otherwise be indexed past its end.
template <int N> glm::vec<N, float> Vector(const Engine::AssetReader& reader, std::string_view field)
{
    const std::vector<float> values = reader.GetList<float>(field);
    if (values.size() != static_cast<std::size_t>(N))
    {
        reader.Fail(field, "must be a list of " + std::to_string(N) + " numbers");
    }
    glm::vec<N, float> vector(0.0f);
    for (int i = 0; i < N; ++i)
    {
        if (!std::isfinite(values[static_cast<std::size_t>(i)]))
        {
            reader.Fail(field, "must hold finite numbers");
        }
        vector[i] = values[static_cast<std::size_t>(i)];
    }
    return vector;
}

// The fields a rig's section gives; those it leaves out keep the rig's own values.
void ApplyRig(const Engine::AssetReader& rig, BaseCameraData& camera)
{
    // The keys are checked first because the Has tests below would silently pass over a misspelt
    // name and leave the rig at its old value.
    for (const auto& [field, value] : rig.Json().items())
    {
        if (std::find(FIELDS.begin(), FIELDS.end(), field) == FIELDS.end())
        {
            rig.Fail(field, "is not a camera setting");
        }
    }
    if (rig.Has("m_FieldOfView"))
    {
        const float fieldOfView = Positive(rig, "m_FieldOfView");
        if (fieldOfView >= 180.0f)
        {
            rig.Fail("m_FieldOfView", "must be below 180 degrees");
        }
        // The value has been validated by now, so a bad field of view is reported even for a rig
        // that has no camera attached.
        if (Engine::Camera* lens = camera._Camera())
        {
            lens->SetFieldOfView(fieldOfView);
        }
    }
    if (rig.Has("m_SpeedRatioMin"))
    {
        // The setting exists only on WorldCameraData, so giving it to another kind of rig is an
        // error instead of being ignored.
        auto* globe = dynamic_cast<WorldCameraData*>(&camera);
        if (globe == nullptr)
        {
            rig.Fail("m_SpeedRatioMin", "is only for the globe's cameras");
        }
        globe->m_SpeedRatioMin = Vector<2>(rig, "m_SpeedRatioMin");
    }
    camera.m_DefaultDistance =
        rig.Has("m_DefaultDistance") ? Positive(rig, "m_DefaultDistance") : camera.m_DefaultDistance;
    camera.m_PositionOffset =
        rig.Has("m_PositionOffset") ? Vector<3>(rig, "m_PositionOffset") : camera.m_PositionOffset;
    camera.m_TargetOffset =
        rig.Has("m_TargetOffset") ? Vector<3>(rig, "m_TargetOffset") : camera.m_TargetOffset;
    // The first number is the upper bound of the vertical angle and the second the lower one: a
    // list of 80, -10 allows -10 to 80.
    camera.m_LimitAxis = rig.Has("m_LimitAxis") ? Vector<2>(rig, "m_LimitAxis") : camera.m_LimitAxis;
    camera.m_SpeedRatio = rig.Has("m_SpeedRatio") ? Vector<2>(rig, "m_SpeedRatio") : camera.m_SpeedRatio;
    camera.m_InitialRotation =
        rig.Has("m_InitialRotation") ? Vector<2>(rig, "m_InitialRotation") : camera.m_InitialRotation;
    camera.m_LimitZoomMin =
        rig.Has("m_LimitZoomMin") ? Positive(rig, "m_LimitZoomMin") : camera.m_LimitZoomMin;
    camera.m_LimitZoomMax =
        rig.Has("m_LimitZoomMax") ? Positive(rig, "m_LimitZoomMax") : camera.m_LimitZoomMax;
    // Whether the start lies within the limits is not tested here, since a later section may still
    // change either of them.
    camera.m_InitialZoom = rig.Has("m_InitialZoom") ? Positive(rig, "m_InitialZoom") : camera.m_InitialZoom;
}

// A rig starts inside its zoom range: between the strongest zoom (m_LimitZoomMax) and the widest.
void CheckZoom(const Engine::AssetReader& reader, std::string_view section, const BaseCameraData& camera)
{
    // Sorting the limits makes the check independent of which one is larger. Limits of 30 and 60
    // accept a start of 45, and of 30 or 60 exactly, but reject 25.
    const float strongest = std::min(camera.m_LimitZoomMax, camera.m_LimitZoomMin);
    const float widest = std::max(camera.m_LimitZoomMax, camera.m_LimitZoomMin);
    if (camera.m_InitialZoom < strongest || camera.m_InitialZoom > widest)
    {
        reader.Fail(section, "starts at zoom " + std::to_string(camera.m_InitialZoom) +
                                 ", outside its range " + std::to_string(strongest) + " to " +
                                 std::to_string(widest));
    }
}
} // namespace

void CameraTuning::Apply(const Engine::AssetDatabase& assets, HangarCameraData& hangar,
                         LevelCameraData& voyage, WorldCameraData& worldMap, SateliteCameraData& satellite)
{
    // The asset is found by type and name; the file path built below only serves the error
    // message.
    const Engine::DataAsset* asset = assets.FindData(ASSET_TYPE, ASSET_NAME);
    if (asset == nullptr)
    {
        throw Engine::AssetError((assets.Root() / "data" / ASSET_TYPE / "Cameras.json").string(), "",
                                 "is missing: the camera tuning asset named \"Cameras\" is needed");
    }
    const Engine::AssetReader reader(*asset);
    // A misspelt section name stops the load here. The key "name" is accepted beside the rigs
    // because it belongs to the asset itself.
    for (const auto& [field, value] : reader.Json().items())
    {
        if (field != "name" && field != "m_Hangar" && field != "m_Voyage" && field != "m_Globe" &&
            field != "m_WorldMap" && field != "m_Satellite")
        {
            reader.Fail(field, "is not a camera rig (m_Hangar, m_Voyage, m_Globe, m_WorldMap, m_Satellite)");
        }
    }
    ApplyRig(reader.Child("m_Hangar"), hangar);
    ApplyRig(reader.Child("m_Voyage"), voyage);
    // The world map and the satellite view share the globe's tuning, each with its own zoom.
    ApplyRig(reader.Child("m_Globe"), worldMap);
    ApplyRig(reader.Child("m_Globe"), satellite);
    // The rigs' own sections come after the shared one so that their values win. If m_Globe gives
    // an initial zoom of 40 and m_WorldMap gives 50, the world map starts at 50, while the
    // satellite view keeps 40 unless m_Satellite sets its own.
    ApplyRig(reader.Child("m_WorldMap"), worldMap);
    ApplyRig(reader.Child("m_Satellite"), satellite);
    // This replaces any m_LimitZoomMax from the asset, so the satellite view's strongest zoom
    // follows the controller's constant. It must stay after both satellite sections and before the
    // range check.
    satellite.m_LimitZoomMax = Gameplay::SateliteController::PICTURE_ZOOM;
    // The checks wait until the rigs are complete, because a start zoom and its limits may come
    // from different sections or from the rig's own defaults.
    CheckZoom(reader, "m_Hangar", hangar);
    CheckZoom(reader, "m_Voyage", voyage);
    CheckZoom(reader, "m_WorldMap", worldMap);
    CheckZoom(reader, "m_Satellite", satellite);
}

} // namespace Brelto::Tidewake::Cameras
