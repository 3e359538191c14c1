/*
 * Rebuilds the list of sails for one slot on each Initialization and switches the row buttons off
 * on hiding. Each candidate gets a row with a badge, title and rank, condition gauge, information
 * button and mark. Only the row of an unfitted sail gets a choosing button, which carries the
 * block, the slot and the ID that its press passes on. The refs gathered here are the ones Hide
 * walks later, so they are dropped before new rows are made.
 */
#include "game/Interfaces/Overview/OverviewPopup.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Services/Localization.h"
#include "game/Elements/ElementManager.h"
#include "game/Interfaces/Hangar/HangarWidgets.h"
#include "game/Interfaces/Kit/Gauge.h"
#include "game/Interfaces/Overview/InfoElementOverviewButton.h"
#include "game/Interfaces/Overview/OverviewPopupElementButton.h"
#include "game/Tools/RomanConverter.h"

#include <algorithm>

namespace Brelto::Tidewake::Interfaces
{

using W = HangarWidgets;

void OverviewPopup::Initialization(OverviewElements* block, int index,
                                   const std::vector<Game::LibraryManager::ElementParameter>& elements)
{
    m_Index = index;
    m_Candidates.clear();
    m_InfoButtons.clear();
    Engine::GameObject* container = m_ElementContainer.Get();
    if (container == nullptr)
    {
        return;
    }
    // A copy of the child list, so the walk does not depend on what Destroy does to the
    // container's own list.
    const std::vector<Engine::Transform*> children = container->GetTransform().GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
    {
        GetScene().Destroy((*it)->GetGameObject());
    }
    // Slot 0 is the main sail; any other index gets the front sail text.
    if (Engine::UI::Text* subtitle = m_LocalizationSubTitle.Get())
    {
        subtitle->m_Text = Engine::Localization::Instance().GetString(index == 0 ? "Overview_ChooseMain"
                                                                                 : "Overview_ChooseFront");
    }
    // Both lists hold IDs and are not narrowed to this slot, so a sail listed as fitted in another
    // slot is marked as fitted here too and cannot be chosen.
    const auto fitted = Elements::ElementManager::GetOverviewElements(&Data::SectionData::_AcastillageData);
    const auto news = Elements::ElementManager::GetNewElements(&Data::SectionData::_AcastillageData);
    LayoutKit kit = W::RuntimeKit(GetScene());
    for (std::size_t i = 0; i < elements.size(); ++i)
    {
        const auto& element = elements[i];
        const bool equipped = std::find(fitted.begin(), fitted.end(), element._ID) != fitted.end();
        // Row i is centred ROW * (i + 0.5) below the top, at -84, -252, -420 and so on; a height
        // of 152 out of 168 leaves 16 units between rows.
        Engine::GameObject& row =
            kit.PlacedNode(*container, "OverviewPopupElement", {0.5f, 1.0f},
                           {0.0f, -ROW * 0.5f - ROW * static_cast<float>(i)}, {840.0f, ROW - 16.0f});
        // A fitted sail gets a plain panel and no entry in m_Candidates, so CandidateCount()
        // counts the rows that can be chosen, not all the rows.
        if (equipped)
        {
            LayoutKit::Panel(row, Style::SURFACE_SOFT, Style::RADIUS_SMALL, false, false);
        }
        else
        {
            auto& button =
                W::RowButton<OverviewPopupElementButton>(row, Style::SURFACE, Style::RADIUS_SMALL, true);
            // The target is filled in before the button is enabled, as a press sends these three
            // values as they stand.
            button.m_OverviewElements = block;
            button.m_Index = index;
            button.m_NewID = element._ID;
            button.EnableButton();
            m_Candidates.push_back(button.SelfRef<OverviewPopupElementButton>());
        }
        kit.Badge(row, element._Element->_ElementGlobalData().m_Visual, {0.0f, 0.5f}, {76.0f, 0.0f}, 104.0f,
                  64.0f);
        // The x of 150 + 180 is the middle of a 360 wide box whose left edge lies at 150; the
        // condition bar below uses the same box.
        W::Fit(W::Text(kit, row, "", Style::BODY_BOLD.Sized(34.0f), Style::INK, {0.0f, 0.5f},
                       {150.0f + 180.0f, 24.0f}, {360.0f, 52.0f}, Engine::UI::TextAlignment::Left),
               24.0f)
            .m_Text =
            Engine::Localization::Instance().GetString(element._Element->_ElementGlobalData().m_TitleKey) +
            "  " + Tools::RomanConverter::IntToRoman(element._Rank);
        Engine::GameObject& bar = W::Bar(kit, row, {0.0f, 0.5f}, {150.0f + 180.0f, -30.0f}, {360.0f, 20.0f},
                                         Style::INK.WithAlpha(0.12f), Style::CONDITION);
        auto& gauge = row.AddComponent<Gauge>();
        gauge.m_Bar = bar.SelfRef();
        gauge.Initialization(element._MaintenanceValue, 1.0f, false);
        auto& info = W::InfoButton<InfoElementOverviewButton>(kit, row, {1.0f, 0.5f}, {-280.0f, 0.0f}, 64.0f);
        info.m_OverviewElements = block;
        info.ChangeID(element._ID);
        info.EnableButton();
        m_InfoButtons.push_back(info.SelfRef<InfoElementOverviewButton>());
        const bool isNew = std::find(news.begin(), news.end(), element._ID) != news.end();
        // Fitted goes before new: a sail that is both reads as fitted, and the chip's colour is
        // chosen in the same order.
        const char* mark = equipped ? "Overview_Fitted" : (isNew ? "Overview_New" : "Overview_Choose");
        Engine::GameObject& chip =
            kit.PlacedNode(row, "Mark", {1.0f, 0.5f}, {-120.0f, 0.0f}, {200.0f, 64.0f});
        LayoutKit::Panel(chip, equipped ? Style::INK : (isNew ? Style::WARNING : Style::ACCENT), 32.0f, false,
                         false);
        W::Fit(W::Text(kit, chip, mark, Style::BODY_BOLD.Sized(28.0f), Style::INK_ON_DARK, {0.5f, 0.5f},
                       {0.0f, 0.0f}, {184.0f, 56.0f}),
               20.0f);
    }
    LayoutKit::Rect(*container).m_SizeDelta.y = ROW * static_cast<float>(elements.size());
    if (Engine::GameObject* card = m_Card.Get())
    {
        // The title band, the subtitle, the rows and the bottom margin.
        const float rows = static_cast<float>(std::max<std::size_t>(elements.size(), 1));
        // The 88 is the subtitle's space above the list. An empty list still counts as one row,
        // while six rows need 1008 units by themselves and so hit the cap of 960.
        LayoutKit::Rect(*card).m_SizeDelta.y =
            std::min(MAX_HEIGHT, Style::POPUP_TITLE_BAND + 88.0f + ROW * rows + Style::MARGIN + 8.0f);
    }
}

void OverviewPopup::Hide()
{
    BaseInterfacePopup::Hide();
    // The rows stay in place until the next Initialization destroys them, so their buttons are
    // switched off here; a ref whose button is gone is skipped.
    for (const auto& ref : m_Candidates)
    {
        if (OverviewPopupElementButton* button = ref.Get())
        {
            button->DisableButton();
        }
    }
    for (const auto& ref : m_InfoButtons)
    {
        if (InfoElementOverviewButton* button = ref.Get())
        {
            button->DisableButton();
        }
    }
}

} // namespace Brelto::Tidewake::Interfaces
