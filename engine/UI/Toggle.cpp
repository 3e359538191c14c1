/*
 * Keeps an on/off state and eases its visuals towards it. SetIsOn, which clicks go through, and
 * Update move the knob gradually, while Start and SetIsOnWithoutNotify snap it into place.
 */
#include "engine/UI/Toggle.h"

#include "engine/Time/Time.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/RectTransform.h"

namespace Engine::UI
{

void Toggle::SetIsOn(bool isOn)
{
    if (m_IsOn == isOn)
    {
        return;
    }
    m_IsOn = isOn;
    ApplyVisuals(false);
    // Raised last, so listeners already see the new state.
    OnValueChanged.Invoke(m_IsOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn)
{
    m_IsOn = isOn;
    ApplyVisuals(true);
}

void Toggle::HandlePointerClick(const PointerEventData& /*eventData*/)
{
    if (IsActiveAndEnabled() && IsInteractable())
    {
        SetIsOn(!m_IsOn);
    }
}

void Toggle::Start()
{
    ApplyVisuals(true);
}

void Toggle::Update()
{
    Selectable::Update();
    ApplyVisuals(false);
}

void Toggle::ApplyVisuals(bool instant)
{
    const float target = m_IsOn ? 1.0f : 0.0f;
    if (instant || m_KnobDuration <= 0.0f)
    {
        m_KnobPosition = target;
    }
    else
    {
        // With 0.15 seconds to cross, a frame of 0.03 seconds moves the knob by 0.2.
        m_KnobPosition = Mathf::MoveTowards(m_KnobPosition, target, Time::DeltaTime() / m_KnobDuration);
    }
    if (Graphic* graphic = m_Graphic.Get())
    {
        graphic->m_Color.a = m_KnobPosition;
    }
    if (Graphic* background = m_Background.Get())
    {
        background->m_Color = Color::Lerp(m_OffColor, m_OnColor, m_KnobPosition);
    }
    if (RectTransform* knob = m_Knob.Get())
    {
        // Anchors and pivot move together, which keeps the knob inside its parent at both ends.
        knob->m_AnchorMin.x = m_KnobPosition;
        knob->m_AnchorMax.x = m_KnobPosition;
        knob->m_Pivot.x = m_KnobPosition;
    }
}

} // namespace Engine::UI
