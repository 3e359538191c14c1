#pragma once

#include "game/Data/Enumerations.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Leaves a screen: to the screen it names, or back to the previous screen when it names none.
class CloseButton : public BaseInterfaceButton
{
public:
    Data::CanvasType m_BackToCanvasType = Data::CanvasType::Null;

    void ButtonClicked() override;
    // The same navigation without sound or haptic, for the tutorial's own bindings.
    void ButtonClickedTutorial();
    std::string_view ClassName() const override { return "CloseButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
