#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Patterns/SingletonComponent.h"

namespace Engine
{
class GameObject;
}

namespace Brelto::Tidewake::Boats
{
class BoatScriptableObject;
}

namespace Brelto::Tidewake::Gameplay
{

class Boat;

// The voyage's boat: at the start it puts the sailed boat's model on the sea (the hangar's model with its
// sails on their own nodes), keeps the distance the voyage reports and books the voyage on the boat that
// sailed it, and takes the model away when the hangar shows again. Each physics step it lets the boat
// animate.
class LevelBoat : public Patterns::SingletonComponent<LevelBoat>
{
public:
    void Initialization();
    void FixedUpdate() override;

    float TraveledDistance() const { return m_TraveledDistance; }
    int BoatID() const { return m_BoatID; }
    Boat* _Boat() const { return m_Boat.Get(); }

    // Builds the voyage model of `boat` under `parent`: the hull turned 90 degrees so its bow points along
    // -Z, riding the sea, with its sail animators and wake. Returns its Boat (not yet initialized).
    static Boat& CreateBoatModel(Engine::GameObject& parent, const Boats::BoatScriptableObject& boat);

private:
    void DestroyModel();

    int m_BoatID = -1;
    float m_TraveledDistance = 0.0f;
    Engine::Ref<Boat> m_Boat;
    Engine::Subscription m_SendValueSubscription;
    Engine::Subscription m_LevelClosedSubscription;
    Engine::Subscription m_CanvasChangedSubscription;
};

} // namespace Brelto::Tidewake::Gameplay
