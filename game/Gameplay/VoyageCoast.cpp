/*
 * Draws the land near the route as a ring of low hills round the boat. ManualUpdate turns the
 * voyage's progress into a position and a course and hands them to Show, which measures the land
 * again once the boat has moved far enough and then calls Paint. Paint rebuilds the mesh only when
 * the haze, the fog or the course has changed noticeably, or when the painted fog was reset to -1
 * to force it. Near the harbours the ring is switched off, and the land side is reported as 0.
 */
#include "game/Gameplay/VoyageCoast.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Material.h"
#include "engine/Render/MeshBuilder.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/RenderSettings.h"
#include "game/Gameplay/CountryLine.h"
#include "game/Gameplay/LevelEnvironment.h"
#include "game/Gameplay/SateliteController.h"
#include "game/Gameplay/VoyageSky.h"
#include "game/Interfaces/Kit/Style.h"

#include <algorithm>
#include <cmath>

namespace Brelto::Tidewake::Gameplay
{

namespace
{
// Holds for latitude; a degree of longitude is shorter by the cosine of the latitude, which the
// code below applies wherever it turns longitude into distance.
constexpr float KM_PER_DEGREE = 111.2f;
constexpr float STEP_KM = 0.4f;

glm::vec2 LatLon(glm::vec3 point)
{
    // The clamp keeps rounding from pushing the sine past 1, where asin gives NaN. Longitude is 0
    // along -Z and grows towards +X, so the point (1, 0, 0) is latitude 0, longitude 90.
    const glm::vec3 p = glm::normalize(point);
    return {glm::degrees(std::asin(std::clamp(p.y, -1.0f, 1.0f))), glm::degrees(std::atan2(p.x, -p.z))};
}

// Degrees clockwise from north of the way from `a` to `b`, both (latitude, longitude).
float BearingOf(glm::vec2 a, glm::vec2 b)
{
    // Treats the short way as flat. At latitude 60, one degree north and two degrees east make
    // equal legs, hence a bearing of 45. The result runs from -180 to 180, so users of the course
    // must accept negative values.
    const float north = b.x - a.x;
    const float east = (b.y - a.y) * std::cos(glm::radians(a.x));
    return glm::degrees(std::atan2(east, north));
}

// A repeatable pseudo-random value between 0 and 1: the same inputs give the same hills at every
// repaint.
float Hash(float x, float y)
{
    const float h = std::sin(x * 127.1f + y * 311.7f) * 43758.547f;
    return h - std::floor(h);
}
} // namespace

VoyageCoast& VoyageCoast::Build(Engine::Scene& scene, Engine::GameObject& root, int layer)
{
    Engine::GameObject& object = scene.CreateGameObject("VoyageCoast", &root);
    auto& coast = object.AddComponent<VoyageCoast>();
    coast.m_Layer = layer;
    coast.m_Material = Engine::Material::Create(Engine::ShaderType::Unlit);
    // Beyond the fog, hazed by its own colours instead.
    coast.m_Material->SetFogged(false);
    coast.m_Material->SetDoubleSided(true);
    Engine::GameObject& ring = scene.CreateGameObject("Coast", &object);
    ring.AddComponent<Engine::MeshRenderer>(nullptr, coast.m_Material).SetLayer(layer);
    // Starts hidden and without a mesh; Paint is what switches it on, once there is land to show.
    ring.SetActive(false);
    coast.m_Ring = ring.SelfRef();
    return coast;
}

std::vector<float> VoyageCoast::LandAround(const std::vector<Earth::CoastDetail::Ring>& rings,
                                           glm::vec2 latLon)
{
    std::vector<float> distances(BEARINGS, -1.0f);
    // The land round the boat on a picture of about 400 m a pixel.
    constexpr int PIXELS = 200;
    // The box reaches 5 percent beyond the sight, so the rays end inside the picture: 36 / 111.2 *
    // 1.05 is about 0.34 degrees each way.
    const float halfLat = SIGHT_KM / KM_PER_DEGREE * 1.05f;
    // The floor of 0.2 keeps the box from growing without bound towards the poles. isLand must use
    // this same value, or the points would miss their pixels.
    const float cosLat = std::max(0.2f, std::cos(glm::radians(latLon.x)));
    const float halfLon = halfLat / cosLat;
    const Earth::CoastDetail::Bounds box{latLon.x - halfLat, latLon.x + halfLat, latLon.y - halfLon,
                                         latLon.y + halfLon};
    const std::vector<float> land = Earth::CoastDetail::LandCoverage(rings, box, PIXELS, PIXELS);
    const auto isLand = [&](float north, float east)
    {
        const float lat = latLon.x + north / KM_PER_DEGREE;
        const float lon = latLon.y + east / (KM_PER_DEGREE * cosLat);
        const int column = static_cast<int>((lon - box.m_West) / (box.m_East - box.m_West) * PIXELS);
        // Rows count down from the north edge, columns from the west edge.
        const int row = static_cast<int>((box.m_North - lat) / (box.m_North - box.m_South) * PIXELS);
        return column >= 0 && column < PIXELS && row >= 0 && row < PIXELS &&
               land[static_cast<std::size_t>(row * PIXELS + column)] > 0.5f;
    };
    for (int i = 0; i < BEARINGS; ++i)
    {
        const float bearing = glm::radians(360.0f * static_cast<float>(i) / BEARINGS);
        // The step is about one pixel of the picture. The first hit ends the ray, so a distance is
        // always that of the nearest land found; land reaching across the near limit is reported
        // at 2.5 km.
        for (float d = NEAREST_KM; d <= SIGHT_KM; d += STEP_KM)
        {
            if (isLand(d * std::cos(bearing), d * std::sin(bearing)))
            {
                distances[static_cast<std::size_t>(i)] = d;
                break;
            }
        }
    }
    return distances;
}

int VoyageCoast::LandBearings() const
{
    return static_cast<int>(
        std::count_if(m_Distances.begin(), m_Distances.end(), [](float d) { return d >= 0.0f; }));
}

int VoyageCoast::LandSideAhead(const std::vector<float>& distances, float course)
{
    // The chase view looks some 35 degrees off the bow: land from 10 to 80 degrees off counts, the nearer
    // the more.
    float port = 0.0f;
    float starboard = 0.0f;
    const int count = static_cast<int>(distances.size());
    for (int i = 0; i < count; ++i)
    {
        const float d = distances[static_cast<std::size_t>(i)];
        if (d < 0.0f)
        {
            continue;
        }
        // Wraps the angle off the bow into -180 to 180; the 540 keeps the operand of fmod
        // positive. Bearing 30 on course 350 gives 220, less 180 is 40, so to starboard.
        const float off =
            std::fmod(360.0f * static_cast<float>(i) / static_cast<float>(count) - course + 540.0f, 360.0f) -
            180.0f;
        // Falls from about 0.94 at 2.5 km to 0.2 at 36 km. One near bearing therefore passes the
        // 0.5 needed below, while land at the limit of sight takes three.
        const float weight = 1.0f - std::min(d, SIGHT_KM) / (SIGHT_KM * 1.25f);
        if (off >= 10.0f && off <= 80.0f)
        {
            starboard += weight;
        }
        else if (off <= -10.0f && off >= -80.0f)
        {
            port += weight;
        }
    }
    // One side clearly more than the other, so the choice does not flicker between two shores.
    if (starboard > 1.5f * port && starboard > 0.5f)
    {
        return 1;
    }
    if (port > 1.5f * starboard && port > 0.5f)
    {
        return -1;
    }
    return 0;
}

int VoyageCoast::LandSideAhead() const
{
    // The ring is also off in thick fog, so land that is not drawn does not steer the camera.
    const Engine::GameObject* ring = m_Ring.Get();
    return m_HarboursInView || ring == nullptr || !ring->IsActiveSelf()
               ? 0
               : LandSideAhead(m_Distances, m_Course);
}

void VoyageCoast::ManualUpdate(float progress)
{
    const SateliteController* satellite = SateliteController::Instance();
    const CountryLine* line = satellite != nullptr ? satellite->_CountryLine() : nullptr;
    if (line == nullptr || line->Positions().size() < 2)
    {
        return;
    }
    const auto& route = line->Positions();
    // The course is taken between two route points, one just ahead of the boat and one just
    // behind. At progress 0.5 they are 0.51 and 0.49.
    const float ahead = std::min(1.0f, progress + 0.01f);
    const float behind = std::max(0.0f, ahead - 0.02f);
    // Leaving and arriving, the harbour's own model and its hills stand there.
    m_HarboursInView = progress < HARBOUR_SHARE || progress > 1.0f - HARBOUR_SHARE * 2.0f;
    // With a share of 0.08 this holds below 0.08 and above 0.84 of the voyage.
    if (m_HarboursInView)
    {
        if (Engine::GameObject* ring = m_Ring.Get())
        {
            ring->SetActive(false);
        }
        // No fog of 0 or more comes within 0.01 of -1, so the next Paint cannot return early and
        // will switch the ring on again.
        m_PaintedFog = -1.0f;
        return;
    }
    const glm::vec2 at = LatLon(CountryLine::PositionAt(route, progress));
    Show(at, BearingOf(LatLon(CountryLine::PositionAt(route, behind)),
                       LatLon(CountryLine::PositionAt(route, ahead))));
}

void VoyageCoast::Show(glm::vec2 latLon, float course)
{
    m_Course = course;
    // The starting value of m_LookedFrom, 1000 degrees, lies so far off that the first call always
    // looks for land and fills m_Distances.
    const glm::vec2 moved((latLon.x - m_LookedFrom.x) * KM_PER_DEGREE,
                          (latLon.y - m_LookedFrom.y) * KM_PER_DEGREE * std::cos(glm::radians(latLon.x)));
    if (glm::length(moved) >= REFRESH_KM)
    {
        const auto* coasts = GetScene().FindObjectOfType<Earth::CoastDetail>();
        // Without coast data each bearing counts as open sea, and the next look still waits until
        // the boat has moved on.
        m_Distances =
            coasts != nullptr ? LandAround(coasts->Rings(), latLon) : std::vector<float>(BEARINGS, -1.0f);
        m_LookedFrom = latLon;
        m_PaintedFog = -1.0f;
    }
    // Runs even when the land was not measured again, since the course, haze and fog change on
    // their own.
    Paint();
}

void VoyageCoast::Paint()
{
    Engine::GameObject* ring = m_Ring.Get();
    const Engine::RenderSettings* settings = Engine::RenderSettings::Find(GetScene());
    if (ring == nullptr || settings == nullptr)
    {
        return;
    }
    const LevelEnvironment* environment = LevelEnvironment::Instance();
    const float fog = environment != nullptr ? environment->Fog() : 0.0f;
    const Engine::Color haze = settings->m_FogColor;
    // Compared with the values last painted, not with the last call's, so a slow drift adds up
    // until it triggers a repaint.
    const bool same = std::abs(haze.r - m_PaintedHaze.r) + std::abs(haze.g - m_PaintedHaze.g) +
                              std::abs(haze.b - m_PaintedHaze.b) <
                          0.01f &&
                      std::abs(fog - m_PaintedFog) < 0.01f && std::abs(m_Course - m_PaintedCourse) < 0.5f;
    if (same)
    {
        return;
    }
    m_PaintedHaze = haze;
    m_PaintedFog = fog;
    m_PaintedCourse = m_Course;
    std::vector<glm::vec3> positions;
    std::vector<Engine::Color> colors;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;
    // The land's own colour by day, a shade of the haze at night (the haze is dark then too).
    const float level = (haze.r + haze.g + haze.b) / 3.0f;
    const Engine::Color land = Engine::Color::Lerp(Interfaces::Style::COAST_LAND, haze,
                                                   0.25f + 0.5f * (1.0f - std::min(1.0f, level * 1.6f)));
    const int count = static_cast<int>(m_Distances.size());
    // Hills of a few hundred metres, drawn a little higher than they stand, the nearer the higher; each
    // bearing's height eased with its neighbours', so capes slope into the sea and a nearer headland does
    // not stand up as a block.
    std::vector<float> heights(static_cast<std::size_t>(count), 0.0f);
    for (int k = 0; k < count; ++k)
    {
        const float d = m_Distances[static_cast<std::size_t>(k)];
        // Hill height in km, 0.25 to 0.7. The position is rounded to twentieths of a degree, so
        // the hills keep their shape while the boat stays within one such cell.
        const float hill =
            0.25f + 0.45f * Hash(std::floor(m_LookedFrom.x * 20.0f) + static_cast<float>(k) * 0.37f,
                                 std::floor(m_LookedFrom.y * 20.0f));
        // A hill of 0.5 km at 30 km stands 0.95 degrees high, drawn as 1.53; at 20 km the 2.29 is
        // cut to the cap of 2.0.
        heights[static_cast<std::size_t>(k)] =
            d < 0.0f ? 0.0f : std::clamp(glm::degrees(std::atan(hill / d)) * 1.6f, 0.3f, 1.2f + 1.6f * hill);
    }
    const auto corner = [&](int i, bool top)
    {
        // Wraps at both ends, as the remainder of a negative number is negative in C++: with 120
        // bearings, -1 becomes 119 and 120 becomes 0.
        const int k = (i % count + count) % count;
        const float d = m_Distances[static_cast<std::size_t>(k)];
        const auto at = [&](int j)
        {
            return heights[static_cast<std::size_t>((j % count + count) % count)];
        };
        // Open sea stays at 0 whatever its neighbours are, and a lone land bearing between two sea
        // ones keeps half its height.
        const float elevation = d < 0.0f ? 0.0f : (at(k - 1) + 2.0f * at(k) + at(k + 1)) * 0.25f;
        const float angle = top ? VoyageSky::SEA_EDGE + elevation : VoyageSky::SEA_EDGE - 1.5f;
        // Bearings turn clockwise, to starboard, and so do the scene's turns about its vertical as the
        // screen shows them (ahead is -Z, starboard -X).
        const float relative = 360.0f * static_cast<float>(k) / static_cast<float>(count) - m_Course;
        const glm::quat turn(glm::radians(glm::vec3(0.0f, relative, 0.0f)));
        positions.push_back(turn *
                            glm::vec3(0.0f, RING_DISTANCE * std::tan(glm::radians(angle)), -RING_DISTANCE));
        // A sea bearing takes the haze of the farthest land, so a coast fades out towards its end.
        const float far = d < 0.0f ? 1.0f : d / SIGHT_KM;
        Engine::Color color = Engine::Color::Lerp(land, haze, std::min(1.0f, 0.2f + 0.6f * far + fog));
        if (!top)
        {
            color = Engine::Color::Lerp(color, haze, 0.3f);
        }
        colors.push_back(color);
        uvs.emplace_back(0.0f, top ? 1.0f : 0.0f);
    };
    for (int i = 0; i < count; ++i)
    {
        const bool here = m_Distances[static_cast<std::size_t>(i)] >= 0.0f;
        const bool next = m_Distances[static_cast<std::size_t>((i + 1) % count)] >= 0.0f;
        // A strip with land at only one end is still drawn; its other end lies at the sea's edge
        // and gives the coast its slope.
        if (!here && !next)
        {
            continue;
        }
        // Must be read before the corners are added, and the indices below rely on their order:
        // bottom, bottom, top, top.
        const auto first = static_cast<std::uint32_t>(positions.size());
        corner(i, false);
        corner(i + 1, false);
        corner(i + 1, true);
        corner(i, true);
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    ring->SetActive(!indices.empty() && fog < 0.9f);
    std::vector<glm::vec3> normals(positions.size(), glm::vec3(0.0f, 0.0f, 1.0f));
    if (auto* renderer = ring->GetComponent<Engine::MeshRenderer>())
    {
        // The vectors are moved into the mesh, so nothing may read them after this.
        renderer->SetMesh(indices.empty() ? nullptr
                                          : Engine::MeshBuilder::Create(std::move(positions),
                                                                        std::move(normals), std::move(colors),
                                                                        std::move(uvs), std::move(indices)));
    }
}

} // namespace Brelto::Tidewake::Gameplay
