/*
 * Answers the voyage camera's questions about the scene by asking the boat, water, harbour and
 * library objects afresh on each call, so nothing is cached here. When one of them is missing, a
 * neutral answer takes its place: the origin, sea level 0, a fully clear line or a scale of 1.
 */
#include "game/Gameplay/VoyageCameraSurroundings.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "game/Boats/BoatModelBuilder.h"
#include "game/Boats/BoatScriptableObject.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/Boat.h"
#include "game/Gameplay/HarbourSolids.h"
#include "game/Gameplay/LevelBoat.h"
#include "game/Gameplay/LevelWater.h"

namespace Brelto::Tidewake::Gameplay
{

glm::vec3 VoyageCameraSurroundings::FollowPoint() const
{
    const LevelBoat* holder = LevelBoat::Instance();
    if (holder == nullptr)
    {
        return glm::vec3(0.0f);
    }
    const Boat* boat = holder->_Boat();
    // Until the holder has a boat, its own position stands in, so the camera still has a point to
    // follow.
    return boat != nullptr ? boat->GetTransform().WorldPosition() : holder->GetTransform().WorldPosition();
}

float VoyageCameraSurroundings::SurfaceHeight(glm::vec2 xz, float radius) const
{
    const LevelWater* water = LevelWater::Instance();
    return water != nullptr ? water->HighestSurface(xz.x, xz.y, radius) : 0.0f;
}

float VoyageCameraSurroundings::ClearShare(glm::vec3 from, glm::vec3 to, float margin) const
{
    const Engine::GameObject* harbour = m_HarborNode.Get();
    // A hidden harbour must not hold the camera back, so its solids count only while the node is
    // active in the hierarchy.
    const HarbourSolids* solids = harbour != nullptr && harbour->IsActiveInHierarchy()
                                      ? harbour->GetComponent<HarbourSolids>()
                                      : nullptr;
    return solids != nullptr ? solids->ClearShare(from, to, margin) : 1.0f;
}

float VoyageCameraSurroundings::FramingScale() const
{
    const LevelBoat* holder = LevelBoat::Instance();
    const Game::LibraryManager* library = Game::LibraryManager::Instance();
    const Boats::BoatScriptableObject* asset =
        holder != nullptr && library != nullptr ? library->GetBoat(holder->BoatID()) : nullptr;
    if (asset == nullptr)
    {
        return 1.0f;
    }
    // Both lengths go through ModelLength, so the ratio compares models as built: a size of 40
    // gives exactly 1.
    return Boats::BoatModelBuilder::ModelLength(asset->_Size()) / Boats::BoatModelBuilder::ModelLength(40);
}

} // namespace Brelto::Tidewake::Gameplay
