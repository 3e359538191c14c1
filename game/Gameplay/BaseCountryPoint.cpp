/*
 * Draws the round badges that mark harbours on the globe and keeps them turned to the screen.
 * BuildVisuals makes three badge quads under a marker, and Initialization places the marker and
 * leaves one of the three active, so the quads have to exist by then. After that ManualUpdate
 * turns and scales the marker from the camera. How the scale follows the zoom is left to the
 * derived class through ChangeScale; ApplyScale is there for those that shrink between the
 * camera's zoom limits.
 */
#include "game/Gameplay/BaseCountryPoint.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Image/PixelCanvas.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Image.h"
#include "engine/Render/Material.h"
#include "engine/Render/MeshBuilder.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/Texture.h"
#include "game/Cameras/WorldCameraData.h"
#include "game/Earth/GlobeBuilder.h"
#include "game/Interfaces/Kit/Style.h"
#include "game/Tools/FloatExtensions.h"

#include <algorithm>
#include <array>
#include <glm/gtc/quaternion.hpp>
#include <map>

namespace Brelto::Tidewake::Gameplay
{

std::shared_ptr<Engine::Texture> BaseCountryPoint::BadgeTexture(Engine::Color fill, const std::string& label)
{
    // Badges repeat (every count of every harbour), so each picture is drawn once.
    static std::map<std::pair<std::array<float, 4>, std::string>, std::shared_ptr<Engine::Texture>> cache;
    // A reference into the map: a new key gives an empty pointer here, and the assignment at the
    // end fills that same entry. The map holds its textures until the program ends.
    auto& cached = cache[{{fill.r, fill.g, fill.b, fill.a}, label}];
    if (cached)
    {
        return cached;
    }
    constexpr int SIZE = 64;
    Engine::PixelCanvas canvas(SIZE, SIZE, Engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    // The shadow sits 1.5 pixels off centre, so it shows on one side only: there it reaches 29.44
    // + 1.5 = 30.94 pixels from the centre against the rim's 28.8, on the other side just 27.94.
    canvas.FillCircle(SIZE * 0.5f, SIZE * 0.5f + 1.5f, SIZE * 0.46f, Interfaces::Style::SHADOW_COLOR);
    canvas.FillCircle(SIZE * 0.5f, SIZE * 0.5f, SIZE * 0.45f, Interfaces::Style::MAP_BADGE_RIM);
    canvas.FillCircle(SIZE * 0.5f, SIZE * 0.5f, SIZE * 0.37f, fill);
    if (!label.empty())
    {
        // Three characters need the smaller lettering to stay inside the disc; "HQ" and counts up
        // to 99 get the larger.
        const int pixels = label.size() > 2 ? 22 : 30;
        const std::string font(Interfaces::Style::BODY_BOLD.m_Material);
        const int width = Engine::PixelCanvas::TextWidth(label, font, pixels);
        const int height = Engine::PixelCanvas::TextHeight(font, pixels);
        canvas.DrawText((SIZE - width) / 2, (SIZE - height) / 2, label, font, pixels,
                        Interfaces::Style::INK_ON_DARK);
    }
    cached = std::make_shared<Engine::Texture>(canvas.ToImage(), Engine::TextureFilter::Linear,
                                               Engine::TextureWrap::Clamp);
    return cached;
}

Engine::Ref<Engine::GameObject> BaseCountryPoint::AddBadge(BaseCountryPoint& marker, const char* name,
                                                           const std::shared_ptr<Engine::Texture>& texture,
                                                           float size)
{
    Engine::GameObject& visual = marker.GetScene().CreateGameObject(name, &marker.GetGameObject());
    auto material = Engine::Material::Create(Engine::ShaderType::Unlit);
    material->SetMainTexture(texture);
    material->SetTransparent(true);
    auto& renderer =
        visual.AddComponent<Engine::MeshRenderer>(Engine::MeshBuilder::Quad(size, size), material);
    renderer.SetLayer(Earth::GlobeBuilder::LAYER);
    return visual.SelfRef();
}

void BaseCountryPoint::BuildVisuals(BaseCountryPoint& marker, int boatCount)
{
    // Capped so that the label never exceeds three digits. A count of zero or less leaves it
    // empty, which gives a plain harbour disc and lets the home port fall back to its letters.
    const std::string count = boatCount > 0 ? std::to_string(std::min(boatCount, 999)) : "";
    marker.m_GPSPoint =
        AddBadge(marker, "GPSPoint", BadgeTexture(Interfaces::Style::MAP_HARBOUR, count), GPS_POINT_SIZE);
    marker.m_GPSQG =
        AddBadge(marker, "GPSQG", BadgeTexture(Interfaces::Style::MAP_HOME, count.empty() ? "HQ" : count),
                 GPS_QG_SIZE);
    marker.m_GPSIntermediate = AddBadge(
        marker, "GPSIntermediate", BadgeTexture(Interfaces::Style::MAP_WAYPOINT, ""), GPS_INTERMEDIATE_SIZE);
}

void BaseCountryPoint::Initialization(const std::string& countryName, glm::vec3 position, bool show,
                                      bool isQG, int /*boatCount*/,
                                      const std::vector<glm::vec3>& /*bonusPoints*/,
                                      Cameras::WorldCameraData* camera)
{
    GetGameObject().SetName(countryName);
    Engine::Transform& transform = GetTransform();
    transform.m_LocalPosition = position * SURFACE_LIFT;
    // Replaces the list with the unlifted position, so initializing again does not pile up points.
    // Derived classes may append to it afterwards.
    m_AllPoints = {position};
    m_Show = show;
    if (auto* point = m_GPSPoint.Get())
    {
        point->SetActive(show && !isQG);
    }
    if (auto* qg = m_GPSQG.Get())
    {
        qg->SetActive(isQG && show);
    }
    // The three conditions exclude each other: a marker that is not shown gets the waypoint dot
    // even when it is the home port.
    if (auto* intermediate = m_GPSIntermediate.Get())
    {
        intermediate->SetActive(!show);
    }
    // Facing away from the globe's centre until the view turns it to the screen.
    transform.m_LocalRotation = FacingOutwards(position);
    if (camera != nullptr)
    {
        // Virtual, so the derived class's scaling applies already here. Without a camera the scale
        // stays as it is until the first ManualUpdate.
        ChangeScale(*camera);
    }
}

glm::quat BaseCountryPoint::FacingOutwards(glm::vec3 position)
{
    // A zero vector has no direction, and normalizing it would give NaNs.
    if (glm::length(position) < 1e-6f)
    {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    const glm::vec3 inwards = -glm::normalize(position);
    // Within about 2.6 degrees of a pole the usual up vector is nearly parallel to the view
    // direction and the look-at rotation would degenerate, so Z takes its place.
    const glm::vec3 up =
        std::abs(inwards.y) > 0.999f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    return glm::quatLookAtLH(inwards, up);
}

void BaseCountryPoint::ManualUpdate(const Cameras::WorldCameraData& camera)
{
    ChangeRotation(camera);
    ChangeScale(camera);
}

void BaseCountryPoint::ChangeRotation(const Cameras::WorldCameraData& camera)
{
    const Engine::Camera* view = camera._Camera();
    if (view == nullptr)
    {
        return;
    }
    // Facing the screen: the badge's front (-Z of the quad) looks back along the camera's view.
    const glm::quat world = view->GetTransform().WorldRotation();
    const Engine::Transform* parent = GetTransform().GetParent();
    const glm::quat parentRotation =
        parent != nullptr ? parent->WorldRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // The world rotation is the parent's times the local one, so the parent's is taken out first.
    // The badge then faces the screen however the globe is turned.
    GetTransform().m_LocalRotation = glm::inverse(parentRotation) * world;
}

float BaseCountryPoint::ScaleForZoom(float zoom, float zoomMin, float zoomMax, float scaleMin)
{
    // Clamped, so a zoom outside the limits gets the scale of the nearer limit. With a scaleMin of
    // 0.4, a zoom halfway between them gives 1 + 0.5 * (0.4 - 1) = 0.7.
    const float r = std::clamp(Tools::FloatExtensions::Remap(zoom, zoomMin, zoomMax, 0.0f, 1.0f), 0.0f, 1.0f);
    return 1.0f + r * (scaleMin - 1.0f);
}

void BaseCountryPoint::ApplyScale(const Cameras::WorldCameraData& camera, float scaleMin)
{
    GetTransform().m_LocalScale =
        glm::vec3(ScaleForZoom(camera._Zoom(), camera.LimitZoomMin(), camera.LimitZoomMax(), scaleMin));
}

} // namespace Brelto::Tidewake::Gameplay
