#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Selects a node of the improvement tree: raises its click with the element's id.
class ImprovementElementButton : public BaseInterfaceButton
{
public:
    static inline Engine::Event<int> OnButtonClicked;

    int m_ID = -1;
    // Set by the node: only a part that can be bought now is the next step of the tree.
    bool m_IsBuyable = false;

    void ButtonClicked() override;
    std::string_view ClassName() const override { return "ImprovementElementButton"; }
    bool IsTutorialTarget() const override { return m_IsBuyable; }
};

} // namespace Brelto::Tidewake::Interfaces
