#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine
{
class DateTime;
class GameObject;
} // namespace Engine

namespace Brelto::Tidewake::Interfaces
{

class MissionElement;
class PageBrowser;

// The offered missions as cards side by side, browsed with the arrows; a renewal draws a new set.
class MissionElementController : public Engine::Component
{
public:
    Engine::Ref<PageBrowser> m_PageBrowser;
    // Number of missions drawn per renewal.
    int m_ElementMaxCount = 3;
    // Makes one card under the content (the card template of the layout).
    std::function<MissionElement&(Engine::GameObject& content)> m_CreateMissionElement;

    void Initialization();
    void Stop();
    void ManualUpdate();
    void ManageElementsInteraction(bool isActive);
    // Draws a new set into the saved list: for each mission a template, a boat of the shop and a journey it
    // can sail, each boat and journey not yet in the set while the catalogue has one, all from the seed of
    // the draw's instant.
    void CreateNewMissions();
    static std::uint32_t DrawSeed(const Engine::DateTime& now);

    const std::vector<Engine::Ref<MissionElement>>& CurrentMissionElements() const
    {
        return m_CurrentMissionElements;
    }

private:
    void InitializeMissionElements(bool isNewMission);
    void PlaceDots();
    void StopElements();
    void MissionUpdateController_OnMissionUpdated();

    std::vector<Engine::Ref<MissionElement>> m_CurrentMissionElements;
    Engine::Subscription m_UpdatedSubscription;
    Engine::Subscription m_ChangeSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
