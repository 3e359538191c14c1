#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Interfaces/Kit/BaseInterfacePopup.h"

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;
class PageBrowser;

// How to sail: the game's manual, a page at a time, turned with the arrows.
class ManualPopup : public BaseInterfacePopup
{
public:
    // Lays the screen out with the kit (in ManualPopupLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);

    Engine::Ref<PageBrowser> m_PageBrowser;
    int m_PageCount = 0;

    void Show() override;
    void Hide() override;
    void Update() override;

private:
    Engine::Subscription m_ChangeSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
