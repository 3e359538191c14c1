#include "game/Gameplay/SateliteController.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Image.h"
#include "engine/Render/Material.h"
#include "engine/Render/MeshBuilder.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/Texture.h"
#include "game/Cameras/CameraManager.h"
#include "game/Cameras/WorldCameraData.h"
#include "game/Earth/CoastDetail.h"
#include "game/Earth/GeographicCoordinates.h"
#include "game/Earth/GlobeBuilder.h"
#include "game/Game/CountriesCsvHelper.h"
#include "game/Game/CsvHelperManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/CountryJourneyPoint.h"
#include "game/Gameplay/CountryLine.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Gameplay/LevelEnvironment.h"
#include "game/Gameplay/VoyageCoast.h"
#include "game/Gameplay/VoyageSky.h"
#include "game/Interfaces/Kit/Style.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Brelto::Tidewake::Gameplay
{

std::optional<SateliteController::Framing>
SateliteController::FrameRoute(const std::vector<glm::vec3>& positions)
{
    glm::vec3 middle(0.0f);
    for (const glm::vec3& position : positions)
    {
        middle += position;
    }
    // An empty route, or samples that cancel out round the globe, leaves no direction to
    // normalize.
    if (glm::length(middle) < 1e-6f)
    {
        return std::nullopt;
    }
    // Twice: the mean of the samples, then the middle of the route's box seen from there.
    glm::vec3 centre = glm::normalize(middle);
    // Survives the loop, so the zoom uses the extent measured in the second pass, round the
    // corrected centre.
    glm::vec2 half(0.0f);
    for (int pass = 0; pass < 2; ++pass)
    {
        // North is this axis with its part along the centre removed. Near a pole almost nothing of
        // the y axis would remain, so z stands in.
        const glm::vec3 pole =
            std::abs(centre.y) > 0.999f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
        const glm::vec3 north = glm::normalize(pole - glm::dot(pole, centre) * centre);
        // Which way this axis points does not affect the result: mid.x is measured and applied
        // along the same vector, and the zoom uses only the width.
        const glm::vec3 east = glm::cross(north, centre);
        glm::vec2 low(std::numeric_limits<float>::max());
        glm::vec2 high(std::numeric_limits<float>::lowest());
        for (const glm::vec3& position : positions)
        {
            const glm::vec2 flat(glm::dot(position, east), glm::dot(position, north));
            low = glm::min(low, flat);
            high = glm::max(high, flat);
        }
        half = 0.5f * (high - low);
        const glm::vec2 mid = 0.5f * (high + low);
        if (pass == 0)
        {
            centre = glm::normalize(centre + east * mid.x + north * mid.y);
        }
    }
    Framing framing;
    // Inverts the globe's axes: (0, 0, -1) is latitude 0, longitude 0, and (1, 0, 0) is longitude
    // 90. The clamp keeps rounding from pushing asin out of its domain.
    framing.m_Coordinates = glm::vec2(glm::degrees(std::asin(std::clamp(centre.y, -1.0f, 1.0f))),
                                      glm::degrees(std::atan2(centre.x, -centre.z)));
    // The more demanding direction wins. Half extents of 0.19 across and 0.11 along ask for 0.5
    // and 0.2 radii, so the zoom is half a radius.
    framing.m_Zoom = Earth::GlobeBuilder::RADIUS * std::max(half.x / ACROSS_SHARE, half.y / ALONG_SHARE);
    return framing;
}

glm::vec2 SateliteController::AwayFromRoute(glm::vec2 harbour, const std::vector<glm::vec2>& route,
                                            float reach)
{
    // The directions in which the route runs from the harbour, one for each sample within reach.
    glm::vec2 towards(0.0f);
    int near = 0;
    glm::vec2 nearest(0.0f);
    float nearestDistance = std::numeric_limits<float>::max();
    const float tiny = reach * 1e-3f;
    for (const glm::vec2& point : route)
    {
        const glm::vec2 offset = point - harbour;
        const float distance = glm::length(offset);
        // A sample on the harbour itself has no direction, and dividing by its distance could
        // divide by zero.
        if (distance <= tiny)
        {
            continue;
        }
        if (distance < reach)
        {
            // Unit vectors give near and far samples the same weight. The sum's length over their
            // count then tells how well they agree: 1 when they all run one way, 0 when they
            // cancel out.
            towards += offset / distance;
            ++near;
        }
        if (distance < nearestDistance)
        {
            nearestDistance = distance;
            nearest = offset / distance;
        }
    }
    if (near == 0)
    {
        // With nothing within reach, the closest sample alone sets the direction.
        towards = nearest;
        near = 1;
    }
    // The nearest direction is either a unit vector or still zero. Zero means the route is empty
    // or lies wholly on the harbour, and the badge goes straight up.
    if (glm::length(nearest) < 0.5f)
    {
        return glm::vec2(0.0f, 1.0f);
    }
    // A route that runs on through the harbour leaves it both ways: stand across it, above it.
    if (glm::length(towards) < 0.3f * static_cast<float>(near))
    {
        // A quarter turn from the nearest sample, flipped if it points down. Five samples to the
        // right and five to the left sum to zero, under the limit of 3, and give (0, 1).
        const glm::vec2 across(-nearest.y, nearest.x);
        return across.y >= 0.0f ? across : -across;
    }
    return -glm::normalize(towards);
}

float SateliteController::RouteSpan(const std::vector<glm::vec2>& route)
{
    // Guards front(), which needs at least one point.
    if (route.empty())
    {
        return 0.0f;
    }
    glm::vec2 low = route.front();
    glm::vec2 high = route.front();
    for (const glm::vec2& point : route)
    {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return glm::length(high - low);
}

void SateliteController::Initialization(const Journeys::JourneyScriptableObject* journey)
{
    Stop();
    m_Journey = journey;
    m_Progress = 0.0f;
    auto* tables = Game::CsvHelperManager::Instance();
    auto* countries = tables != nullptr ? tables->_CountriesCsvHelper() : nullptr;
    Engine::GameObject* pointParent = m_CountryPointParent.Get();
    if (journey == nullptr || countries == nullptr || pointParent == nullptr)
    {
        return;
    }
    const Game::LibraryManager* library = Game::LibraryManager::Instance();
    const int headquarters = library != nullptr ? library->m_CountryQG : -1;
    const auto& table = countries->GetCountryData();
    // The waypoints in the order sailed. A waypoint's bonus points run from it to the next one, so sailed
    // from the destination they belong, reversed, to the waypoint after them; points after the last
    // waypoint would carry the route past its harbour and are left out.
    struct Stop
    {
        int m_Index = -1;
        std::vector<glm::vec2> m_BonusPoints;
    };
    std::vector<Stop> stops;
    for (const auto& waypoint : journey->JourneyDataList())
    {
        if (waypoint.m_Index >= 0 && static_cast<std::size_t>(waypoint.m_Index) < table.size())
        {
            stops.push_back({waypoint.m_Index, waypoint.m_BonusPoints});
        }
    }
    if (!stops.empty())
    {
        stops.back().m_BonusPoints.clear();
    }
    if (LevelDestination::m_DepartureID == journey->LastIndex() &&
        journey->FirstIndex() != journey->LastIndex())
    {
        std::vector<Stop> sailed;
        for (std::size_t i = stops.size(); i-- > 0;)
        {
            Stop stop{stops[i].m_Index, {}};
            if (i > 0)
            {
                stop.m_BonusPoints.assign(stops[i - 1].m_BonusPoints.rbegin(),
                                          stops[i - 1].m_BonusPoints.rend());
            }
            sailed.push_back(std::move(stop));
        }
        stops = std::move(sailed);
    }
    for (const Stop& stop : stops)
    {
        std::vector<glm::vec3> bonusPoints;
        for (const glm::vec2& bonus : stop.m_BonusPoints)
        {
            bonusPoints.push_back(Earth::GeographicCoordinates::FromCoordinatesToPoint({bonus.x, bonus.y}));
        }
        const auto& country = table[static_cast<std::size_t>(stop.m_Index)];
        const glm::vec3 position =
            Earth::GeographicCoordinates::FromCoordinatesToPoint({country.m_Latitude, country.m_Longitude});
        Engine::GameObject& object = GetScene().CreateGameObject(country.m_Name, pointParent);
        auto& marker = object.AddComponent<CountryJourneyPoint>();
        BaseCountryPoint::BuildVisuals(marker, 0);
        marker.Initialization(country.m_Name, position, country.m_Show, stop.m_Index == headquarters, 0,
                              bonusPoints, m_BaseCameraData.Get());
        m_CountryPoints.push_back(marker.SelfRef<CountryJourneyPoint>());
    }
    std::vector<CountryJourneyPoint*> points;
    for (const auto& point : m_CountryPoints)
    {
        points.push_back(point.Get());
    }
    if (Engine::GameObject* lineParent = m_CountryLineParent.Get())
    {
        CountryLine& line = CountryLine::Create(*lineParent);
        line.Initialization(points);
        m_CountryLine = line.SelfRef<CountryLine>();
        if (Cameras::WorldCameraData* camera = m_BaseCameraData.Get())
        {
            if (const auto framing = FrameRoute(line.Positions()))
            {
                camera->m_InitialZoom = std::clamp(framing->m_Zoom, CLOSEST_ZOOM, camera->LimitZoomMin());
                camera->m_LimitZoomMax = std::min(PICTURE_ZOOM, camera->m_InitialZoom);
                camera->m_StartCoordinates = framing->m_Coordinates;
                ShowCoasts(*pointParent, framing->m_Coordinates, camera->m_InitialZoom);
                LayWeather(*pointParent, framing->m_Coordinates, camera->m_InitialZoom);
            }
            for (const auto& point : m_CountryPoints)
            {
                if (CountryJourneyPoint* marker = point.Get())
                {
                    marker->GetTransform().m_LocalScale =
                        glm::vec3(CountryJourneyPoint::ScaleForZoom(camera->m_InitialZoom));
                }
            }
            if (Engine::GameObject* boat = line.m_BoatLocation.Get())
            {
                boat->GetTransform().m_LocalScale =
                    glm::vec3(CountryJourneyPoint::ScaleForZoom(camera->m_InitialZoom));
            }
            line.BuildRibbon(camera->m_InitialZoom);
        }
    }
}

void SateliteController::ManualUpdate(float progress)
{
    m_Progress = progress;
    if (const LevelEnvironment* environment = LevelEnvironment::Instance())
    {
        ShowWeather(environment->CloudCover(), VoyageSky::Night(environment->Hour()));
    }
    const Cameras::WorldCameraData* camera = m_BaseCameraData.Get();
    if (camera == nullptr)
    {
        return;
    }
    if (CountryLine* line = m_CountryLine.Get())
    {
        line->ManualUpdate(*camera, progress);
    }
    // The same route tells the voyage's scene which coast is in sight.
    if (auto* coast = VoyageCoast::Instance())
    {
        coast->ManualUpdate(progress);
    }
    const auto* cameras = Cameras::CameraManager::Instance();
    if (cameras == nullptr || cameras->CurrentCamera() != static_cast<const Cameras::BaseCameraData*>(camera))
    {
        return;
    }
    for (const auto& point : m_CountryPoints)
    {
        if (CountryJourneyPoint* marker = point.Get())
        {
            marker->ManualUpdate(*camera);
        }
    }
    PlaceBadges(*camera);
}

void SateliteController::PlaceBadges(const Cameras::WorldCameraData& camera)
{
    const CountryLine* line = m_CountryLine.Get();
    const Engine::Camera* view = camera._Camera();
    if (line == nullptr || view == nullptr)
    {
        return;
    }
    // The route and the harbours as the orthographic view shows them.
    const glm::mat4 toWorld = line->GetTransform().WorldMatrix();
    const glm::vec3 right = view->GetTransform().Right();
    const glm::vec3 up = view->GetTransform().Up();
    const auto onScreen = [&](glm::vec3 point)
    {
        const glm::vec3 world(toWorld * glm::vec4(point * CountryLine::SURFACE_LIFT, 1.0f));
        return glm::vec2(glm::dot(world, right), glm::dot(world, up));
    };
    std::vector<glm::vec2> route;
    route.reserve(line->Positions().size());
    for (const glm::vec3& position : line->Positions())
    {
        route.push_back(onScreen(position));
    }
    // A route shorter on screen than three badges (a hop of a few miles at the closest zoom) takes
    // smaller badges, down to half size, so that it still shows between them.
    const float badge = BaseCountryPoint::GPS_POINT_SIZE * Earth::GlobeBuilder::RADIUS *
                        CountryJourneyPoint::ScaleForZoom(camera._Zoom());
    const float share = std::clamp(RouteSpan(route) / (3.0f * badge), MIN_BADGE_SHARE, 1.0f);
    if (Engine::GameObject* boat = line->m_BoatLocation.Get())
    {
        boat->GetTransform().m_LocalScale =
            glm::vec3(CountryJourneyPoint::ScaleForZoom(camera._Zoom()) * share);
    }
    // Two badges' width: the route there decides the side.
    glm::vec2 departureAway(0.0f);
    for (const auto& point : m_CountryPoints)
    {
        if (CountryJourneyPoint* marker = point.Get(); marker != nullptr && marker->IsShown())
        {
            marker->GetTransform().m_LocalScale *= share;
            const glm::vec2 away =
                AwayFromRoute(onScreen(marker->AllPoints().front()), route, 2.0f * badge * share);
            marker->PlaceBadgeAside(away);
            if (point.Get() == m_CountryPoints.front().Get())
            {
                departureAway = away;
            }
        }
    }
    // Leaving, the boat's badge stands beside the departure's, on the side the route leaves by, and joins
    // the route as it gets clear of it.
    Engine::GameObject* boat = line->m_BoatLocation.Get();
    const CountryJourneyPoint* departure = m_CountryPoints.empty() ? nullptr : m_CountryPoints.front().Get();
    if (boat != nullptr && departure != nullptr && departure->IsShown() && glm::length(departureAway) > 0.5f)
    {
        const glm::vec2 dot = onScreen(departure->AllPoints().front());
        const glm::vec3 world(toWorld * glm::vec4(boat->GetTransform().m_LocalPosition, 1.0f));
        const glm::vec2 at(glm::dot(world, right), glm::dot(world, up));
        const float clearance = BoatClearance(at - dot, departureAway, BOAT_BESIDE_SHARE * badge * share);
        const glm::vec3 moved = world - (right * departureAway.x + up * departureAway.y) * clearance;
        boat->GetTransform().m_LocalPosition = glm::vec3(glm::inverse(toWorld) * glm::vec4(moved, 1.0f));
    }
}

float SateliteController::BoatClearance(glm::vec2 fromDeparture, glm::vec2 away, float clearance)
{
    // Only round the departure: a route that turns back past it on the badge's side is left alone.
    const float near = std::clamp(1.0f - glm::length(fromDeparture) / (2.0f * clearance), 0.0f, 1.0f);
    return std::max(0.0f, clearance - glm::dot(fromDeparture, -away)) * near;
}

void SateliteController::ShowCoasts(Engine::GameObject& parent, glm::vec2 centre, float zoom)
{
    auto* coasts = GetScene().FindObjectOfType<Earth::CoastDetail>();
    if (coasts == nullptr || zoom >= PICTURE_ZOOM)
    {
        return;
    }
    // A little more than the view's height each way, square on the ground (the view is narrower than it is
    // high), so that a small drag keeps it in view; about one patch pixel to one of a phone's.
    const float half = glm::degrees(1.2f * zoom / Earth::GlobeBuilder::RADIUS);
    // Degrees of longitude shrink with the cosine of latitude, so at 60 degrees the patch spans
    // twice as many of them. The floor of 0.2 limits this to five times near the poles.
    const float across = half / std::max(0.2f, std::cos(glm::radians(centre.x)));
    // Latitudes are cut at 89 degrees either side, but longitudes are passed unwrapped and may go
    // past 180.
    coasts->Show(parent, {std::max(-89.0f, centre.x - half), std::min(89.0f, centre.x + half),
                          centre.y - across, centre.y + across});
}

void SateliteController::LayWeather(Engine::GameObject& parent, glm::vec2 centre, float zoom)
{
    // Two sheets over the view (a little more than its height each way, so that a
    // small drag keeps them in view): the clouds and the night's shade.
    const glm::vec3 middle = Earth::GeographicCoordinates::FromCoordinatesToPoint({centre.x, centre.y});
    const glm::vec3 pole =
        std::abs(middle.y) > 0.999f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 north = glm::normalize(pole - glm::dot(pole, middle) * middle);
    const glm::vec3 east = glm::cross(north, middle);
    const float half = std::min(2.0f * zoom / Earth::GlobeBuilder::RADIUS, 3.0f);
    // Laid on the sphere, so that the route and the badges, higher over it, always stand over them.
    constexpr int CELLS = 48;
    // Each cell's chord dips under the sphere by its sag: the sheet rises that much more.
    const float cell = 2.0f * std::atan(half) / CELLS;
    const float lift = WEATHER_LIFT + 0.125f * cell * cell;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;
    for (int row = 0; row <= CELLS; ++row)
    {
        for (int column = 0; column <= CELLS; ++column)
        {
            const glm::vec2 uv(static_cast<float>(column) / CELLS, static_cast<float>(row) / CELLS);
            const glm::vec3 flat =
                middle + (east * (2.0f * uv.x - 1.0f) + north * (2.0f * uv.y - 1.0f)) * half;
            positions.push_back(glm::normalize(flat) * lift);
            normals.push_back(glm::normalize(flat));
            uvs.push_back(uv);
        }
    }
    for (int row = 0; row < CELLS; ++row)
    {
        for (int column = 0; column < CELLS; ++column)
        {
            const auto corner = static_cast<std::uint32_t>(row * (CELLS + 1) + column);
            const auto above = corner + CELLS + 1;
            indices.insert(indices.end(), {corner, corner + 1, above + 1, corner, above + 1, above});
        }
    }
    for (auto* sheet : {&m_Shade, &m_Clouds})
    {
        Engine::GameObject* object = sheet->Get();
        if (object == nullptr)
        {
            object = &GetScene().CreateGameObject(sheet == &m_Shade ? "NightShade" : "Clouds", &parent);
            auto material = Engine::Material::Create(Engine::ShaderType::Unlit);
            material->SetTransparent(true);
            material->SetDoubleSided(true);
            object->AddComponent<Engine::MeshRenderer>(nullptr, material)
                .SetLayer(Earth::GlobeBuilder::LAYER);
            *sheet = object->SelfRef();
        }
        auto mesh = Engine::MeshBuilder::Create(positions, std::vector<glm::vec3>(4, middle),
                                                std::vector<Engine::Color>(4, Engine::Color{1, 1, 1, 1}), uvs,
                                                indices);
        object->GetComponent<Engine::MeshRenderer>()->SetMesh(mesh);
        object->SetActive(false);
    }
    m_ShownCover = -1.0f;
    m_ShownNight = -1.0f;
}

void SateliteController::ShowWeather(float cover, float night)
{
    cover = std::clamp(cover, 0.0f, 1.0f);
    night = std::clamp(night, 0.0f, 1.0f);
    if (std::abs(cover - m_ShownCover) < 0.01f && std::abs(night - m_ShownNight) < 0.01f)
    {
        return;
    }
    m_ShownCover = cover;
    m_ShownNight = night;
    if (Engine::GameObject* shade = m_Shade.Get())
    {
        shade->SetActive(night > 0.01f);
        auto& material = *shade->GetComponent<Engine::MeshRenderer>()->GetMaterial();
        if (!material.GetMainTexture())
        {
            // Even over the view, fading out at the sheet's rim.
            material.SetMainTexture(std::make_shared<Engine::Texture>(
                SatelliteClouds(-1.0f), Engine::TextureFilter::Linear, Engine::TextureWrap::Clamp));
        }
        Engine::Color color = Interfaces::Style::SATELLITE_NIGHT;
        color.a = 0.55f * night;
        shade->GetComponent<Engine::MeshRenderer>()->GetMaterial()->SetColor(Engine::Material::BASE_COLOR,
                                                                             color);
    }
    Engine::GameObject* clouds = m_Clouds.Get();
    if (clouds == nullptr)
    {
        return;
    }
    clouds->SetActive(cover > 0.01f);
    auto& material = *clouds->GetComponent<Engine::MeshRenderer>()->GetMaterial();
    // The picture only changes with the cover: more of the noise turns to cloud as it grows.
    if (std::abs(cover - m_PaintedCover) >= 0.05f || !material.GetMainTexture())
    {
        m_PaintedCover = cover;
        material.SetMainTexture(std::make_shared<Engine::Texture>(
            SatelliteClouds(cover), Engine::TextureFilter::Linear, Engine::TextureWrap::Clamp));
    }
    // Seen from above, clouds are white by day and grey by night.
    material.SetColor(
        Engine::Material::BASE_COLOR,
        Engine::Color::Lerp(Interfaces::Style::CLOUD_FAIR, Interfaces::Style::CLOUD_STORM, 0.7f * night));
}

namespace
{
// Fine enough for crisp edges where the view's closest zoom spreads the sheet over the screen.
constexpr int CLOUD_PIXELS = 512;

// The cloud field the sheets are cut from.
std::vector<float> CloudField()
{
    const auto hash = [](int x, int y, std::uint32_t seed)
    {
        std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                          static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
        h = (h ^ (h >> 13u)) * 1274126177u;
        return static_cast<float>((h ^ (h >> 16u)) & 0xFFFFu) / 65535.0f;
    };
    const auto noise = [&](float x, float y, std::uint32_t seed)
    {
        const int ix = static_cast<int>(std::floor(x));
        const int iy = static_cast<int>(std::floor(y));
        const float fx = x - static_cast<float>(ix);
        const float fy = y - static_cast<float>(iy);
        const float sx = fx * fx * (3.0f - 2.0f * fx);
        const float sy = fy * fy * (3.0f - 2.0f * fy);
        const float a = hash(ix, iy, seed);
        const float b = hash(ix + 1, iy, seed);
        const float c = hash(ix, iy + 1, seed);
        const float d = hash(ix + 1, iy + 1, seed);
        return a + (b - a) * sx + (c - a) * sy + (a - b - c + d) * sx * sy;
    };
    std::vector<float> values(static_cast<std::size_t>(CLOUD_PIXELS * CLOUD_PIXELS));
    for (int y = 0; y < CLOUD_PIXELS; ++y)
    {
        for (int x = 0; x < CLOUD_PIXELS; ++x)
        {
            const float u = static_cast<float>(x) / CLOUD_PIXELS;
            const float v = static_cast<float>(y) / CLOUD_PIXELS;
            values[static_cast<std::size_t>(y * CLOUD_PIXELS + x)] =
                0.45f * noise(u * 5.0f, v * 5.0f, 1u) + 0.27f * noise(u * 11.0f, v * 11.0f, 2u) +
                0.15f * noise(u * 23.0f, v * 23.0f, 3u) + 0.08f * noise(u * 47.0f, v * 47.0f, 4u) +
                0.05f * noise(u * 97.0f, v * 97.0f, 5u);
        }
    }
    return values;
}

// The cloud field, the same for every cover, worked out once: heaps of cloud
// whose finer octaves break their outlines up into tufts. With it, its values in order, so that a cover
// clouds that share of the sheet.
struct CloudPicture
{
    std::vector<float> m_Field;
    std::vector<float> m_Sorted;
};

const CloudPicture& Clouds()
{
    static const CloudPicture clouds = []
    {
        CloudPicture picture;
        picture.m_Field = CloudField();
        picture.m_Sorted = picture.m_Field;
        std::sort(picture.m_Sorted.begin(), picture.m_Sorted.end());
        return picture;
    }();
    return clouds;
}

} // namespace

Engine::Image SateliteController::SatelliteClouds(float cover)
{
    constexpr int SIZE = CLOUD_PIXELS;
    Engine::Image image(SIZE, SIZE);
    // A cover below 0 is a sheet of one tone, fading at its rim only; a cover clouds nine tenths of its
    // share of the sheet (the heaps' tops: the field above the value that many of its pixels exceed).
    const CloudPicture& clouds = Clouds();
    const std::vector<float>& field = clouds.m_Field;
    const float share = std::clamp(cover, 0.0f, 1.0f) * 0.9f;
    const std::size_t rank =
        std::min(clouds.m_Sorted.size() - 1,
                 static_cast<std::size_t>((1.0f - share) * static_cast<float>(clouds.m_Sorted.size())));
    const float threshold = cover < 0.0f ? -1.0f : share <= 0.0f ? 2.0f : clouds.m_Sorted[rank];
    for (int y = 0; y < SIZE; ++y)
    {
        for (int x = 0; x < SIZE; ++x)
        {
            const float u = static_cast<float>(x) / SIZE;
            const float v = static_cast<float>(y) / SIZE;
            const float n = field[static_cast<std::size_t>(y * SIZE + x)];
            // Sharp-edged: the last twentieth of the field below a heap's top.
            const float t = std::clamp((n - threshold) / 0.05f, 0.0f, 1.0f);
            // Fading out towards the sheet's rim.
            const float rim =
                std::clamp(std::min(std::min(u, 1.0f - u), std::min(v, 1.0f - v)) / 0.12f, 0.0f, 1.0f);
            const auto alpha =
                static_cast<std::uint8_t>(std::lround(255.0f * 0.8f * t * t * (3.0f - 2.0f * t) * rim));
            // Thin at the edges, a shade greyer there than over the thick of a heap.
            const auto tone = static_cast<std::uint8_t>(
                std::lround(215.0f + 40.0f * std::clamp((n - threshold) / 0.15f, 0.0f, 1.0f)));
            image.SetPixel(x, y, {tone, tone, tone, alpha});
        }
    }
    return image;
}

void SateliteController::Stop()
{
    if (auto* coasts = GetScene().FindObjectOfType<Earth::CoastDetail>())
    {
        coasts->Hide();
    }
    m_Journey = nullptr;
    if (CountryLine* line = m_CountryLine.Get())
    {
        GetScene().Destroy(line->GetGameObject());
    }
    m_CountryLine = Engine::Ref<CountryLine>();
    for (auto point = m_CountryPoints.rbegin(); point != m_CountryPoints.rend(); ++point)
    {
        if (CountryJourneyPoint* marker = point->Get())
        {
            marker->Stop();
            GetScene().Destroy(marker->GetGameObject());
        }
    }
    m_CountryPoints.clear();
    for (auto* sheet : {&m_Clouds, &m_Shade})
    {
        if (Engine::GameObject* object = sheet->Get())
        {
            object->SetActive(false);
        }
    }
}

} // namespace Brelto::Tidewake::Gameplay
