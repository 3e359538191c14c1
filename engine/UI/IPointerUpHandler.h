#pragma once

#include "engine/UI/PointerEventData.h"

namespace Engine::UI
{

// Implemented by components that react to the pointer-up of a pointer on their object (or on
// an object below theirs in the tree that has no such handler of its own).
class IPointerUpHandler
{
public:
    virtual ~IPointerUpHandler() = default;
    virtual void HandlePointerUp(const PointerEventData& eventData) = 0;
};

} // namespace Engine::UI
