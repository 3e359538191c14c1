#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Render/Image.h"

#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class GameObject;
class Texture;
} // namespace Engine

namespace Brelto::Tidewake::Earth
{

// The coasts of the seas the game sails, sharp at the closest zooms of the satellite view, where the Earth
// picture (about 10 km a pixel) turns to a blur: the Natural Earth 10 m land rings of COAST_FILE (written
// by tools/content/make_coast.py), painted on demand into a patch laid over the globe round the view, in
// the picture's own land and sea colours, fading into it at the patch's rim. It lives on the "Globe".
class CoastDetail : public Engine::Component
{
public:
    static constexpr const char* COAST_FILE = "earth/coast-10m.json";
    // Height of the patch above the unit sphere: over the Earth picture, under the route.
    static constexpr float SURFACE_LIFT = 1.0008f;
    static constexpr int PATCH_PIXELS = 1024;

    // A region of latitude and longitude, in degrees.
    struct Bounds
    {
        float m_South = 0.0f;
        float m_North = 0.0f;
        float m_West = 0.0f;
        float m_East = 0.0f;
    };
    // Land rings as (longitude, latitude) points, in degrees.
    using Ring = std::vector<glm::vec2>;

    // Reads the rings; false with `error` set when the file is missing or malformed (the view then keeps
    // the Earth picture alone).
    bool Load(const std::filesystem::path& file, std::string& error);
    void SetRings(std::vector<Ring> rings);
    const std::vector<Ring>& Rings() const { return m_Rings; }
    // The box round every ring point: the rings are cut to a region, outside which they know no land.
    const Bounds& Region() const { return m_Region; }
    // The picture the globe wears, whose colours the patch takes.
    std::shared_ptr<Engine::Texture> m_Earth;

    // Lays a patch over `bounds` (cut to the rings' region) under `parent` (the globe's unit-sphere node),
    // replacing any shown one; nothing when no ring was loaded or `bounds` lies outside the region.
    void Show(Engine::GameObject& parent, const Bounds& bounds);
    void Hide();
    Engine::GameObject* Patch() const { return m_Patch.Get(); }

    // Share of land of each pixel of a `width` x `height` picture of `bounds` (rows from the north), the
    // rings filled even-odd with four samples a row.
    static std::vector<float> LandCoverage(const std::vector<Ring>& rings, const Bounds& bounds, int width,
                                           int height);
    // The patch's picture: land and sea in the colours `earth` shows round `bounds` (a sea-blue and a
    // green without it), a shallow band off the coasts, and alpha fading out over the outer tenth.
    static Engine::Image Paint(const std::vector<float>& coverage, int width, int height,
                               const Bounds& bounds, const Engine::Image* earth);
    // Pixels of the Earth picture: the whole of it, or the part from column `m_X`, row `m_Y` of a picture of
    // `m_FullWidth` x `m_FullHeight`.
    struct EarthPart
    {
        const Engine::Image* m_Pixels = nullptr;
        int m_X = 0;
        int m_Y = 0;
        int m_FullWidth = 0;
        int m_FullHeight = 0;
    };
    static Engine::Image Paint(const std::vector<float>& coverage, int width, int height,
                               const Bounds& bounds, const EarthPart& earth);

private:
    // The Earth picture over `bounds`: the whole picture while a globe view holds it in memory, else only
    // that part read from its file (a voyage's satellite view never holds the 32 MiB picture), kept in
    // `kept`.
    EarthPart EarthPartOver(const Bounds& bounds, Engine::Image& kept) const;

    std::vector<Ring> m_Rings;
    Bounds m_Region;
    Engine::Ref<Engine::GameObject> m_Patch;
};

} // namespace Brelto::Tidewake::Earth
