/*
 * Turns pointer presses and interactability into a tint on the target graphic. The pointer, update
 * and disable handlers maintain one pressed flag and finish in ApplyLook, which picks the colour.
 * Interactability is worked out on demand, so a CanvasGroup changed elsewhere shows at the next
 * Update.
 */
#include "engine/UI/Selectable.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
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
    // The scene keeps its groups between changes, and most are interactable: only a group that is not is
    // looked for among this object's parents.
    const Transform* own = &GetTransform();
    // The walk starts at this object's own transform, so a group on the same object blocks it too;
    // a disabled group blocks nothing.
    return !GetScene().AnyObjectOfType<CanvasGroup>(
        [own](const CanvasGroup& group)
        {
            if (group.m_Interactable || !group.IsEnabled())
            {
                return false;
            }
            for (const Transform* node = own; node != nullptr; node = node->GetParent())
            {
                if (node == &group.GetTransform())
                {
                    return true;
                }
            }
            return false;
        });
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
    // A press that lands while not interactable is not remembered if the widget becomes
    // interactable mid-hold.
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
        // Disabled takes precedence over pressed.
        graphic->m_TintColor =
            !IsInteractable() ? m_DisabledColor : (m_IsPressed ? m_PressedColor : m_NormalColor);
    }
}

} // namespace Engine::UI
