#pragma once

#include "engine/UI/PointerEventData.h"

namespace Engine::UI
{

// Implemented by components that follow a pointer dragged from their object (scroll views, sliders).
// The drag begins once the pointer has moved past the event system's threshold.
class IDragHandler
{
public:
    virtual ~IDragHandler() = default;
    virtual void HandleBeginDrag(const PointerEventData& eventData) = 0;
    virtual void HandleDrag(const PointerEventData& eventData) = 0;
    virtual void HandleEndDrag(const PointerEventData& eventData) = 0;
};

} // namespace Engine::UI
