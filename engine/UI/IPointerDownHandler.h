#pragma once

#include "engine/UI/PointerEventData.h"

namespace Engine::UI
{

// Implemented by components that react to the pointer-down of a pointer on their object (or on
// an object below theirs in the tree that has no such handler of its own).
class IPointerDownHandler
{
public:
    virtual ~IPointerDownHandler() = default;
    virtual void HandlePointerDown(const PointerEventData& eventData) = 0;
};

} // namespace Engine::UI
