#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "game/Tools/BaseButtonAnimation.h"

namespace Brelto::Tidewake::Tools
{

// The button face shrinks by m_ScaleOffset on each axis while pressed.
class ButtonScaleAnimation : public BaseButtonAnimation
{
public:
    Engine::Ref<Engine::GameObject> m_Image;
    float m_ScaleOffset = 0.05f;

    bool IsAlreadyScale() const { return m_IsAlreadyScale; }

    void HandlePointerDown(const Engine::UI::PointerEventData& eventData) override;
    void HandlePointerUp(const Engine::UI::PointerEventData& eventData) override;

private:
    bool m_IsAlreadyScale = false;
};

} // namespace Brelto::Tidewake::Tools
