#pragma once

#include "engine/Core/Event.h"
#include "engine/UI/IPointerClickHandler.h"
#include "engine/UI/Selectable.h"

namespace Engine::UI
{

// A push button. While interactable it raises OnPointerDown and OnPointerUp as a pointer presses and
// releases it, and OnClick when a pointer is released over it without having turned into a drag.
class Button : public Selectable, public IPointerClickHandler
{
public:
    Event<> OnClick;
    Event<> OnPointerDown;
    Event<> OnPointerUp;

    void HandlePointerDown(const PointerEventData& eventData) override;
    void HandlePointerUp(const PointerEventData& eventData) override;
    void HandlePointerClick(const PointerEventData& eventData) override;
    // Clicks it as a tap would (scripted input), if it is interactable and shown.
    void Press();
};

} // namespace Engine::UI
