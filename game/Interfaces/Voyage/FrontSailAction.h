#pragma once

#include "engine/Core/Ref.h"
#include "game/Interfaces/Voyage/MainAction.h"

#include <array>
#include <glm/vec2.hpp>

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class Slider;
class Text;
} // namespace Engine::UI

namespace Brelto::Tidewake::Interfaces
{

class FrontSailElement;
class GaugeWearInGameVisual;

// The front sail panel: a list of the three front-sail slots, and for the chosen sail a dial, a slider
// (0 to 1) and its condition gauge.
class FrontSailAction : public MainAction
{
public:
    static constexpr int START_ANGLE = -90;

    Engine::Ref<Engine::GameObject> m_Center;
    Engine::Ref<Engine::UI::Slider> m_Slider;
    Engine::Ref<Engine::UI::Text> m_AngleValue;
    std::array<Engine::Ref<FrontSailElement>, 3> m_FrontSailElements;
    Engine::Ref<Engine::GameObject> m_ElementContainer;
    Engine::Ref<Engine::GameObject> m_SystemContainer;
    Engine::Ref<GaugeWearInGameVisual> m_GaugeWearInGameVisual;
    // The chosen sail's name over its dial.
    Engine::Ref<Engine::UI::Text> m_CurrentName;

    void Initialize() override;
    void Initialization() override;
    void Stop() override;
    void Finish() override;
    void SaveConditions() override;
    void LevelTime_OnTimeSectionFinished(int index) override;
    void ManualUpdate() override;
    void ResetAction() override;

    // A press or a drag on the dial (ignored while the list shows).
    void UpdateAngle(glm::vec2 fromCentre);
    void OnSliderValueChanged(float value);
    void FrontSailElement_OnFrontSailActived(FrontSailElement* element);
    void FrontSailElement_OnFrontSailDestroyed();
    void FrontSailBackButton_OnButtonClicked();

    FrontSailElement* CurrentFrontSailElement() const { return m_CurrentFrontSailElement.Get(); }
    int CurrentAngle() const { return m_CurrentAngle; }
    // The slot of the sail chosen, -1 for none.
    int CurrentSlot() const;
    // Chooses the sail of `slot` (when it can be used), turns it to `angle` and lets out `ratio` of it: a
    // voyage taken up again as it was left.
    void Restore(int slot, float angle, float ratio);
    int CurrentHeightValue() const { return m_CurrentHeightValue; }
    bool IsElementContainer() const { return m_IsElementContainer; }

private:
    void ManageAngle(bool force);
    void ManageSectionElement(bool showList);
    void ResetParameters();
    // The slider to a value, its change handled at once whether or not the panel listens to it.
    void MoveSlider(float value);

    Engine::Ref<FrontSailElement> m_CurrentFrontSailElement;
    int m_CurrentAngle = START_ANGLE;
    int m_lastAngle = START_ANGLE;
    int m_CurrentHeightValue = 0;
    bool m_IsElementContainer = true;
    Engine::Subscription m_DestroyedSubscription;
    Engine::Subscription m_ActivedSubscription;
    Engine::Subscription m_BackSubscription;
    Engine::Subscription m_SliderSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
