#pragma once

#include "engine/Core/Ref.h"
#include "game/Interfaces/Kit/BaseInterface.h"

namespace Brelto::Tidewake::Interfaces
{
class LayoutKit;
}

namespace Brelto::Tidewake::Tutorial
{

class IndicatorController;
class MessageElement;

// The tutorial's overlay above every screen: the upper and the lower message box and the pointer. It lets
// every press through except on its "next" arrow.
class TutorialCanvas : public Interfaces::BaseInterface
{
public:
    // Lays the overlay out with the kit (in TutorialCanvasLayout.cpp).
    static void BuildLayout(Interfaces::LayoutKit& kit);

    Engine::Ref<MessageElement> m_MessageUp;
    Engine::Ref<MessageElement> m_MessageDown;
    Engine::Ref<IndicatorController> m_IndicatorController;

    // Hides both boxes and the pointer at once.
    void HideAll();
};

} // namespace Brelto::Tidewake::Tutorial
