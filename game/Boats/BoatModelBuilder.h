#pragma once

#include "engine/Math/Mathf.h"
#include "game/Boats/BoatLooks.h"
#include "game/Data/Enumerations.h"

#include <memory>

namespace Engine
{
class GameObject;
class Mesh;
} // namespace Engine

namespace Brelto::Tidewake::Boats
{

class BoatScriptableObject;

// Generates a boat's hangar model in code from its size and hull type: a monohull has one lofted hull
// (raked bow, full stern, sheer line, deck) with a coachroof, keel, bulb and rudder; a catamaran two slender
// hulls joined by a bridge deck with a glazed saloon and hardtop, the trampoline forward (and a flybridge
// from 50 feet). Both carry a metal mast, a boom, a main and a jib cut with a belly that twists off to
// leeward aloft, in the colours of the boat's brand: a sheer stripe and a boot stripe in its accent colour,
// the antifouling showing a little above the waterline. The body is one mesh; each sail
// turns on its own node ("MainSail" with the boom, "FrontSail"), its double-sided cloth carrying two belly
// shapes and its furled roll hidden while the sail is set. The waterline is y = 0. One world unit is about
// 3 m, so a 45-foot boat is about 4.6 units long. The bow points along +X (the row's direction), the mast
// up. Applied looks recolour the hull, its stripe and the sails (with their pattern) and add deck pieces to
// the body.
class BoatModelBuilder
{
public:
    struct Palette
    {
        Engine::Color m_Hull;
        Engine::Color m_Stripe;
        Engine::Color m_Deck;
        Engine::Color m_Sail;
    };

    static Palette BrandPalette(Data::BoatBrand brand);
    // Length of the model in world units for a size in feet.
    static float ModelLength(int sizeFeet);
    // Builds the parts as children of `model`, wearing the looks the player has applied.
    static void Build(Engine::GameObject& model, const BoatScriptableObject& boat);
    static void Build(Engine::GameObject& model, const BoatScriptableObject& boat, const BoatLooks& looks);
    // Builds the parts in the brand's own colours, or wearing the given looks.
    static void Build(Engine::GameObject& model, Data::BoatType type, int sizeFeet, Data::BoatBrand brand);
    static void Build(Engine::GameObject& model, Data::BoatType type, int sizeFeet, Data::BoatBrand brand,
                      const BoatLooks& looks);
    // The brand's palette with the hull and sail looks laid over it.
    static Palette Dressed(Palette palette, const BoatLooks& looks);

    // A hull shape along +X in one colour: deck at about y = 0, keel below, raked bow at +length / 2.
    static std::shared_ptr<Engine::Mesh> HullMesh(float length, float beam, float depth, Engine::Color color);
    // A sail from its head `a`, tack `b` and clew `c`, bellied towards +Z (to leeward); draw it with a
    // double-sided material.
    static std::shared_ptr<Engine::Mesh> SailMesh(glm::vec3 a, glm::vec3 b, glm::vec3 c, Engine::Color color);
};

} // namespace Brelto::Tidewake::Boats
