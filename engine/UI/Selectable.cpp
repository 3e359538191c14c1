/*
 * Keeps a widget's pressed flag and its graphic's tint in step with pointer events and the
 * interactable state. Every state change ends in ApplyLook, which works the colour out afresh.
 * Update repeats this because a CanvasGroup higher up can change without notifying the widget.
 */
#include "engine/UI/Selectable.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"

namespace Engine::UI
{

bool Selectable::IsInteractable() const
{
    if (!m_Interactable)
    {
        return false;
    }
    // The walk starts at the widget's own object, so a CanvasGroup beside it counts too, and one
    // blocking group is enough.
    for (const Transform* node = &GetTransform(); node != nullptr; node = node->GetParent())
    {
        if (const auto* group = node->GetGameObject().GetComponent<CanvasGroup>();
            group != nullptr && group->IsEnabled() && !group->m_Interactable)
        {
            return false;
        }
    }
    return true;
}

void Selectable::SetInteractable(bool interactable)
{
    m_Interactable = interactable;
    if (!interactable)
    {
        m_IsPressed = false;
    }
    ApplyLook();
}

void Selectable::HandlePointerDown(const PointerEventData& /*eventData*/)
{
    m_IsPressed = IsInteractable();
    ApplyLook();
}

void Selectable::HandlePointerUp(const PointerEventData& /*eventData*/)
{
    m_IsPressed = false;
    ApplyLook();
}

void Selectable::Update()
{
    ApplyLook();
}

void Selectable::OnDisable()
{
    m_IsPressed = false;
    ApplyLook();
}

void Selectable::ApplyLook()
{
    if (Graphic* graphic = m_TargetGraphic.Get())
    {
        graphic->m_TintColor =
            !IsInteractable() ? m_DisabledColor : (m_IsPressed ? m_PressedColor : m_NormalColor);
    }
}

} // namespace Engine::UI
