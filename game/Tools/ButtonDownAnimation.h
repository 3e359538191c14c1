#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Image.h"
#include "engine/UI/Shadow.h"
#include "game/Tools/BaseButtonAnimation.h"

#include <vector>

namespace Brelto::Tidewake::Tools
{

// The button face sinks onto its drop shadow while pressed: the shadow goes off and the face (with the
// other elements on it) moves by the shadow's vertical distance. Either lock freezes the effect.
class ButtonDownAnimation : public BaseButtonAnimation
{
public:
    Engine::Ref<Engine::UI::Shadow> m_Shadow;
    Engine::Ref<Engine::UI::Image> m_Image;
    std::vector<Engine::Ref<Engine::GameObject>> m_OtherElements;
    bool m_IsVisualLock = false;
    bool m_IsSelectorLock = false;

    bool IsAlreadyDown() const { return m_IsAlreadyDown; }
    void ManageVisualLock(bool isLock);
    void ManageSelectorLock(bool isLock);

    void HandlePointerDown(const Engine::UI::PointerEventData& eventData) override;
    void HandlePointerUp(const Engine::UI::PointerEventData& eventData) override;

private:
    void Move(float direction);
    void Release();
    bool m_IsAlreadyDown = false;
};

} // namespace Brelto::Tidewake::Tools
