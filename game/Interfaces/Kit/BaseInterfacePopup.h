#pragma once

#include "engine/Core/Ref.h"
#include "game/Interfaces/Kit/BaseInterface.h"

namespace Brelto::Tidewake::Interfaces
{

class PopupTransition;

// A panel over the current screen. It slides in with its show transition and its buttons work only once
// it has finished appearing; it leaves with its hide transition.
class BaseInterfacePopup : public BaseInterface
{
public:
    Engine::Ref<PopupTransition> m_ShowTransition;
    Engine::Ref<PopupTransition> m_HideTransition;

    void Show() override;
    void Hide() override;

    bool IsAnimation() const { return m_IsAnimation; }

protected:
    bool m_IsAnimation = false;
};

} // namespace Brelto::Tidewake::Interfaces
