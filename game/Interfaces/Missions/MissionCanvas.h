#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Interfaces/Kit/BaseInterface.h"

namespace Brelto::Tidewake::Interfaces
{

class MissionElementController;
class MissionUpdateController;
class LayoutKit;

// Timed missions on ready-made boats: the offered cards and the countdown to the next set.
class MissionCanvas : public BaseInterface
{
public:
    Engine::Ref<MissionElementController> m_MissionElementController;
    Engine::Ref<MissionUpdateController> m_MissionUpdateController;

    void Show() override;
    void Hide() override;
    void StartTutorial() override;
    void EndTutorial() override;
    void Update() override;

    // Lays the screen out with the kit (in MissionCanvasLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);

    // Starts mission `index` of the saved list: its voyage, its boat, and the navigation window.
    static bool LaunchMission(int index);

private:
    Engine::Subscription m_LaunchSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
