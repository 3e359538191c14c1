/*
 * Shifts the button face and its companions on press and shifts them back on release.
 * m_IsAlreadyDown pairs the two moves, so a repeated press or a stray release never shifts them
 * twice.
 */
#include "game/Tools/ButtonDownAnimation.h"

namespace Brelto::Tidewake::Tools
{

void ButtonDownAnimation::Move(float direction)
{
    const Engine::UI::Shadow* shadow = m_Shadow.Get();
    if (shadow == nullptr)
    {
        return;
    }
    // The distance is read afresh on each move, so it must not change between press and release.
    // With y at -6, a press adds -6 and the release adds 6, which restores the position.
    const float distance = shadow->m_EffectDistance.y * direction;
    if (Engine::UI::Image* image = m_Image.Get())
    {
        image->GetTransform().m_LocalPosition.y += distance;
    }
    for (const auto& element : m_OtherElements)
    {
        if (Engine::GameObject* object = element.Get())
        {
            object->GetTransform().m_LocalPosition.y += distance;
        }
    }
}

void ButtonDownAnimation::Release()
{
    if (!m_IsAlreadyDown)
    {
        return;
    }
    m_IsAlreadyDown = false;
    if (Engine::UI::Shadow* shadow = m_Shadow.Get())
    {
        shadow->SetEnabled(true);
    }
    Move(-1.0f);
}

void ButtonDownAnimation::HandlePointerDown(const Engine::UI::PointerEventData& /*eventData*/)
{
    if (m_IsVisualLock || m_IsSelectorLock || m_IsAlreadyDown)
    {
        return;
    }
    m_IsAlreadyDown = true;
    if (Engine::UI::Shadow* shadow = m_Shadow.Get())
    {
        shadow->SetEnabled(false);
    }
    Move(1.0f);
}

void ButtonDownAnimation::HandlePointerUp(const Engine::UI::PointerEventData& /*eventData*/)
{
    if (m_IsVisualLock || m_IsSelectorLock)
    {
        return;
    }
    Release();
}

// Release is called directly, past the lock test in HandlePointerUp, so a button held down when
// the lock arrives still comes back up.
void ButtonDownAnimation::ManageVisualLock(bool isLock)
{
    m_IsVisualLock = isLock;
    Release();
}

void ButtonDownAnimation::ManageSelectorLock(bool isLock)
{
    m_IsSelectorLock = isLock;
    Release();
}

} // namespace Brelto::Tidewake::Tools
