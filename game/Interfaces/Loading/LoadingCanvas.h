#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"
#include "engine/Math/AnimationCurve.h"
#include "game/Interfaces/Kit/BaseInterface.h"

namespace Engine
{
class GameObject;
}
namespace Brelto::Tidewake::Tools
{
class AnimationController;
}

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;

// The start-up screen: it fills its bar, asks for the terms of use and the privacy policy when the player
// has not accepted the current version, applies the saved analytics consent and opens the hangar.
class LoadingCanvas : public BaseInterface
{
public:
    // Lays the screen out with the kit (in LoadingCanvasLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);

    Engine::Ref<Tools::AnimationController> m_ShowAnimation;
    // Filled by its horizontal scale.
    Engine::Ref<Engine::GameObject> m_Bar;
    float m_Delay = 0.3f;
    float m_Duration = 1.6f;
    Engine::AnimationCurve m_AnimationCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float m_AfterGTUAcceptedDelay = 0.4f;

    void Show() override;
    void Hide() override;

    bool IsGTUPending() const { return m_IsGTUPending; }
    float BarFill() const;

private:
    void SetFill(float fill);
    void LaunchGTU();
    void LoadingFinish();
    Engine::Routine CO_LaunchLoading();
    Engine::Routine CO_LaunchGTU();

    bool m_IsGTUPending = false;
    Engine::RoutineHandle m_LoadingRoutine;
    Engine::RoutineHandle m_GTURoutine;
    Engine::Subscription m_AcceptSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
