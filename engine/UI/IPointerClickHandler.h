#pragma once

#include "engine/UI/PointerEventData.h"

namespace Engine::UI
{

// Implemented by components that react to the click of a pointer on their object (or on
// an object below theirs in the tree that has no such handler of its own).
class IPointerClickHandler
{
public:
    virtual ~IPointerClickHandler() = default;
    virtual void HandlePointerClick(const PointerEventData& eventData) = 0;
};

} // namespace Engine::UI
