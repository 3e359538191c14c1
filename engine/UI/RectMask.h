#pragma once

#include "engine/Core/Component.h"

namespace Engine::UI
{

// Clips the drawing and the pointer hits of the object's children to its rectangle (scroll viewports).
class RectMask : public Component
{
};

} // namespace Engine::UI
