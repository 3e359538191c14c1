/*
 * Raises the button's events after Selectable has handled the pointer, and sends real and scripted
 * clicks through Press.
 */
#include "engine/UI/Button.h"

namespace Engine::UI
{

void Button::HandlePointerDown(const PointerEventData& eventData)
{
    Selectable::HandlePointerDown(eventData);
    if (IsInteractable())
    {
        OnPointerDown.Invoke();
    }
}

void Button::HandlePointerUp(const PointerEventData& eventData)
{
    // Read before the base handles the release, which may change it; without a press, no release
    // event is raised.
    const bool wasPressed = IsPressed();
    Selectable::HandlePointerUp(eventData);
    if (wasPressed)
    {
        OnPointerUp.Invoke();
    }
}

void Button::HandlePointerClick(const PointerEventData& /*eventData*/)
{
    Press();
}

void Button::Press()
{
    if (IsActiveAndEnabled() && IsInteractable())
    {
        OnClick.Invoke();
    }
}

} // namespace Engine::UI
