#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Engine
{
class GameObject;
}

namespace Brelto::Tidewake::Interfaces
{

// The vibration switch of the settings: a press asks for the opposite of what it shows.
class VibrationButton : public BaseInterfaceButton
{
public:
    static inline Engine::Event<bool> OnButtonClicked;

    Engine::Ref<Engine::GameObject> m_OnVisual;
    Engine::Ref<Engine::GameObject> m_OffVisual;

    void ButtonClicked() override;
    std::string_view ClassName() const override { return "VibrationButton"; }

    void ManageVisual(bool isActive);
    bool IsOn() const { return m_IsActive; }

private:
    bool m_IsActive = false;
};

} // namespace Brelto::Tidewake::Interfaces
