/*
 * Draws the voyage's route over the globe as a ribbon, with a boat badge that moves along it.
 * Create builds the objects with no ribbon mesh yet; Initialization joins the points of the
 * journey markers, which must be initialized before, into samples on the unit sphere. ManualUpdate
 * then builds the ribbon when the zoom calls for it and places the boat by the voyage's ratio. The
 * filled part of the ribbon is set separately, through ChangeFillRate.
 */
#include "game/Gameplay/CountryLine.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Image/PixelCanvas.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Image.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshBuilder.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/Texture.h"
#include "game/Cameras/WorldCameraData.h"
#include "game/Earth/GlobeBuilder.h"
#include "game/Earth/SegmentOnSphere.h"
#include "game/Gameplay/CountryJourneyPoint.h"
#include "game/Interfaces/Kit/Style.h"
#include "game/Tools/LineBuilder.h"

#include <algorithm>
#include <cmath>

namespace Brelto::Tidewake::Gameplay
{

namespace
{
std::shared_ptr<Engine::Texture> BoatBadge()
{
    static std::shared_ptr<Engine::Texture> texture;
    if (texture)
    {
        return texture;
    }
    constexpr int SIZE = 64;
    Engine::PixelCanvas canvas(SIZE, SIZE, Engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    canvas.FillCircle(32.0f, 33.5f, 30.0f, Interfaces::Style::SHADOW_COLOR);
    canvas.FillCircle(32.0f, 32.0f, 29.0f, Interfaces::Style::MAP_BADGE_RIM);
    canvas.FillCircle(32.0f, 32.0f, 24.0f, Interfaces::Style::MAP_ROUTE);
    // A little sloop: a main, a jib and the hull.
    const Engine::Color white = Interfaces::Style::INK_ON_DARK;
    // t runs from 0 at row 14 to 1 at row 40. The main widens from 1 to 13 pixels to the right of
    // the mast; the jib widens to 8 pixels on the left, four rows lower, its last rows falling
    // together on row 40.
    for (int y = 14; y <= 40; ++y)
    {
        const float t = static_cast<float>(y - 14) / 26.0f;
        canvas.FillRect(33, y, static_cast<int>(1.0f + t * 12.0f), 1, white);
        canvas.FillRect(static_cast<int>(31.0f - t * 8.0f), y + 4 > 40 ? 40 : y + 4,
                        static_cast<int>(t * 8.0f), 1, white);
    }
    for (int y = 43; y <= 48; ++y)
    {
        // Each row loses two pixels at both ends: the hull is 32 pixels wide at row 43 and 12 at
        // row 48, centred throughout.
        const int inset = (y - 43) * 2;
        canvas.FillRect(17 + inset, y, 30 - 2 * inset + 2, 1, white);
    }
    texture = std::make_shared<Engine::Texture>(canvas.ToImage(), Engine::TextureFilter::Linear,
                                                Engine::TextureWrap::Clamp);
    return texture;
}
} // namespace

CountryLine& CountryLine::Create(Engine::GameObject& parent)
{
    Engine::Scene& scene = parent.GetScene();
    Engine::GameObject& object = scene.CreateGameObject("CountryLine", &parent);
    auto& line = object.AddComponent<CountryLine>();
    auto material = Engine::Material::Create(Engine::ShaderType::Route);
    material->SetColor("_FillColor", Interfaces::Style::MAP_ROUTE);
    material->SetColor("_EmptyColor", Interfaces::Style::MAP_ROUTE_AHEAD);
    material->SetFloat(FILL_RATE, 100.0f);
    material->SetDoubleSided(true);
    // No mesh yet, because the ribbon's width depends on a zoom that is first known in
    // ManualUpdate.
    auto& renderer = object.AddComponent<Engine::MeshRenderer>(nullptr, material);
    renderer.SetLayer(Earth::GlobeBuilder::LAYER);
    line.m_MeshRenderer = renderer.SelfRef<Engine::MeshRenderer>();

    Engine::GameObject& boat = scene.CreateGameObject("BoatLocation", &object);
    auto boatMaterial = Engine::Material::Create(Engine::ShaderType::Unlit);
    boatMaterial->SetMainTexture(BoatBadge());
    boatMaterial->SetTransparent(true);
    boat.AddComponent<Engine::MeshRenderer>(Engine::MeshBuilder::Quad(0.1f, 0.1f), boatMaterial)
        .SetLayer(Earth::GlobeBuilder::LAYER);
    line.m_BoatLocation = boat.SelfRef();
    return line;
}

std::vector<glm::vec3> CountryLine::SampleRoute(const std::vector<glm::vec3>& all, float spacing)
{
    std::vector<glm::vec3> positions;
    for (std::size_t i = 0; i + 1 < all.size(); ++i)
    {
        for (const glm::vec3& point : Earth::SegmentOnSphere::GetPointsBetween(all[i], all[i + 1], spacing))
        {
            positions.push_back(point);
        }
    }
    // The end of the route is added once here, after the legs; a route of a single point therefore
    // still yields that point, and an empty one yields nothing.
    if (!all.empty())
    {
        positions.push_back(all.back());
    }
    for (glm::vec3& point : positions)
    {
        const float length = glm::length(point);
        if (length > 1e-6f)
        {
            // Back onto the unit sphere, so that the lift factors applied later give an even
            // height. A point at the centre has no direction and is left alone.
            point /= length;
        }
    }
    return positions;
}

void CountryLine::Initialization(const std::vector<CountryJourneyPoint*>& points)
{
    GetTransform().m_LocalPosition = glm::vec3(0.0f);
    GetTransform().m_LocalRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    m_CountryPoints = points;
    std::vector<glm::vec3> all;
    for (const CountryJourneyPoint* point : points)
    {
        // The markers' order is the route's order, and none of the pointers may be null.
        all.insert(all.end(), point->AllPoints().begin(), point->AllPoints().end());
    }
    m_Positions = SampleRoute(all, m_Spacing);
    // Marks the ribbon as out of date, so the next ManualUpdate with a positive zoom builds it
    // from the new samples.
    m_RibbonZoom = 0.0f;
    // The boat at the departure, facing outwards, until the voyage moves it.
    if (Engine::GameObject* boat = m_BoatLocation.Get(); boat != nullptr && !m_Positions.empty())
    {
        boat->GetTransform().m_LocalPosition = m_Positions.front() * BOAT_LIFT;
        boat->GetTransform().m_LocalRotation = BaseCountryPoint::FacingOutwards(m_Positions.front());
    }
}

void CountryLine::BuildRibbon(float zoom)
{
    // Noted even if no mesh results, so that an empty route is not tried again on each update.
    m_RibbonZoom = zoom;
    std::vector<glm::vec3> lifted = m_Positions;
    for (glm::vec3& point : lifted)
    {
        point *= SURFACE_LIFT;
    }
    // The thickness grows with the zoom, which keeps the ribbon about equally wide on screen.
    const Tools::LineMeshData data =
        Tools::LineBuilder::GenerateLine(lifted, lifted, m_ThicknessPerZoom * zoom);
    if (Engine::MeshRenderer* renderer = m_MeshRenderer.Get();
        renderer != nullptr && !data.m_Vertices.empty())
    {
        renderer->SetMesh(Engine::MeshBuilder::Create(data.m_Vertices, {}, {}, data.m_Uvs, data.m_Triangles));
    }
}

glm::vec3 CountryLine::PositionAt(const std::vector<glm::vec3>& positions, float ratio)
{
    if (positions.empty())
    {
        return glm::vec3(0.0f);
    }
    // By distance along the route: a leg round a cape has fewer samples than a long open leg.
    float total = 0.0f;
    for (std::size_t i = 1; i < positions.size(); ++i)
    {
        total += glm::distance(positions[i - 1], positions[i]);
    }
    // With legs of length 1 and 3 and a ratio of 0.5, 2 of the total 4 are left to travel: the
    // first leg uses up 1, and the result lies a third of the way along the second.
    float left = std::clamp(ratio, 0.0f, 1.0f) * total;
    for (std::size_t i = 1; i < positions.size(); ++i)
    {
        const float length = glm::distance(positions[i - 1], positions[i]);
        // The length test skips repeated samples, which would otherwise divide zero by zero at the
        // start of a route.
        if (left <= length && length > 0.0f)
        {
            return positions[i - 1] + (left / length) * (positions[i] - positions[i - 1]);
        }
        left -= length;
    }
    // Reached when rounding leaves a remainder after the last leg, or when all the samples
    // coincide.
    return positions.back();
}

void CountryLine::ManualUpdate(const Cameras::WorldCameraData& camera, float ratio)
{
    // Rebuilding the mesh is kept to zoom changes of more than a fifth: a ribbon built at zoom 1
    // lasts from about 0.8 to 1.2. The floor of 1e-6 turns the reset value 0 into a huge ratio,
    // which forces a build.
    if (const float zoom = camera._Zoom();
        zoom > 0.0f && std::abs(zoom / std::max(m_RibbonZoom, 1e-6f) - 1.0f) > 0.2f)
    {
        BuildRibbon(zoom);
    }
    Engine::GameObject* boat = m_BoatLocation.Get();
    if (boat == nullptr)
    {
        return;
    }
    Engine::Transform& transform = boat->GetTransform();
    // The interpolation runs straight between samples, and the lift holds the badge above the
    // surface. An empty route puts the boat at the line's origin.
    transform.m_LocalPosition = PositionAt(m_Positions, ratio) * BOAT_LIFT;
    if (const Engine::Camera* view = camera._Camera())
    {
        const Engine::Transform* parent = transform.GetParent();
        // The camera's rotation relative to the parent, so the badge faces the screen as the
        // harbour badges do.
        transform.m_LocalRotation =
            glm::inverse(parent != nullptr ? parent->WorldRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) *
            view->GetTransform().WorldRotation();
    }
    // The same scale as the journey markers, so boat and harbours keep their relative sizes at
    // every zoom.
    transform.m_LocalScale = glm::vec3(CountryJourneyPoint::ScaleForZoom(camera._Zoom()));
}

void CountryLine::ChangeFillRate(float ratio)
{
    if (Engine::MeshRenderer* renderer = m_MeshRenderer.Get(); renderer != nullptr && renderer->GetMaterial())
    {
        // The shader takes a percentage: a ratio of 0.25 becomes 25. The ratio is not clamped
        // here, unlike the boat's in PositionAt.
        renderer->GetMaterial()->SetFloat(FILL_RATE, ratio * 100.0f);
    }
}

} // namespace Brelto::Tidewake::Gameplay
