#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Interfaces/Kit/BaseInterface.h"

#include <vector>

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;
class GeneralShopScrollElements;
class GeneralShopSubElementScriptableObject;

// Coins, weather tokens and diamonds, the boats the boat shop does not sell, and the sea areas that open
// new journeys, in titled sections; a tap on an item opens its popup.
class GeneralShopCanvas : public BaseInterface
{
public:
    Engine::Ref<GeneralShopScrollElements> m_GeneralShopScrollElements;

    // Lays the screen out with the kit (in GeneralShopCanvasLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);

    void Show() override;
    void Hide() override;

    void GeneralShopElement_OnButtonClicked(const GeneralShopSubElementScriptableObject* item);

private:
    std::vector<Engine::Subscription> m_Subscriptions;
};

} // namespace Brelto::Tidewake::Interfaces
