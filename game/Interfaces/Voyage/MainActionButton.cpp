/*
 * Shows one of a button's two faces and hides the other; m_IsMainActive records which, so
 * ManageVisual can flip it.
 */
#include "game/Interfaces/Voyage/MainActionButton.h"

#include "engine/Core/GameObject.h"

namespace Brelto::Tidewake::Interfaces
{

void MainActionButton::ManageVisual()
{
    ShowMainVisual(!m_IsMainActive);
}

void MainActionButton::ShowMainVisual(bool isMain)
{
    m_IsMainActive = isMain;
    if (auto* main = m_MainVisual.Get())
    {
        main->SetActive(isMain);
    }
    if (auto* close = m_CloseVisual.Get())
    {
        close->SetActive(!isMain);
    }
}

} // namespace Brelto::Tidewake::Interfaces
