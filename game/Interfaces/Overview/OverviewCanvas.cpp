/*
 * Shows the overview screen: the route, blocks of cards stacked in a scrolling list, and a start
 * button that is on only while no block is broken. Show prepares the blocks, lays them out and
 * then subscribes to the buttons and to block updates; Hide stops the blocks and drops those
 * subscriptions. Clicks arrive through static events that carry the block concerned, so the canvas
 * only passes them on to the matching popup.
 */
#include "game/Interfaces/Overview/OverviewCanvas.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Services/Localization.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Interfaces/Kit/InformationPopup.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Overview/InfoElementOverviewButton.h"
#include "game/Interfaces/Overview/OverviewElement.h"
#include "game/Interfaces/Overview/OverviewElementButton.h"
#include "game/Interfaces/Overview/OverviewElements.h"
#include "game/Interfaces/Overview/OverviewPopup.h"

#include <algorithm>
#include <stdexcept>

namespace Brelto::Tidewake::Interfaces
{

namespace
{
constexpr float BLOCK_HEADER = 128.0f;
// Cards are placed but not resized here, so their real height has to agree with this value, while
// their width is read from each card.
constexpr float CARD_HEIGHT = 248.0f;
constexpr float CARD_GAP = 24.0f;
// The centring in Arrange subtracts 1, the middle column of three, so another number of columns
// needs another offset.
constexpr int COLUMNS = 3;
} // namespace

void OverviewCanvas::Show()
{
    // A second Show would initialize the blocks again without a Stop in between.
    if (m_IsActive)
    {
        return;
    }
    BaseInterface::Show();
    ShowRoute();
    for (const auto& ref : m_Blocks)
    {
        if (OverviewElements* block = ref.Get())
        {
            block->Initialization();
        }
    }
    // Arrange counts the active cards, so it has to follow the initialization of the blocks.
    Arrange();
    ManageStartButton();
    m_Subscriptions.clear();
    m_Subscriptions.push_back(OverviewElementButton::OnButtonClicked.Subscribe(
        [this](OverviewElements* block, int index)
        {
            auto* interfaces = InterfaceManager::Instance();
            // The popup is looked up on the first click and kept. If it is not found, or is of
            // another type, the Ref stays empty and the next click tries again.
            if (m_OverviewPopup.Get() == nullptr && interfaces != nullptr)
            {
                if (auto* found =
                        dynamic_cast<OverviewPopup*>(interfaces->GetPopup(Data::PopupType::Overview)))
                {
                    m_OverviewPopup = found->SelfRef<OverviewPopup>();
                }
            }
            OverviewPopup* popup = m_OverviewPopup.Get();
            if (block == nullptr || popup == nullptr || interfaces == nullptr)
            {
                return;
            }
            // The popup gets its block, index and candidates before it opens, so it does not
            // appear with the content of an earlier click.
            popup->Initialization(block, index, block->Candidates(index));
            interfaces->OpenPopup(Data::PopupType::Overview);
        },
        this));
    m_Subscriptions.push_back(InfoElementOverviewButton::OnButtonClicked.Subscribe(
        [](OverviewElements* block, int ID)
        {
            if (block == nullptr)
            {
                return;
            }
            for (const auto& parameter : block->ElementParameters())
            {
                if (parameter._ID == ID)
                {
                    // The popup receives a plain pointer; the element still belongs to the block's
                    // parameter. An id that matches no parameter opens nothing.
                    InformationPopup::Open(parameter._Element.get());
                    return;
                }
            }
        },
        this));
    m_Subscriptions.push_back(
        OverviewElements::OnElementUpdated.Subscribe([this] { ManageStartButton(); }, this));
}

void OverviewCanvas::ShowRoute()
{
    auto* text = m_Route.Get();
    if (text == nullptr)
    {
        return;
    }
    try
    {
        const auto& localization = Engine::Localization::Instance();
        const auto [departure, destination] = Gameplay::LevelDestination::GetDepartureDestinationNames();
        // Departure and destination are themselves keys, so each is translated before it goes into
        // the translated pattern.
        text->m_Text = localization.GetString(
            "Overview_Route", {localization.GetString(departure), localization.GetString(destination)});
    }
    catch (const std::out_of_range&)
    {
        // A voyage outside the countries table has no names to show.
        text->m_Text.clear();
    }
}

void OverviewCanvas::Relocalize()
{
    ShowRoute();
    // The cards write their texts themselves, so they are asked to do it again; the layout and the
    // subscriptions stay as they are.
    for (auto* element : GetGameObject().GetComponentsInChildren<OverviewElement>())
    {
        element->ShowTexts();
    }
}

void OverviewCanvas::Hide()
{
    if (!m_IsActive)
    {
        return;
    }
    BaseInterface::Hide();
    for (const auto& ref : m_Blocks)
    {
        if (OverviewElements* block = ref.Get())
        {
            block->Stop();
        }
    }
    if (Engine::GameObject* content = m_ElementContent.Get())
    {
        // Scrolls the list back to the top, so the next Show does not begin where the player left
        // it.
        content->GetComponent<Engine::UI::RectTransform>()->m_AnchoredPosition.y = 0.0f;
    }
    m_Subscriptions.clear();
}

void OverviewCanvas::ManageStartButton()
{
    // Missing blocks do not count as broken, and with no blocks at all the start is allowed.
    m_IsStartOn = std::none_of(m_Blocks.begin(), m_Blocks.end(),
                               [](const auto& ref) { return ref.Get() != nullptr && ref.Get()->IsBroken(); });
    if (Engine::GameObject* on = m_StartOn.Get())
    {
        on->SetActive(m_IsStartOn);
    }
    if (Engine::GameObject* off = m_StartOff.Get())
    {
        off->SetActive(!m_IsStartOn);
    }
}

// Stacks the blocks down the list, each as tall as its rows of visible cards.
void OverviewCanvas::Arrange()
{
    float top = 0.0f;
    for (const auto& ref : m_Blocks)
    {
        OverviewElements* block = ref.Get();
        if (block == nullptr)
        {
            continue;
        }
        int visible = 0;
        for (const auto& card : block->m_OverviewElements)
        {
            if (OverviewElement* element = card.Get();
                element != nullptr && element->GetGameObject().IsActiveSelf())
            {
                auto& rect = *element->GetGameObject().GetComponent<Engine::UI::RectTransform>();
                // Only active cards advance the count, so hidden ones leave no hole in the grid.
                const int column = visible % COLUMNS;
                const int row = visible / COLUMNS;
                // The x position is measured from the middle column and y goes down from the
                // header. The fifth visible card has column 1 and row 1, so x is 0 and y is -128 -
                // 124 - 272 = -524.
                rect.m_AnchoredPosition = {
                    (static_cast<float>(column) - 1.0f) * (rect.m_SizeDelta.x + CARD_GAP),
                    -BLOCK_HEADER - CARD_HEIGHT * 0.5f - (CARD_HEIGHT + CARD_GAP) * static_cast<float>(row)};
                ++visible;
            }
        }
        // Rounds up: four cards need two rows, making the block 128 + 544 + 8 = 680 high. A block
        // with no visible card still keeps the space of one row.
        const int rows = std::max(1, (visible + COLUMNS - 1) / COLUMNS);
        const float height = BLOCK_HEADER + (CARD_HEIGHT + CARD_GAP) * static_cast<float>(rows) + 8.0f;
        auto& rect = *block->GetGameObject().GetComponent<Engine::UI::RectTransform>();
        rect.m_SizeDelta.y = height;
        rect.m_AnchoredPosition.y = -top;
        top += height + CARD_GAP;
    }
    if (Engine::GameObject* content = m_ElementContent.Get())
    {
        // The content is as tall as the stacked blocks, including the gap after the last one, so
        // the list can scroll to its end.
        content->GetComponent<Engine::UI::RectTransform>()->m_SizeDelta.y = top;
    }
}

} // namespace Brelto::Tidewake::Interfaces
