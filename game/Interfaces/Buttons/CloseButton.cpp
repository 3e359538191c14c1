/*
 * Gives the click feedback and then navigates, with the navigation kept in its own method so that
 * it can run silently.
 */
#include "game/Interfaces/Buttons/CloseButton.h"

#include "game/Interfaces/Kit/InterfaceManager.h"

namespace Brelto::Tidewake::Interfaces
{

void CloseButton::ButtonClicked()
{
    PlayFeedback();
    ButtonClickedTutorial();
}

void CloseButton::ButtonClickedTutorial()
{
    auto* interfaces = InterfaceManager::Instance();
    if (interfaces == nullptr)
    {
        return;
    }
    // Null stands for "no screen named", which selects the previous canvas.
    interfaces->ChangeCanvas(m_BackToCanvasType != Data::CanvasType::Null ? m_BackToCanvasType
                                                                          : interfaces->PreviousCanvasType());
}

} // namespace Brelto::Tidewake::Interfaces
