#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Selects a node of the improvement tree: raises its click with the element's id.
class ImprovementElementButton : public BaseInterfaceButton
{
public:
    static inline Engine::Event<int> OnButtonClicked;

    int m_ID = -1;

    void ButtonClicked() override;
    std::string_view ClassName() const override { return "ImprovementElementButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
