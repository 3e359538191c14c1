#pragma once

#include "engine/Math/Mathf.h"
#include "game/Gameplay/HarbourSolids.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace Engine
{
class GameObject;
class Mesh;
} // namespace Engine

namespace Brelto::Tidewake::Gameplay
{

// The harbour a voyage leaves or reaches, generated from its country's ID: two stone quays along a
// channel opening at z = 0 and running towards +Z, a row of houses on each (their count, height, walls and
// roofs drawn from the ID), a breakwater on one side with its lighthouse at the mouth, and green hills
// behind. Two IDs give two different harbours; the same ID always the same. One mesh, one draw call.
class VoyageHarbourBuilder
{
public:
    static std::shared_ptr<Engine::Mesh> HarbourMesh(int countryID);
    // The same, and its solid parts as boxes in the model's coordinates.
    static std::shared_ptr<Engine::Mesh> HarbourMesh(int countryID, std::vector<HarbourSolids::Box>& solids);
    // A lamp that glows after dusk: the lighthouse's lantern, the quays' lamps, lit windows.
    struct Lamp
    {
        glm::vec3 m_Position{0.0f};
        Engine::Color m_Color;
        float m_Size = 1.0f;
    };
    // The same, with the harbour's lamps, in the model's coordinates.
    static std::shared_ptr<Engine::Mesh> HarbourMesh(int countryID, std::vector<HarbourSolids::Box>& solids,
                                                     std::vector<Lamp>& lamps);
    // Replaces the harbour model under `node` with the one of `countryID`, drawn on the voyage's layer, and
    // its solids (a HarbourSolids on the node) and, when the voyage's sky is there, its lamps.
    static void Build(Engine::GameObject& node, int countryID);
};

} // namespace Brelto::Tidewake::Gameplay
