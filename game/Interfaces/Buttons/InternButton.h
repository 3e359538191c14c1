#pragma once

#include "engine/Core/Ref.h"
#include "game/Data/Enumerations.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Engine
{
class GameObject;
}

namespace Brelto::Tidewake::Interfaces
{

// A hangar shortcut to another screen of the hangar; one that names no screen does nothing at all.
class InternButton : public BaseInterfaceButton
{
public:
    Data::CanvasType m_TargetCanvasType = Data::CanvasType::Null;

    Engine::Ref<Engine::GameObject> m_EnabledObject;
    Engine::Ref<Engine::GameObject> m_DisabledObject;

    // Enabled when a boat (not the buy slot) is selected, and on a boat obtained outside the shop only
    // for maintenance; the face follows.
    void ManageVisual(bool active, bool isSpecialBoat);
    bool IsEnabled() const { return m_IsEnabled; }

    void ButtonClicked() override;
    std::string_view ClassName() const override { return "InternButton"; }

private:
    bool m_IsEnabled = true;
};

} // namespace Brelto::Tidewake::Interfaces
