#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

#include <memory>
#include <vector>

namespace Engine::UI
{
class ScrollRect;
}

namespace Brelto::Tidewake::Interfaces
{

class GeneralShopElementButtons;
class GeneralShopElementScriptableObject;
class GeneralShopElementTitle;

// The scrolled list of the general shop's sections: section i fills title i and the slots of buttons i.
class GeneralShopScrollElements : public Engine::Component
{
public:
    Engine::Ref<Engine::UI::ScrollRect> m_Content;
    std::vector<std::shared_ptr<const GeneralShopElementScriptableObject>> m_GeneralShopElements;
    std::vector<Engine::Ref<GeneralShopElementTitle>> m_GeneralShopElementTitles;
    std::vector<Engine::Ref<GeneralShopElementButtons>> m_GeneralShopElementButtons;

    void Initialization();
    // Stops every section and scrolls back to the top.
    void Stop();
    // Redraws every slot from the saved game (after a grant, or a balance change).
    void ManageVisual();
};

} // namespace Brelto::Tidewake::Interfaces
