#pragma once

#include "engine/Core/Event.h"
#include "engine/UI/IPointerClickHandler.h"
#include "engine/UI/Selectable.h"

namespace Engine::UI
{

class RectTransform;

// An on/off switch. A click flips it and raises OnValueChanged. Its visuals: the graphic shown while on
// (a check mark), the background tinted with the on or off colour, and the knob that slides between the
// left (off) and right (on) ends of its parent.
class Toggle : public Selectable, public IPointerClickHandler
{
public:
    Event<bool> OnValueChanged;

    Ref<Graphic> m_Graphic;
    Ref<Graphic> m_Background;
    Ref<RectTransform> m_Knob;
    Color m_OnColor{0.3f, 0.3f, 0.3f, 1.0f};
    Color m_OffColor{0.8f, 0.8f, 0.8f, 1.0f};
    // Seconds for the knob to cross.
    float m_KnobDuration = 0.15f;

    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);

    void HandlePointerClick(const PointerEventData& eventData) override;
    void Start() override;
    void Update() override;

private:
    void ApplyVisuals(bool instant);
    bool m_IsOn = false;
    float m_KnobPosition = 0.0f;
};

} // namespace Engine::UI
