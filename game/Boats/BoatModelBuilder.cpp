#include "game/Boats/BoatModelBuilder.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshBuilder.h"
#include "engine/Render/MeshCombiner.h"
#include "engine/Render/MeshRenderer.h"
#include "game/Boats/BoatScriptableObject.h"
#include "game/Interfaces/Kit/Style.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>
#include <vector>

namespace Brelto::Tidewake::Boats
{

namespace
{
using Engine::Color;
using Engine::MeshCombiner;
using Pattern = Interfaces::CustomizationScriptableObject::SailPattern;
using Piece = Interfaces::CustomizationScriptableObject::EquipmentPiece;

constexpr float PI = std::numbers::pi_v<float>;
constexpr int HULL_STATIONS = 24;
constexpr int SAIL_ROWS = 8;
constexpr int SAIL_COLUMNS = 6;
// A filled sail's deepest belly as a share of its chord, and how far its head section turns off to
// leeward (radians) against its foot.
constexpr float SAIL_CAMBER = 0.15f;
constexpr float SAIL_TWIST = 0.44f;
// Where the topsides end and the underwater body begins, as a fraction of the way from the sheer round to
// the keel.
constexpr float WATERLINE_Q = 0.4f;

// Eased step from 0 at edge0 to 1 at edge1, flat at both ends so that the curves built from it
// join without a kink. A quarter of the way along it gives 0.156, halfway 0.5. The edges must
// differ, since their distance is the divisor.
float Smooth(float edge0, float edge1, float x)
{
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// The lines of one hull, in world units. The waterline is y = 0; the hull runs from its transom at
// -length / 2 to the top of its stem at +length / 2.
struct HullForm
{
    // HullMesh sets only the first four of these measures and the monohull the first five; what
    // they leave alone keeps the defaults given here, so changing a default reshapes those hulls.
    float m_Length = 4.0f;
    float m_HalfBeam = 0.6f;
    float m_Freeboard = 0.3f;
    float m_Draft = 0.18f;
    // How far forward the stem leans per unit of height above the waterline.
    float m_BowRake = 0.3f;
    // The waterline's half-beam short of the deck's (flared topsides), as a fraction.
    float m_Flare = 0.1f;
    // Exponents of the section: above 2 a full, firm bilge amidships, below 2 a V at the bow.
    float m_Fullness = 2.6f;
    float m_Entry = 1.5f;
    // Transom width as a fraction of the widest beam.
    float m_SternBeam = 0.82f;

    // Half the deck's width at station u, 0 at the transom and 1 at the stem. A quarter sine
    // widens it from the transom's share to the full beam at u = 0.42, where the second curve
    // takes over at the same value, 1.
    float HalfBeam(float u) const
    {
        if (u < 0.42f)
        {
            return m_HalfBeam * (m_SternBeam + (1.0f - m_SternBeam) * std::sin(u / 0.42f * PI * 0.5f));
        }
        const float q = (u - 0.42f) / 0.58f;
        // Falls to nothing at the stem: at u = 0.71, q is 0.5 and about 71% of the beam is left.
        // The floor at zero matters because Normal samples slightly past u = 1, where the width
        // would turn negative.
        return m_HalfBeam * std::max(0.0f, 1.0f - std::pow(q, 1.8f));
    }
    // The sheer dips a little aft of amidships and rises towards the bow.
    float Sheer(float u) const { return m_Freeboard * (0.96f + 0.3f * (u - 0.38f) * (u - 0.38f)); }
    // Depth of the keel line below the waterline: 30% of the draft at the transom, the full draft
    // from u = 0.25 to 0.55, then rising until it meets the waterline at u = 0.97.
    float Draft(float u) const
    {
        if (u < 0.25f)
        {
            return m_Draft * (0.3f + 0.7f * Smooth(0.0f, 0.25f, u));
        }
        return m_Draft * (1.0f - Smooth(0.55f, 0.97f, u));
    }
    // Lengthwise position of a skin point at height y. The lean fades in from u = 0.6, so the
    // stations aft of it stand upright and the transom is a flat plane at -length / 2.
    float StationX(float u, float y) const
    {
        const float start = -0.5f * m_Length;
        // The run is shortened by what the lean adds at the top of the stem, so that point lands
        // exactly on +length / 2. With the default measures the run is about 3.90 and the lean
        // adds 0.10, which makes up the length of 4.
        const float run = m_Length - m_BowRake * Sheer(1.0f);
        return start + u * run + m_BowRake * Smooth(0.6f, 1.0f, u) * y;
    }
    // A point of the hull's skin: q runs from the sheer (0) down the topsides, through the waterline at
    // WATERLINE_Q, round the bilge to the keel (1); side is -1 for port (-Z), +1 for starboard.
    glm::vec3 Point(float u, float q, float side) const
    {
        const float halfBeam = HalfBeam(u);
        const float waterline = halfBeam * (1.0f - m_Flare);
        float y = 0.0f;
        float z = 0.0f;
        if (q <= WATERLINE_Q)
        {
            // The square keeps the topsides near the deck's full width at first and draws them in
            // towards the waterline. At t = 1 this gives y = 0 and the waterline's width, the same
            // point from which the lower branch starts.
            const float t = q / WATERLINE_Q;
            y = Sheer(u) * (1.0f - t);
            z = halfBeam + (waterline - halfBeam) * t * t;
        }
        else
        {
            // Turns the rest of q into an angle from 0 at the waterline to a right angle at the
            // keel, for a superellipse with the waterline's half-beam and the draft as its
            // half-axes.
            const float a = (q - WATERLINE_Q) / (1.0f - WATERLINE_Q) * PI * 0.5f;
            // The section's exponent slides from m_Fullness, held up to u = 0.5, to m_Entry at the
            // stem. With the defaults, halfway round the bilge the width is about 0.77 of the
            // waterline's amidships but 0.63 at the bow.
            const float power = 2.0f / (m_Fullness + (m_Entry - m_Fullness) * Smooth(0.5f, 1.0f, u));
            // The cosine of a rounded right angle can come out a hair below zero, and a negative
            // base with a fractional power gives NaN; the clamp prevents that and closes the two
            // sides on the centreline.
            z = waterline * std::pow(std::max(std::cos(a), 0.0f), power);
            y = -Draft(u) * std::pow(std::max(std::sin(a), 0.0f), power);
        }
        return {StationX(u, y), y, z * side};
    }
    // A point of the deck, with across running from port (0) to starboard (1). The camber vanishes
    // at both edges, so these fall exactly on the skin's points at q = 0; on the centreline it
    // counts in full.
    glm::vec3 DeckPoint(float u, float across, float camber) const
    {
        const float z = (2.0f * across - 1.0f) * HalfBeam(u);
        const float s = Sheer(u);
        const float bulge = 1.0f - (2.0f * across - 1.0f) * (2.0f * across - 1.0f);
        return {StationX(u, s), s + camber * bulge, z};
    }
    // Outward normal of the skin, from its slopes.
    glm::vec3 Normal(float u, float q, float side) const
    {
        // Central differences over a small step either way. The point has to lie on smooth skin:
        // close to WATERLINE_Q the two samples would fall on different branches of Point and blend
        // their slopes.
        constexpr float STEP = 1e-3f;
        const glm::vec3 du = Point(u + STEP, q, side) - Point(u - STEP, q, side);
        const glm::vec3 dq = Point(u, q + STEP, side) - Point(u, q - STEP, side);
        // The slopes run forward and down on both sides, so their cross product points to port on
        // either one. Multiplying by -side leaves it for port and reverses it for starboard, which
        // makes both point outward.
        return glm::normalize(glm::cross(du, dq) * -side);
    }
};

struct HullColors
{
    Color m_Topsides;
    Color m_Accent;
    Color m_Boot;
    Color m_Bottom;
    Color m_Deck;
};

// The skin in bands of colour (sheer stripe, topsides, boot stripe over the waterline, antifouling from just
// above it down),
// each band its own rows of vertices so that the stripes keep crisp edges; then the deck and the transom.
void AddHull(MeshCombiner& mesh, const HullForm& form, glm::vec3 offset, const HullColors& colors)
{
    struct Band
    {
        float m_From, m_To;
        int m_Rows;
        Color m_Color;
    };
    const Band bands[] = {
        {0.0f, 0.05f, 1, colors.m_Accent},
        {0.05f, WATERLINE_Q - 0.1f, 3, colors.m_Topsides},
        {WATERLINE_Q - 0.1f, WATERLINE_Q - 0.05f, 1, colors.m_Boot},
        // The antifouling shows a little above the sea, so the waterline reads as the boat heaves.
        {WATERLINE_Q - 0.05f, WATERLINE_Q, 1, colors.m_Bottom},
        {WATERLINE_Q, 1.0f, 5, colors.m_Bottom},
    };
    for (const float side : {-1.0f, 1.0f})
    {
        for (const Band& band : bands)
        {
            mesh.AddSurface(
                HULL_STATIONS, band.m_Rows,
                [&](float u, float v)
                { return offset + form.Point(u, band.m_From + (band.m_To - band.m_From) * v, side); },
                [&](float, float) { return band.m_Color; }, -side);
        }
    }
    const float camber = form.m_HalfBeam * 0.08f;
    mesh.AddSurface(
        HULL_STATIONS, 6, [&](float u, float v) { return offset + form.DeckPoint(u, v, camber); },
        [&](float, float) { return colors.m_Deck; }, -1.0f);
    std::vector<glm::vec3> transom;
    constexpr int TRANSOM_STEPS = 8;
    for (const float side : {-1.0f, 1.0f})
    {
        for (int i = 0; i <= TRANSOM_STEPS; ++i)
        {
            const float q = static_cast<float>(side < 0.0f ? i : TRANSOM_STEPS - i) / TRANSOM_STEPS;
            transom.push_back(offset + form.Point(0.0f, q, side));
        }
    }
    for (int i = 1; i < TRANSOM_STEPS; ++i)
    {
        transom.push_back(offset +
                          form.DeckPoint(0.0f, 1.0f - static_cast<float>(i) / TRANSOM_STEPS, camber));
    }
    mesh.AddPolygon(transom, glm::vec3(-1.0f, 0.0f, 0.0f), colors.m_Topsides);
}

// A long hull window on both sides, laid just outside the skin.
void AddHullWindows(MeshCombiner& mesh, const HullForm& form, glm::vec3 offset, float fromU, float toU,
                    bool outerOnly, float outerSide)
{
    // Without this distance the glass would lie in the same surface as the topsides and flicker
    // against them. It grows with the hull, so small and large boats look alike.
    const float lift = form.m_Length * 0.002f;
    for (const float side : {-1.0f, 1.0f})
    {
        // A catamaran's hulls get windows only on the side facing away from the other hull. When
        // outerOnly is false, outerSide is not looked at.
        if (outerOnly && side != outerSide)
        {
            continue;
        }
        mesh.AddSurface(
            6, 1,
            [&](float u, float v)
            {
                const float hullU = fromU + (toU - fromU) * u;
                // Narrower at the ends, like a drawn-out teardrop.
                const float half = 0.035f * (0.4f + 0.6f * std::sin(u * PI));
                // The band is centred on q = 0.17 and reaches at most 0.035 either way, from 0.135
                // to 0.205. That keeps it within the topsides' colour band and away from the
                // stripes and the waterline.
                const float q = 0.17f + (2.0f * v - 1.0f) * half;
                return offset + form.Point(hullU, q, side) + form.Normal(hullU, q, side) * lift;
            },
            [](float, float) { return Interfaces::Style::GLASS; }, -side);
    }
}

// A point on a side of a prism (bottom a -> b, top d -> c above them) at (along, up) in 0..1.
glm::vec3 OnFace(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, float along, float up)
{
    // Goes along the bottom and the top edge by the same share, then between the two points. Sides
    // that lean or taper therefore carry windows whose edges follow their own.
    const glm::vec3 bottom = a + (b - a) * along;
    const glm::vec3 top = d + (c - d) * along;
    return bottom + (top - bottom) * up;
}

// A dark glass band on a prism's side, raised a hair off the face.
void AddWindow(MeshCombiner& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 outward,
               float from, float to, float low, float high, float lift)
{
    // The direction need only roughly match the face: it is brought to unit length here, so
    // callers can pass a plain slope, and lift stays a true distance. The corners must be given as
    // OnFace takes them, bottom edge first.
    const glm::vec3 normal = glm::normalize(outward);
    mesh.AddPolygon(
        {OnFace(a, b, c, d, from, low) + normal * lift, OnFace(a, b, c, d, to, low) + normal * lift,
         OnFace(a, b, c, d, to, high) + normal * lift, OnFace(a, b, c, d, from, high) + normal * lift},
        normal, Interfaces::Style::GLASS);
}

// A box of two horizontal rectangles: the bottom from x0 to x1 and +-halfWidth at y0, the top from x2 to x3
// and +-topHalfWidth at y1.
std::array<glm::vec3, 8> Frustum(float x0, float x1, float halfWidth, float y0, float x2, float x3,
                                 float topHalfWidth, float y1, float zCentre = 0.0f)
{
    // The order of the corners is a contract: 0 to 3 are the bottom (port aft, port fore,
    // starboard fore, starboard aft) and 4 to 7 the top in the same order. Callers pick faces by
    // index, such as 0, 1, 5, 4 for the port side and 1, 2, 6, 5 for the front.
    return {glm::vec3(x0, y0, zCentre - halfWidth),    glm::vec3(x1, y0, zCentre - halfWidth),
            glm::vec3(x1, y0, zCentre + halfWidth),    glm::vec3(x0, y0, zCentre + halfWidth),
            glm::vec3(x2, y1, zCentre - topHalfWidth), glm::vec3(x3, y1, zCentre - topHalfWidth),
            glm::vec3(x3, y1, zCentre + topHalfWidth), glm::vec3(x2, y1, zCentre + topHalfWidth)};
}

// A rod from `from` to `to` (mast, boom, beams).
void AddRod(MeshCombiner& mesh, glm::vec3 from, glm::vec3 to, float radius, Color color)
{
    // One cylinder made on first use and kept for every later rod; each call only stretches, turns
    // and moves it through its transform.
    static const std::shared_ptr<Engine::Mesh> rod = Engine::MeshBuilder::Cylinder(1.0f, 1.0f, 8);
    const glm::vec3 axis = to - from;
    const float length = glm::length(axis);
    // The two ends must differ, or this divides by zero and the rod's points become NaN.
    const glm::vec3 direction = axis / length;
    // Any axis not parallel to the rod will do to find a sideways direction. For an upright rod
    // such as the mast, the cross product with Y would be zero and could not be normalised, so X
    // takes its place.
    const glm::vec3 reference =
        std::abs(direction.y) < 0.9f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 side = glm::normalize(glm::cross(reference, direction));
    const glm::vec3 front = glm::cross(direction, side);
    glm::mat4 transform(1.0f);
    transform[0] = glm::vec4(side * radius, 0.0f);
    transform[1] = glm::vec4(direction * length, 0.0f);
    // With the minus sign the three axes form a right-handed set, as front is direction x side.
    // Without it the transform would mirror the cylinder and turn its faces inside out.
    transform[2] = glm::vec4(-front * radius, 0.0f);
    transform[3] = glm::vec4((from + to) * 0.5f, 1.0f);
    mesh.AddMesh(*rod, transform, color);
}

// The cloth of a sail: its colour, and a second colour laid on it in a pattern.
struct SailCloth
{
    Color m_Base;
    Color m_Second;
    Pattern m_Pattern = Pattern::Plain;
};

// A range of the sail's height in one colour, as AddHull's bands are ranges of the skin.
struct ClothBand
{
    float m_From, m_To;
    Color m_Color;
};

// The pattern as bands of height from the foot (0) to the head (1), each in one colour so that its edges
// stay crisp.
std::vector<ClothBand> ClothBands(const SailCloth& cloth)
{
    const Color b = cloth.m_Base;
    const Color s = cloth.m_Second;
    switch (cloth.m_Pattern)
    {
    case Pattern::Stripes:
        return {{0.0f, 0.28f, b}, {0.28f, 0.36f, s}, {0.36f, 0.5f, b}, {0.5f, 0.58f, s}, {0.58f, 1.0f, b}};
    case Pattern::Head:
        return {{0.0f, 0.7f, b}, {0.7f, 1.0f, s}};
    case Pattern::Foot:
        return {{0.0f, 0.3f, s}, {0.3f, 1.0f, b}};
    case Pattern::Plain:
    // The diagonal cannot be cut into bands of height, so it gets one band of the base colour here
    // and AddSail chooses the second colour point by point.
    case Pattern::Diagonal:
        break;
    }
    return {{0.0f, 1.0f, b}};
}

// A sail from its head, tack and clew, cut with a belly: deepest a little aft of the luff and fuller
// low down, bellied out `belly` times its depth to the side its clew is sheeted to (+Z when it lies on
// the centreline; 0 lies flat, -1 bellies to the other side). A filled sail twists too: its leech falls
// off to leeward the higher it goes, so from astern the cloth shows its curve rather than its edge.
void AddSail(MeshCombiner& mesh, glm::vec3 head, glm::vec3 tack, glm::vec3 clew, const SailCloth& cloth,
             float belly = 1.0f)
{
    glm::vec3 normal = glm::cross(tack - head, clew - head);
    if (glm::length(normal) < 1e-6f)
    {
        return;
    }
    normal = glm::normalize(normal);
    if (normal.z < 0.0f)
    {
        normal = -normal;
    }
    const auto point = [&](float chord, float height)
    {
        const glm::vec3 luff = tack + (head - tack) * height;
        const glm::vec3 leech = clew + (head - clew) * height;
        const float section = glm::length(leech - luff);
        const float depth = SAIL_CAMBER * section * std::sin(std::pow(chord, 0.8f) * PI) *
                            (0.55f + 0.45f * std::sin(std::min(height * 1.6f, 1.0f) * PI * 0.5f));
        const float twist = chord * section * std::sin(SAIL_TWIST * height);
        return luff + (leech - luff) * chord + normal * (depth + twist) * belly;
    };
    for (const ClothBand& band : ClothBands(cloth))
    {
        const int rows = std::max(1, static_cast<int>(std::lround(SAIL_ROWS * (band.m_To - band.m_From))));
        const auto height = [&](float v)
        {
            return band.m_From + (band.m_To - band.m_From) * v;
        };
        mesh.AddSurface(
            SAIL_COLUMNS, rows, [&](float chord, float v) { return point(chord, height(v)); },
            [&](float chord, float v)
            {
                // A diagonal sweep from the clew up to the luff.
                const bool second = cloth.m_Pattern == Pattern::Diagonal && chord + 0.8f * height(v) > 0.95f;
                return second ? cloth.m_Second : band.m_Color;
            });
    }
}

// What the deck pieces stand on: heights and stations of the hull they are fitted to.
struct DeckPlan
{
    // The defaults only make a plausible boat; both builders set the fields from the hull they
    // have just made. The exception is m_RoofY, which the monohull leaves at zero.
    float m_Length = 4.0f;
    float m_Deck = 0.3f;
    float m_SternX = -2.0f;
    float m_SternHalfBeam = 0.5f;
    float m_CockpitFore = -0.5f;
    float m_CanopyY = 0.8f;
    float m_MastX = 0.0f;
    float m_MastBase = 0.5f;
    float m_MastHeight = 3.0f;
    float m_ForeDeckX = 1.0f;
    float m_ForeDeckY = 0.3f;
    float m_ForeDeckHalf = 0.3f;
    // Catamarans carry the panels on their hardtop rather than on an arch.
    float m_RoofY = 0.0f;
};

// The mesh is scaled first, then turned about the vertical, then moved. The scale thus works along
// the mesh's own axes and the position is not affected by either.
glm::mat4 Placed(glm::vec3 position, float yawDegrees, glm::vec3 scale = glm::vec3(1.0f))
{
    glm::mat4 transform = glm::translate(glm::mat4(1.0f), position);
    transform = glm::rotate(transform, glm::radians(yawDegrees), glm::vec3(0.0f, 1.0f, 0.0f));
    return glm::scale(transform, scale);
}

// A flat board of `size` (length along X, thickness, width along Z) centred at `centre`.
void AddBoard(MeshCombiner& mesh, glm::vec3 centre, glm::vec3 size, Color side, Color top)
{
    const glm::vec3 h = size * 0.5f;
    mesh.AddPrism(Frustum(centre.x - h.x, centre.x + h.x, h.z, centre.y - h.y, centre.x - h.x, centre.x + h.x,
                          h.z, centre.y + h.y, centre.z),
                  side, top);
}

// Adds one deck piece to the body. Nearly all sizes are fractions of the boat's length or of the
// stern's half-beam, so a piece keeps its proportions on boats of every size. Pieces are placed
// without regard to each other, and each has its own spot.
void AddPiece(MeshCombiner& body, const DeckPlan& plan, Piece piece, Color color)
{
    const float l = plan.m_Length;
    switch (piece)
    {
    case Piece::Bimini:
    {
        // The canopy's top is a little smaller than its underside all round, which bevels the
        // edge. Only the aft end gets posts.
        const float aft = plan.m_SternX + l * 0.05f;
        const float fore = plan.m_CockpitFore;
        body.AddPrism(Frustum(aft, fore, plan.m_SternHalfBeam * 0.9f, plan.m_CanopyY, aft + l * 0.01f,
                              fore - l * 0.01f, plan.m_SternHalfBeam * 0.82f, plan.m_CanopyY + l * 0.012f),
                      color, color);
        for (const float side : {-1.0f, 1.0f})
        {
            AddRod(body, glm::vec3(aft + l * 0.01f, plan.m_Deck, side * plan.m_SternHalfBeam * 0.85f),
                   glm::vec3(aft + l * 0.01f, plan.m_CanopyY, side * plan.m_SternHalfBeam * 0.85f),
                   l * 0.003f, Interfaces::Style::METAL);
        }
        break;
    }
    case Piece::SolarPanels:
    {
        const float x = plan.m_SternX + l * 0.03f;
        float y = plan.m_RoofY;
        // No roof height means there is no hardtop to lie on, so the panels go on two posts, 3% of
        // the length above the canopy's height to stay clear of a bimini.
        if (y <= 0.0f)
        {
            y = plan.m_CanopyY + l * 0.03f;
            for (const float side : {-1.0f, 1.0f})
            {
                AddRod(body, glm::vec3(x, plan.m_Deck, side * plan.m_SternHalfBeam * 0.8f),
                       glm::vec3(x, y, side * plan.m_SternHalfBeam * 0.8f), l * 0.005f,
                       Interfaces::Style::METAL);
            }
        }
        for (const float side : {-1.0f, 1.0f})
        {
            // Each panel is 0.78 of the half-beam wide around 0.42, so it spans from 0.03 to 0.81
            // and leaves a narrow gap on the centreline. Its centre is raised by more than half
            // its thickness, to lie just above the roof or the post tops.
            AddBoard(body, glm::vec3(x + l * 0.02f, y + l * 0.006f, side * plan.m_SternHalfBeam * 0.42f),
                     glm::vec3(l * 0.09f, l * 0.006f, plan.m_SternHalfBeam * 0.78f), Interfaces::Style::METAL,
                     color);
        }
        break;
    }
    case Piece::Dinghy:
    {
        // Hung athwartships on davits off the stern.
        const float x = plan.m_SternX - l * 0.05f;
        const float y = plan.m_Deck + l * 0.02f;
        // Limited by the stern's width and by the boat's length. On the monohull the first is
        // smaller, about 0.23 of the length; on the catamaran the wide stern would allow 0.41, so
        // the cap of 0.3 holds.
        const float length = std::min(plan.m_SternHalfBeam * 1.7f, l * 0.3f);
        const auto dinghy = BoatModelBuilder::HullMesh(length, length * 0.42f, length * 0.22f, color);
        // HullMesh lays its hull along X, so a quarter turn puts it across the stern. Its origin
        // is at the height of the rim amidships, which makes y the height of the rim and not of
        // the bottom.
        body.AddMesh(*dinghy, Placed(glm::vec3(x, y, 0.0f), 90.0f), color);
        for (const float side : {-1.0f, 1.0f})
        {
            const float z = side * length * 0.35f;
            AddRod(body, glm::vec3(plan.m_SternX + l * 0.01f, plan.m_Deck, z), glm::vec3(x, y + l * 0.06f, z),
                   l * 0.004f, Interfaces::Style::METAL);
        }
        break;
    }
    case Piece::WindGenerator:
    {
        // On the port quarter, while the ensign's staff stands to starboard, so the two can be
        // carried together.
        const glm::vec3 foot(plan.m_SternX + l * 0.03f, plan.m_Deck, -plan.m_SternHalfBeam * 0.85f);
        const glm::vec3 hub = foot + glm::vec3(0.0f, l * 0.26f, 0.0f);
        AddRod(body, foot, hub, l * 0.005f, Interfaces::Style::METAL);
        for (int blade = 0; blade < 3; ++blade)
        {
            // The first blade points straight up and the others follow at 120 degree steps. The
            // tips differ from the hub only in Y and Z, so the rotor faces along the boat.
            const float angle = glm::radians(90.0f + 120.0f * static_cast<float>(blade));
            const glm::vec3 tip = hub + glm::vec3(0.0f, std::sin(angle), std::cos(angle)) * (l * 0.06f);
            AddRod(body, hub, tip, l * 0.004f, color);
        }
        static const std::shared_ptr<Engine::Mesh> sphere = Engine::MeshBuilder::Sphere(1.0f, 8, 5);
        body.AddMesh(*sphere, Placed(hub, 0.0f, glm::vec3(l * 0.012f)), color);
        break;
    }
    case Piece::Radar:
    {
        static const std::shared_ptr<Engine::Mesh> sphere = Engine::MeshBuilder::Sphere(1.0f, 10, 5);
        // Just ahead of the mast at 42% of its height, a little above the lower spreaders at 38%.
        // The rod added below runs from the mast's axis to the dome's centre, so the dome does not
        // float.
        const glm::vec3 dome(plan.m_MastX + l * 0.03f, plan.m_MastBase + plan.m_MastHeight * 0.42f, 0.0f);
        body.AddMesh(*sphere, Placed(dome, 0.0f, glm::vec3(l * 0.03f, l * 0.014f, l * 0.03f)), color);
        AddRod(body, dome - glm::vec3(l * 0.03f, 0.0f, 0.0f), dome, l * 0.003f, Interfaces::Style::METAL);
        break;
    }
    case Piece::Kayak:
    {
        // The kayak lies on the starboard half of the foredeck and the paddleboard on the port
        // half, at the same distance from the centreline, which leaves room for both.
        const auto kayak = BoatModelBuilder::HullMesh(l * 0.26f, l * 0.045f, l * 0.03f, color);
        body.AddMesh(
            *kayak,
            Placed(glm::vec3(plan.m_ForeDeckX, plan.m_ForeDeckY + l * 0.012f, plan.m_ForeDeckHalf * 0.55f),
                   0.0f),
            color);
        break;
    }
    case Piece::Paddleboard:
        AddBoard(body,
                 glm::vec3(plan.m_ForeDeckX, plan.m_ForeDeckY + l * 0.006f, -plan.m_ForeDeckHalf * 0.55f),
                 glm::vec3(l * 0.24f, l * 0.008f, l * 0.05f), color, color);
        break;
    case Piece::Ensign:
    {
        const glm::vec3 foot(plan.m_SternX + l * 0.01f, plan.m_Deck, plan.m_SternHalfBeam * 0.5f);
        const glm::vec3 top = foot + glm::vec3(-l * 0.02f, l * 0.16f, 0.0f);
        AddRod(body, foot, top, l * 0.003f, Interfaces::Style::METAL);
        // The flag is centred half its own length aft of the staff's top and about half its height
        // below it. Its forward edge thus meets the staff and its upper edge ends just under the
        // tip.
        AddBoard(body, top + glm::vec3(-l * 0.045f, -l * 0.028f, 0.0f),
                 glm::vec3(l * 0.09f, l * 0.055f, l * 0.004f), color, color);
        break;
    }
    case Piece::None:
        break;
    }
}

void AddEquipment(MeshCombiner& body, const DeckPlan& plan, const BoatLooks& looks)
{
    for (const auto& look : looks.m_Equipment)
    {
        AddPiece(body, plan, look.m_Piece, look.m_Color);
    }
}

// The pattern and the second colour reach the sail only through here, as the palette holds a
// single sail colour. With no sail look applied, both colours are the palette's and the cloth is
// plain.
SailCloth ClothOf(const BoatModelBuilder::Palette& palette, const BoatLooks& looks)
{
    if (looks.m_Sail)
    {
        return {looks.m_Sail->m_Color, looks.m_Sail->m_SecondColor, looks.m_Sail->m_Pattern};
    }
    return {palette.m_Sail, palette.m_Sail, Pattern::Plain};
}

// Double-sided is for the sails: each is a single sheet that has to be seen from both sides,
// whereas the body's shapes show only their outside.
std::shared_ptr<Engine::Material> PartMaterial(bool doubleSided)
{
    auto material = Engine::Material::Create(Engine::ShaderType::Lit);
    // The colour lives in the vertices; the hull's curves are lit smoothly rather than in facets.
    material->SetColor(Engine::Material::BASE_COLOR, Color{1.0f, 1.0f, 1.0f, 1.0f});
    material->SetFloat("_FlatShading", 0.0f);
    material->SetDoubleSided(doubleSided);
    return material;
}

// Turns a combiner into a child of the model, in the model's own scene. The mesh is built at this
// moment, so all geometry must be in the combiner before the call.
void AddPart(Engine::GameObject& parent, const char* name, const MeshCombiner& mesh, bool doubleSided)
{
    Engine::GameObject& part = parent.GetScene().CreateGameObject(name, &parent);
    part.AddComponent<Engine::MeshRenderer>(mesh.Build(), PartMaterial(doubleSided));
}

// The stripe colour serves both the sheer stripe and the boot stripe. The underwater colour is
// fixed, so neither brand nor look changes it.
HullColors ColorsOf(const BoatModelBuilder::Palette& palette)
{
    return {palette.m_Hull, palette.m_Stripe, palette.m_Stripe, Interfaces::Style::ANTIFOULING,
            palette.m_Deck};
}

// A sail that turns about the vertical through `pivot`: a node whose local z is the mast's direction
// (the voyage turns it about that axis), holding the cloth, flat with a belly to either side as its two
// shapes ("BellyLeft" towards -Z, "BellyRight" towards +Z, set in full: the hangar's look), and the
// furled roll of the sail along `furlFrom` to `furlTo`.
Engine::GameObject& AddTurningSail(Engine::GameObject& model, const char* name, glm::vec3 pivot,
                                   glm::vec3 head, glm::vec3 tack, glm::vec3 clew, glm::vec3 furlFrom,
                                   glm::vec3 furlTo, float furlRadius, const SailCloth& sailCloth)
{
    Engine::Scene& scene = model.GetScene();
    Engine::GameObject& node = scene.CreateGameObject(name, &model);
    node.GetTransform().m_LocalPosition = pivot;
    const glm::quat upright = glm::angleAxis(glm::radians(-90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    node.GetTransform().m_LocalRotation = upright;

    const auto build = [&](float belly)
    {
        MeshCombiner combiner;
        AddSail(combiner, head - pivot, tack - pivot, clew - pivot, sailCloth, belly);
        return combiner.Build();
    };
    std::shared_ptr<Engine::Mesh> cloth = build(0.0f);
    for (const auto& [shapeName, belly] : {std::pair{"BellyLeft", -1.0f}, std::pair{"BellyRight", 1.0f}})
    {
        const auto shaped = build(belly);
        Engine::BlendShape shape;
        shape.m_Name = shapeName;
        for (std::size_t i = 0; i < cloth->GetVertexCount(); ++i)
        {
            shape.m_DeltaPositions.push_back(shaped->GetVertices()[i] - cloth->GetVertices()[i]);
            shape.m_DeltaNormals.push_back(shaped->GetNormals()[i] - cloth->GetNormals()[i]);
        }
        cloth->AddBlendShape(std::move(shape));
    }
    Engine::GameObject& clothNode = scene.CreateGameObject(std::string(name) + "Cloth", &node);
    clothNode.GetTransform().m_LocalRotation = glm::inverse(upright);
    auto& renderer = clothNode.AddComponent<Engine::MeshRenderer>(cloth, PartMaterial(true));
    renderer.SetBlendShapeWeight(1, 100.0f);

    // The furled roll: a slim cylinder whose local z runs along the stay, so the sail setting thins it
    // without shortening it.
    MeshCombiner roll;
    AddRod(roll, glm::vec3(0.0f, 0.0f, -0.5f), glm::vec3(0.0f, 0.0f, 0.5f), furlRadius, sailCloth.m_Base);
    Engine::GameObject& furled = scene.CreateGameObject(std::string(name) + "Furled", &node);
    const glm::vec3 along = furlTo - furlFrom;
    const glm::vec3 localAlong = glm::inverse(upright) * along;
    furled.GetTransform().m_LocalPosition = glm::inverse(upright) * ((furlFrom + furlTo) * 0.5f - pivot);
    furled.GetTransform().m_LocalRotation =
        glm::quat(glm::vec3(0.0f, 0.0f, 1.0f), glm::normalize(localAlong));
    furled.GetTransform().m_LocalScale = glm::vec3(0.0f, 0.0f, glm::length(along));
    furled.AddComponent<Engine::MeshRenderer>(roll.Build(), PartMaterial(false));
    furled.SetActive(false);
    return node;
}

// The rig: a metal mast with spreaders, a boom, a main and a jib. The sails (and the boom with the main)
// turn on their own nodes, "MainSail" and "FrontSail".
void AddRig(Engine::GameObject& model, MeshCombiner& body, float length, float mastX, float mastBase,
            float mastHeight, float boomHeight, float boomLength, glm::vec3 jibTack, float jibClewHeight,
            const SailCloth& sailColor)
{
    const float top = mastBase + mastHeight;
    AddRod(body, glm::vec3(mastX, mastBase, 0.0f), glm::vec3(mastX, top, 0.0f), length * 0.011f,
           Interfaces::Style::METAL);
    for (const float at : {0.38f, 0.66f})
    {
        const float y = mastBase + mastHeight * at;
        const float reach = length * (0.085f - 0.03f * at);
        AddRod(body, glm::vec3(mastX, y, -reach), glm::vec3(mastX, y, reach), length * 0.004f,
               Interfaces::Style::METAL);
    }
    const glm::vec3 gooseneck(mastX, boomHeight, 0.0f);
    const glm::vec3 boomEnd = gooseneck + glm::vec3(-boomLength, 0.0f, 0.0f);
    const float lift = length * 0.012f;
    const glm::vec3 mainHead(mastX - length * 0.006f, top - length * 0.02f, 0.0f);
    Engine::GameObject& main = AddTurningSail(
        model, "MainSail", gooseneck, mainHead, glm::vec3(mastX - length * 0.012f, boomHeight + lift, 0.0f),
        gooseneck + (boomEnd - gooseneck) * 0.96f + glm::vec3(0.0f, lift, 0.0f),
        glm::vec3(mastX - length * 0.014f, boomHeight + lift, 0.0f), mainHead, length * 0.014f, sailColor);
    MeshCombiner boom;
    AddRod(boom, glm::vec3(0.0f), boomEnd - gooseneck, length * 0.014f, Interfaces::Style::METAL);
    Engine::GameObject& boomNode = model.GetScene().CreateGameObject("Boom", &main);
    boomNode.GetTransform().m_LocalRotation = glm::inverse(main.GetTransform().m_LocalRotation);
    boomNode.AddComponent<Engine::MeshRenderer>(boom.Build(), PartMaterial(false));

    const glm::vec3 jibHead(mastX + length * 0.012f, mastBase + mastHeight * 0.84f, 0.0f);
    const glm::vec3 jibClew(mastX - length * 0.03f, jibClewHeight, 0.0f);
    AddTurningSail(model, "FrontSail", jibTack, jibHead, jibTack, jibClew, jibTack, jibHead, length * 0.012f,
                   sailColor);
    // The forestay, from the jib's head down to its tack.
    AddRod(body, jibHead, jibTack, length * 0.003f, Interfaces::Style::METAL);
}

void BuildMonohull(Engine::GameObject& model, float length, int sizeFeet,
                   const BoatModelBuilder::Palette& palette, const BoatLooks& looks)
{
    HullForm form;
    form.m_Length = length;
    form.m_HalfBeam = length * 0.16f;
    form.m_Freeboard = length * 0.088f;
    form.m_Draft = length * 0.045f;
    form.m_BowRake = 0.35f;
    MeshCombiner body;
    AddHull(body, form, glm::vec3(0.0f), ColorsOf(palette));
    AddHullWindows(body, form, glm::vec3(0.0f), 0.5f, sizeFeet >= 42 ? 0.74f : 0.68f, false, 0.0f);

    // Keel fin with its bulb, and the rudder: under the water, but the model should be whole.
    const float keelRoot = -form.m_Draft * 0.8f;
    const float keelTip = -length * 0.19f;
    body.AddPrism(Frustum(-length * 0.03f, length * 0.06f, length * 0.007f, keelTip, -length * 0.05f,
                          length * 0.11f, length * 0.011f, keelRoot),
                  Interfaces::Style::FOIL, Interfaces::Style::FOIL);
    static const std::shared_ptr<Engine::Mesh> bulb = Engine::MeshBuilder::Sphere(1.0f, 10, 6);
    body.AddMesh(*bulb,
                 glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(length * 0.0f, keelTip, 0.0f)),
                            glm::vec3(length * 0.11f, length * 0.025f, length * 0.03f)),
                 Interfaces::Style::FOIL);
    body.AddPrism(Frustum(-length * 0.43f, -length * 0.385f, length * 0.004f, -length * 0.12f,
                          -length * 0.44f, -length * 0.37f, length * 0.006f, -form.m_Draft * 0.2f),
                  Interfaces::Style::FOIL, Interfaces::Style::FOIL);

    // The coachroof: raked front, sides leaning in, a long window band down each side and across the front.
    const float deck = form.Sheer(0.5f) + form.m_HalfBeam * 0.06f;
    const float half = form.m_HalfBeam * 0.56f;
    const float height = form.m_Freeboard * (sizeFeet >= 42 ? 0.62f : 0.56f);
    const float aft = -length * 0.12f;
    const float fore = length * (sizeFeet >= 42 ? 0.22f : 0.19f);
    const auto cabin = Frustum(aft, fore, half, deck - form.m_Freeboard * 0.1f, aft + length * 0.015f,
                               fore - length * 0.07f, half * 0.84f, deck + height);
    const Color roof = Color::Lerp(palette.m_Hull, palette.m_Deck, 0.25f);
    body.AddPrism(cabin, palette.m_Hull, roof);
    const float lift = length * 0.002f;
    AddWindow(body, cabin[0], cabin[1], cabin[5], cabin[4], glm::vec3(0.0f, 0.3f, -1.0f), 0.12f, 0.86f, 0.45f,
              0.78f, lift);
    AddWindow(body, cabin[3], cabin[2], cabin[6], cabin[7], glm::vec3(0.0f, 0.3f, 1.0f), 0.12f, 0.86f, 0.45f,
              0.78f, lift);
    AddWindow(body, cabin[1], cabin[2], cabin[6], cabin[5], glm::vec3(1.0f, 1.6f, 0.0f), 0.12f, 0.88f, 0.3f,
              0.75f, lift);
    // A low sprayhood over the companionway, in the stripe's colour.
    body.AddPrism(Frustum(aft - length * 0.06f, aft + length * 0.01f, half * 0.7f, deck + height * 0.95f,
                          aft - length * 0.06f, aft - length * 0.02f, half * 0.62f, deck + height * 1.55f),
                  palette.m_Stripe, palette.m_Stripe);

    const float mastX = length * 0.06f;
    const float mastBase = deck + height;
    const float mastHeight = 2.4f + 0.36f * length;
    const float boomHeight = mastBase + length * 0.075f;
    const float bowX = form.StationX(1.0f, form.Sheer(1.0f));
    AddRig(model, body, length, mastX, mastBase, mastHeight, boomHeight, length * 0.42f,
           glm::vec3(bowX - length * 0.02f, form.Sheer(1.0f) + length * 0.015f, 0.0f), deck + length * 0.05f,
           ClothOf(palette, looks));
    DeckPlan plan;
    plan.m_Length = length;
    plan.m_Deck = form.Sheer(0.1f);
    plan.m_SternX = form.StationX(0.0f, form.Sheer(0.0f));
    plan.m_SternHalfBeam = form.HalfBeam(0.05f);
    plan.m_CockpitFore = aft - length * 0.07f;
    plan.m_CanopyY = deck + height * 1.75f;
    plan.m_MastX = mastX;
    plan.m_MastBase = mastBase;
    plan.m_MastHeight = mastHeight;
    plan.m_ForeDeckX = length * 0.3f;
    plan.m_ForeDeckY = form.Sheer(0.78f);
    plan.m_ForeDeckHalf = form.HalfBeam(0.78f);
    AddEquipment(body, plan, looks);
    AddPart(model, "Body", body, false);
}

void BuildCatamaran(Engine::GameObject& model, float length, int sizeFeet,
                    const BoatModelBuilder::Palette& palette, const BoatLooks& looks)
{
    HullForm form;
    form.m_Length = length;
    form.m_HalfBeam = length * 0.052f;
    form.m_Freeboard = length * 0.09f;
    form.m_Draft = length * 0.035f;
    form.m_BowRake = 0.12f;
    form.m_Flare = 0.06f;
    form.m_Fullness = 2.2f;
    form.m_Entry = 1.4f;
    form.m_SternBeam = 0.8f;
    const float spacing = length * 0.24f;
    MeshCombiner body;
    const HullColors colors = ColorsOf(palette);
    for (const float side : {-1.0f, 1.0f})
    {
        const glm::vec3 offset(0.0f, 0.0f, side * spacing);
        AddHull(body, form, offset, colors);
        AddHullWindows(body, form, offset, 0.36f, sizeFeet >= 50 ? 0.7f : 0.62f, true, side);
    }

    // Bridge deck between the hulls, its cockpit floor running aft to the sterns.
    const float deck = form.Sheer(0.45f);
    const float underside = deck - length * 0.05f;
    body.AddPrism(Frustum(-length * 0.42f, length * 0.17f, spacing, underside, -length * 0.42f,
                          length * 0.17f, spacing, deck + length * 0.004f),
                  palette.m_Hull, palette.m_Deck);

    // The saloon, nearly the full width, its raked front and sides wrapped in glass.
    const float saloonHalf = spacing + form.m_HalfBeam * 0.25f;
    const float saloonTop = deck + length * 0.075f;
    const float fore = length * 0.15f;
    const float aft = -length * 0.17f;
    const auto saloon = Frustum(aft, fore, saloonHalf, deck, aft, fore - length * 0.06f,
                                saloonHalf - length * 0.012f, saloonTop);
    body.AddPrism(saloon, palette.m_Hull, palette.m_Hull);
    const float lift = length * 0.002f;
    AddWindow(body, saloon[0], saloon[1], saloon[5], saloon[4], glm::vec3(0.0f, 0.15f, -1.0f), 0.06f, 0.94f,
              0.32f, 0.82f, lift);
    AddWindow(body, saloon[3], saloon[2], saloon[6], saloon[7], glm::vec3(0.0f, 0.15f, 1.0f), 0.06f, 0.94f,
              0.32f, 0.82f, lift);
    AddWindow(body, saloon[1], saloon[2], saloon[6], saloon[5], glm::vec3(1.0f, 1.3f, 0.0f), 0.05f, 0.95f,
              0.25f, 0.85f, lift);
    // The hardtop reaches aft over the cockpit on two slim posts.
    const float roof = length * 0.012f;
    const float hardtopAft = -length * 0.36f;
    body.AddPrism(Frustum(hardtopAft, fore - length * 0.055f, saloonHalf - length * 0.008f, saloonTop,
                          hardtopAft, fore - length * 0.06f, saloonHalf - length * 0.01f, saloonTop + roof),
                  palette.m_Hull, Color::Lerp(palette.m_Hull, palette.m_Deck, 0.2f));
    for (const float side : {-1.0f, 1.0f})
    {
        const float z = side * (saloonHalf - length * 0.03f);
        AddRod(body, glm::vec3(hardtopAft + length * 0.02f, deck, z),
               glm::vec3(hardtopAft + length * 0.02f, saloonTop, z), length * 0.005f, palette.m_Hull);
    }
    float boomBase = saloonTop + roof;
    if (sizeFeet >= 50)
    {
        // Big cats carry a flybridge helm on the hardtop, behind a low windscreen.
        const auto fly =
            Frustum(-length * 0.33f, -length * 0.16f, length * 0.1f, saloonTop + roof, -length * 0.33f,
                    -length * 0.18f, length * 0.095f, saloonTop + roof + length * 0.035f, -spacing * 0.35f);
        body.AddPrism(fly, palette.m_Hull, palette.m_Deck);
        AddWindow(body, fly[1], fly[2], fly[6], fly[5], glm::vec3(1.0f, 0.6f, 0.0f), 0.08f, 0.92f, 0.35f,
                  0.9f, lift);
        boomBase += length * 0.035f;
    }

    // Trampoline between the bows and the beam that carries the forestay.
    const float netHeight = form.Sheer(0.6f) - length * 0.004f;
    const float netFore = length * 0.39f;
    const float netHalf = spacing - form.m_HalfBeam * 0.9f;
    body.AddPolygon({glm::vec3(length * 0.17f, netHeight, -netHalf), glm::vec3(netFore, netHeight, -netHalf),
                     glm::vec3(netFore, netHeight, netHalf), glm::vec3(length * 0.17f, netHeight, netHalf)},
                    glm::vec3(0.0f, 1.0f, 0.0f), Interfaces::Style::NET);
    const float beamHeight = form.Sheer(0.8f) - length * 0.01f;
    AddRod(body, glm::vec3(netFore, beamHeight, -spacing), glm::vec3(netFore, beamHeight, spacing),
           length * 0.01f, palette.m_Hull);

    const float mastX = length * 0.1f;
    const float mastBase = saloonTop + roof;
    const float mastHeight = 2.3f + 0.32f * length;
    AddRig(model, body, length, mastX, mastBase, mastHeight, boomBase + length * 0.05f, length * 0.42f,
           glm::vec3(netFore, beamHeight + length * 0.01f, 0.0f), saloonTop + length * 0.02f,
           ClothOf(palette, looks));
    DeckPlan plan;
    plan.m_Length = length;
    plan.m_Deck = deck;
    plan.m_SternX = -length * 0.42f;
    plan.m_SternHalfBeam = spacing;
    plan.m_CockpitFore = hardtopAft;
    plan.m_CanopyY = saloonTop + roof * 0.5f;
    plan.m_RoofY = saloonTop + roof;
    plan.m_MastX = mastX;
    plan.m_MastBase = mastBase;
    plan.m_MastHeight = mastHeight;
    plan.m_ForeDeckX = length * 0.29f;
    plan.m_ForeDeckY = netHeight;
    plan.m_ForeDeckHalf = netHalf;
    AddEquipment(body, plan, looks);
    AddPart(model, "Body", body, false);
}
} // namespace

BoatModelBuilder::Palette BoatModelBuilder::BrandPalette(Data::BoatBrand brand)
{
    const Color white = Interfaces::Style::HULL_WHITE;
    const Color sail = Interfaces::Style::SAILCLOTH;
    switch (brand)
    {
    case Data::BoatBrand::Outremer:
        return {white, Interfaces::Style::STRIPE_NAVY, Interfaces::Style::TEAK, sail};
    case Data::BoatBrand::Leopard:
        return {Interfaces::Style::HULL_IVORY, Interfaces::Style::STRIPE_GRAPHITE,
                Interfaces::Style::TEAK_GOLDEN, sail};
    case Data::BoatBrand::Lagoon:
        return {white, Interfaces::Style::STRIPE_SEA, Interfaces::Style::TEAK_HONEY, sail};
    case Data::BoatBrand::FontainePajot:
        return {Interfaces::Style::HULL_CREAM, Interfaces::Style::STRIPE_CORAL, Interfaces::Style::TEAK_WHEAT,
                sail};
    case Data::BoatBrand::Bali:
        return {white, Interfaces::Style::STRIPE_LAGOON, Interfaces::Style::TEAK_OAT, sail};
    case Data::BoatBrand::Catana:
        return {Interfaces::Style::HULL_PEARL, Interfaces::Style::STRIPE_BURGUNDY,
                Interfaces::Style::TEAK_AGED, sail};
    case Data::BoatBrand::Excess:
        return {Interfaces::Style::HULL_CHARCOAL, Interfaces::Style::STRIPE_GOLD,
                Interfaces::Style::TEAK_SAND, sail};
    case Data::BoatBrand::Catathai40:
        return {Interfaces::Style::HULL_SAND, Interfaces::Style::STRIPE_PINE, Interfaces::Style::TEAK_DARK,
                sail};
    }
    return {white, Interfaces::Style::STRIPE_NAVY, Interfaces::Style::TEAK, sail};
}

// One unit for ten feet: 42 feet become 4.2 units. Sizes under 20 feet are drawn as 2 units and
// sizes over 90 as 9, so that an odd size cannot give a vanishing or giant model.
float BoatModelBuilder::ModelLength(int sizeFeet)
{
    return std::clamp(static_cast<float>(sizeFeet), 20.0f, 90.0f) * 0.1f;
}

// A bare hull in one colour, also used for the dinghy and the kayak. The depth is shared out as
// 60% freeboard and 40% draft, and beam is the full width, unlike the half-beam the form works
// with.
std::shared_ptr<Engine::Mesh> BoatModelBuilder::HullMesh(float length, float beam, float depth, Color color)
{
    HullForm form;
    form.m_Length = length;
    form.m_HalfBeam = beam * 0.5f;
    form.m_Freeboard = depth * 0.6f;
    form.m_Draft = depth * 0.4f;
    MeshCombiner mesh;
    // Lowers the hull by its sheer amidships, so the origin lies level with the rim there and the
    // hull hangs below it.
    AddHull(mesh, form, glm::vec3(0.0f, -form.Sheer(0.5f), 0.0f), {color, color, color, color, color});
    return mesh.Build();
}

// The corners are head, tack and clew in that order, as AddSail takes them. If they lie on one
// line, nothing is added before the mesh is built.
std::shared_ptr<Engine::Mesh> BoatModelBuilder::SailMesh(glm::vec3 a, glm::vec3 b, glm::vec3 c, Color color)
{
    MeshCombiner mesh;
    AddSail(mesh, a, b, c, SailCloth{color, color, Pattern::Plain});
    return mesh.Build();
}

// Works on its own copy of the palette. A hull look replaces the hull and stripe colours and
// leaves the brand's deck; a sail look gives only its main colour here, while ClothOf reads the
// rest from the looks.
BoatModelBuilder::Palette BoatModelBuilder::Dressed(Palette palette, const BoatLooks& looks)
{
    if (looks.m_Hull)
    {
        palette.m_Hull = looks.m_Hull->m_Color;
        palette.m_Stripe = looks.m_Hull->m_SecondColor;
    }
    if (looks.m_Sail)
    {
        palette.m_Sail = looks.m_Sail->m_Color;
    }
    return palette;
}

// The looks are read from the save on each call, so a boat built after a change wears the new
// ones, while models already built stay as they are.
void BoatModelBuilder::Build(Engine::GameObject& model, const BoatScriptableObject& boat)
{
    Build(model, boat, BoatLooks::FromSave());
}

void BoatModelBuilder::Build(Engine::GameObject& model, const BoatScriptableObject& boat,
                             const BoatLooks& looks)
{
    Build(model, boat._BoatType(), boat._Size(), boat._BoatBrand(), looks);
}

// Empty looks, not the saved ones: a boat built through this overload wears its brand's own
// colours and no deck pieces, whatever the player has applied.
void BoatModelBuilder::Build(Engine::GameObject& model, Data::BoatType type, int sizeFeet,
                             Data::BoatBrand brand)
{
    Build(model, type, sizeFeet, brand, BoatLooks{});
}

// All other overloads end here. It adds a body and a sails object under the model and removes
// nothing, so a model to be rebuilt must be cleared of its former parts by the caller.
void BoatModelBuilder::Build(Engine::GameObject& model, Data::BoatType type, int sizeFeet,
                             Data::BoatBrand brand, const BoatLooks& looks)
{
    const Palette palette = Dressed(BrandPalette(brand), looks);
    const float length = ModelLength(sizeFeet);
    // Any type other than this one is drawn as a monohull. The size in feet goes along with the
    // length because the builders choose their larger variants by it.
    if (type == Data::BoatType::Multicoque)
    {
        BuildCatamaran(model, length, sizeFeet, palette, looks);
    }
    else
    {
        BuildMonohull(model, length, sizeFeet, palette, looks);
    }
}

} // namespace Brelto::Tidewake::Boats
