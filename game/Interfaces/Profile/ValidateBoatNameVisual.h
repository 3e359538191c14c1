#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine
{
class GameObject;
}

namespace Brelto::Tidewake::Interfaces
{

// The look of the boat name's confirm button: bright while the typed name can be kept, greyed otherwise.
class ValidateBoatNameVisual : public Engine::Component
{
public:
    Engine::Ref<Engine::GameObject> m_EnableVisual;
    Engine::Ref<Engine::GameObject> m_DisableVisual;

    void ManageVisual(bool isEnabled);
    bool IsEnabled() const { return m_IsEnabled; }

private:
    bool m_IsEnabled = false;
};

} // namespace Brelto::Tidewake::Interfaces
