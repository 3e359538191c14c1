#pragma once

#include "engine/Core/Ref.h"
#include "game/Game/LibraryManager.h"
#include "game/Interfaces/Kit/BaseInterfacePopup.h"

#include <vector>

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class Text;
}

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;
class OverviewElements;
class OverviewPopupElementButton;
class InfoElementOverviewButton;

// The choice of a sail for one slot of the overview: every candidate with its rank and condition, the
// one fitted marked as such, the others chosen with a press; each can open its information.
class OverviewPopup : public BaseInterfacePopup
{
public:
    Engine::Ref<Engine::UI::Text> m_LocalizationSubTitle;
    Engine::Ref<Engine::GameObject> m_ElementContainer;
    // The card, as tall as its candidates up to MAX_HEIGHT (then they scroll).
    Engine::Ref<Engine::GameObject> m_Card;
    static constexpr float MAX_HEIGHT = 960.0f;
    static constexpr float ROW = 168.0f;

    // Lays the popup out with the kit (in OverviewPopupLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);

    void Initialization(OverviewElements* block, int index,
                        const std::vector<Game::LibraryManager::ElementParameter>& elements);
    void Hide() override;

    int Index() const { return m_Index; }
    std::size_t CandidateCount() const { return m_Candidates.size(); }

private:
    std::vector<Engine::Ref<OverviewPopupElementButton>> m_Candidates;
    std::vector<Engine::Ref<InfoElementOverviewButton>> m_InfoButtons;
    int m_Index = -1;
};

} // namespace Brelto::Tidewake::Interfaces
