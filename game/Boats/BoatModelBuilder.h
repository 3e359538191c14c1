#pragma once

#include "engine/Math/Mathf.h"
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

// Generates a boat's hangar model in code from its size and hull type: a monohull has one hull with a
// keel and a rudder, a catamaran two slimmer hulls joined by a bridge deck; both carry a cabin, a mast, a
// boom, a main sail and a jib, in the colours of the boat's brand. One world unit is about 3 m, so a
// 45-foot boat is about 4.6 units long. The bow points along +X (the row's direction), the mast up.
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
    // Builds the parts as children of `model`.
    static void Build(Engine::GameObject& model, const BoatScriptableObject& boat);
    static void Build(Engine::GameObject& model, Data::BoatType type, int sizeFeet, Data::BoatBrand brand);

    // A closed hull shape along +X: deck line at y = 0, keel line below, pointed bow at +length / 2.
    static std::shared_ptr<Engine::Mesh> HullMesh(float length, float beam, float depth, Engine::Color color);
    // A flat triangle (sails), both sides drawn.
    static std::shared_ptr<Engine::Mesh> SailMesh(glm::vec3 a, glm::vec3 b, glm::vec3 c, Engine::Color color);
};

} // namespace Brelto::Tidewake::Boats
