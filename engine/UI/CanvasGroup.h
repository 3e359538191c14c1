#pragma once

#include "engine/Core/Component.h"

namespace Engine::UI
{

// Fades and gates a whole subtree: its alpha multiplies every graphic below it, and the subtree can stop
// catching the pointer or stop being interactable (a popup while it appears).
class CanvasGroup : public Component
{
public:
    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
};

} // namespace Engine::UI
