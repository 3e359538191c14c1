/*
 * Answers the voyage camera's questions from the live scene. The boat, sea, coast and library are
 * looked up afresh at each call, so nothing is cached and any of them may come or go between
 * calls. When one is absent the answer is neutral: the origin, height 0, a clear path, scale 1 or
 * no land. ChaseAngle only gathers the inputs, and ChaseAngleFor decides from its arguments alone.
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
#include "game/Gameplay/VoyageCoast.h"
#include "game/Gameplay/VoyageSceneBuilder.h"

namespace Brelto::Tidewake::Gameplay
{

namespace
{
// A main sail this close to amidships (degrees) is on neither side.
constexpr float AMIDSHIPS = 5.0f;
} // namespace

glm::vec3 VoyageCameraSurroundings::FollowPoint() const
{
    const LevelBoat* holder = LevelBoat::Instance();
    if (holder == nullptr)
    {
        return glm::vec3(0.0f);
    }
    // Until the holder has a boat, its own position stands in, so the camera still has a point to
    // follow.
    const Boat* boat = holder->_Boat();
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
    // A harbour that is switched off blocks nothing, even though its solids still exist.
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
    // A ratio of model lengths, so a boat of size 40 gives exactly 1.
    return Boats::BoatModelBuilder::ModelLength(asset->_Size()) / Boats::BoatModelBuilder::ModelLength(40);
}

std::optional<float> VoyageCameraSurroundings::ChaseAngle() const
{
    const VoyageCoast* coast = VoyageCoast::Instance();
    const LevelBoat* holder = LevelBoat::Instance();
    const Boat* boat = holder != nullptr ? holder->_Boat() : nullptr;
    return ChaseAngleFor(coast != nullptr ? coast->LandSideAhead() : 0,
                         coast != nullptr && coast->HarboursInView(),
                         boat != nullptr ? boat->MainSailAngle() : 0.0f);
}

int VoyageCameraSurroundings::SailsSide() const
{
    const LevelBoat* holder = LevelBoat::Instance();
    const Boat* boat = holder != nullptr ? holder->_Boat() : nullptr;
    const float angle = boat != nullptr ? boat->MainSailAngle() : 0.0f;
    // The sign turns over here: an angle of -20 (boom out to starboard) gives 1, and +20 gives -1.
    return angle < -AMIDSHIPS ? 1 : angle > AMIDSHIPS ? -1 : 0;
}

std::optional<float> VoyageCameraSurroundings::ChaseAngleFor(int landSide, bool harboursInView,
                                                             float mainSailAngle)
{
    // The departure's move ends on the starboard quarter, looking ahead to port; the port quarter looks
    // ahead to starboard.
    constexpr float STARBOARD_QUARTER = VoyageSceneBuilder::CHASE_ANGLE_X;
    constexpr float PORT_QUARTER = 360.0f - VoyageSceneBuilder::CHASE_ANGLE_X;
    if (harboursInView)
    {
        return STARBOARD_QUARTER;
    }
    if (landSide != 0)
    {
        // The camera looks across the boat, so land to port (-1) is seen from the starboard
        // quarter.
        return landSide < 0 ? STARBOARD_QUARTER : PORT_QUARTER;
    }
    if (std::abs(mainSailAngle) < AMIDSHIPS)
    {
        return std::nullopt;
    }
    // The boom lies to leeward, so a negative angle, boom to starboard, puts the wind and the
    // camera on the port side.
    return mainSailAngle < 0.0f ? PORT_QUARTER : STARBOARD_QUARTER;
}

} // namespace Brelto::Tidewake::Gameplay
