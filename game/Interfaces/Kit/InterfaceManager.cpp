/*
 * Keeps the registered canvases, popups and transitions by type and moves the game between them. A
 * request to ChangeCanvas records the new type at once, picks the state, event and header rule for
 * it, and hands the actual swap to the transition of the destination, or runs it directly when
 * there is none. Popups follow a separate path, with two stacks that are pushed and popped
 * together. Canvases, popups and transitions have to be registered before they are asked for,
 * since a type without an entry is skipped.
 */
#include "game/Interfaces/Kit/InterfaceManager.h"

#include "engine/Services/Localization.h"
#include "game/Game/GameManager.h"
#include "game/Interfaces/Kit/BaseInterface.h"
#include "game/Interfaces/Kit/BaseTransition.h"
#include "game/Interfaces/Maintenance/MaintenanceCanvas.h"
#include "game/Tools/DistanceUnit.h"

#include <algorithm>

namespace Brelto::Tidewake::Interfaces
{

namespace
{
// Null stands for "keep the current state", which lets SwapCanvas pass its argument on without a
// check. Without a GameManager instance the call does nothing.
void SwitchGameState(Data::StateType stateType)
{
    if (stateType == Data::StateType::Null)
    {
        return;
    }
    if (auto* game = Game::GameManager::Instance())
    {
        game->StateChanged(stateType);
    }
}

// The switch has no default, so a compiler that warns about unhandled enumerators will point here
// when a canvas type is added. Null counts as a screen because changing to it is a valid request
// that hides everything.
bool IsScreenCanvas(Data::CanvasType canvasType)
{
    switch (canvasType)
    {
    case Data::CanvasType::Hangar:
    case Data::CanvasType::Maintenance:
    case Data::CanvasType::Improvement:
    case Data::CanvasType::Customization:
    case Data::CanvasType::BoatShop:
    case Data::CanvasType::GeneralShop:
    case Data::CanvasType::World:
    case Data::CanvasType::Destination:
    case Data::CanvasType::Overview:
    case Data::CanvasType::Level:
    case Data::CanvasType::Win:
    case Data::CanvasType::Lose:
    case Data::CanvasType::Loading:
    case Data::CanvasType::Mission:
    case Data::CanvasType::Null:
        return true;
    case Data::CanvasType::Header:
        return false;
    }
    // Reached by a value outside the enumeration, such as a bad cast; it is refused like the
    // header.
    return false;
}

// A range test, so it relies on the popup types lying between Profil and PurchaseConfirmation in
// the enumeration. A type added after PurchaseConfirmation is refused by OpenPopup until the upper
// bound moves.
bool IsKnownPopup(Data::PopupType popupType)
{
    const int value = static_cast<int>(popupType);
    return value >= static_cast<int>(Data::PopupType::Profil) &&
           value <= static_cast<int>(Data::PopupType::PurchaseConfirmation);
}
} // namespace

// Registering a second canvas for the same type replaces the first.
void InterfaceManager::SetCanvas(Data::CanvasType canvasType, BaseInterface* canvas)
{
    m_Canvases[canvasType] = Engine::RefTo(canvas);
}

void InterfaceManager::SetPopup(Data::PopupType popupType, BaseInterface* popup)
{
    m_Popups[popupType] = Engine::RefTo(popup);
}

void InterfaceManager::SetTransition(Data::CanvasType canvasType, BaseTransition* transition)
{
    m_Transitions[canvasType] = Engine::RefTo(transition);
}

// Uses find rather than the index operator, so a lookup never adds an empty entry to the map that
// HideAllExcept and the relocalizing walk go through. Callers must handle null.
BaseInterface* InterfaceManager::GetCanvas(Data::CanvasType canvasType) const
{
    const auto found = m_Canvases.find(canvasType);
    return found != m_Canvases.end() ? found->second.Get() : nullptr;
}

BaseInterface* InterfaceManager::GetPopup(Data::PopupType popupType) const
{
    const auto found = m_Popups.find(popupType);
    return found != m_Popups.end() ? found->second.Get() : nullptr;
}

BaseTransition* InterfaceManager::GetTransition(Data::CanvasType canvasType) const
{
    const auto found = m_Transitions.find(canvasType);
    return found != m_Transitions.end() ? found->second.Get() : nullptr;
}

// The type stack keeps a Null entry at its bottom, so it is one longer than the popup stack and
// its back can always be read. This clears the records only: it neither hides a popup nor raises
// OnPopupChanged.
void InterfaceManager::ResetPopupStacks()
{
    m_PopupTypeStacks.assign(1, Data::PopupType::Null);
    m_PopupStacks.clear();
    m_CurrentPopupType = Data::PopupType::Null;
    ++m_PopupStackResets;
}

void InterfaceManager::WakeUp()
{
    const auto relocalizeShown = [this]
    {
        // Generic because the two maps have different key types.
        const auto relocalize = [](const auto& interfaces)
        {
            for (const auto& [type, ref] : interfaces)
            {
                // Hidden interfaces are passed over; only what the player can see is rewritten on
                // the spot.
                if (BaseInterface* shown = ref.Get(); shown != nullptr && shown->IsActive())
                {
                    shown->Relocalize();
                }
            }
        };
        relocalize(m_Canvases);
        relocalize(m_Popups);
    };
    m_LocaleSubscription = Engine::Localization::Instance().OnSelectedLocaleChanged.Subscribe(
        [relocalizeShown](const std::string&) { relocalizeShown(); }, this);
    // Distances and speeds are written in the player's unit, which may change under a shown screen too.
    m_UnitSubscription = Tools::DistanceUnit::OnChanged.Subscribe(relocalizeShown, this);
}

void InterfaceManager::TearDown()
{
    // Both callbacks hold this manager's pointer, so the subscriptions are dropped when it is torn
    // down.
    m_LocaleSubscription.Reset();
    m_UnitSubscription.Reset();
}

// Clears the popup records even when the canvas is already current and ChangeCanvas returns early.
// Satelite and Null have no canvas of their own and leave the present one in place.
void InterfaceManager::Initialization(Data::StateType stateType)
{
    ResetPopupStacks();
    switch (stateType)
    {
    case Data::StateType::Hangar:
        ChangeCanvas(Data::CanvasType::Hangar);
        break;
    case Data::StateType::World:
        ChangeCanvas(Data::CanvasType::World);
        break;
    case Data::StateType::Level:
        ChangeCanvas(Data::CanvasType::Level);
        break;
    case Data::StateType::Loading:
        ChangeCanvas(Data::CanvasType::Loading);
        break;
    case Data::StateType::Satelite:
    case Data::StateType::Null:
        break;
    }
}

void InterfaceManager::ChangeCanvas(Data::CanvasType canvasType)
{
    if (canvasType == m_CurrentCanvasType)
    {
        return;
    }
    // The header is not a screen of its own and an unknown type names none: recording either would make
    // the current type disagree with the screen shown, and a later return to the real screen would be
    // refused as "already current".
    if (!IsScreenCanvas(canvasType))
    {
        return;
    }
    // Recorded before any transition plays, so CurrentCanvasType names the destination while the
    // old screen is still visible. A repeated request for the same canvas during the transition is
    // therefore ignored, as is one that arrives from within the state switch.
    m_PreviousCanvasType = m_CurrentCanvasType;
    m_CurrentCanvasType = canvasType;

    switch (canvasType)
    {
    case Data::CanvasType::Null:
        HideAllExcept(Data::CanvasType::Null, true);
        return;
    // Loading appears at once, without a transition, and is shown before the others are hidden.
    case Data::CanvasType::Loading:
        SwitchGameState(Data::StateType::Loading);
        if (BaseInterface* loading = GetCanvas(Data::CanvasType::Loading))
        {
            loading->Show();
        }
        HideAllExcept(Data::CanvasType::Loading, true);
        return;
    case Data::CanvasType::Win:
    case Data::CanvasType::Lose:
    {
        BaseTransition* transition = GetTransition(Data::CanvasType::Level);
        // From the voyage itself the outcome replaces the screen directly. From elsewhere, say
        // Hangar to Win, the voyage transition covers the swap, provided one is registered.
        // Neither path switches the game state or raises OnCanvasChanged.
        if (m_PreviousCanvasType == Data::CanvasType::Level || transition == nullptr)
        {
            SwapConditionCanvas(canvasType);
            return;
        }
        transition->Play([this, canvasType] { SwapConditionCanvas(canvasType); }, nullptr);
        return;
    }
    default:
        break;
    }

    // These defaults suit screens such as the shops: no state switch, an event, and the header
    // left as it is. The switch below lists the exceptions.
    Data::StateType state = Data::StateType::Null;
    bool raiseEvent = true;
    HeaderRule header = HeaderRule::Unchanged;
    switch (canvasType)
    {
    case Data::CanvasType::Hangar:
        state = Data::StateType::Hangar;
        header = HeaderRule::Shown;
        break;
    case Data::CanvasType::World:
        state = Data::StateType::World;
        break;
    case Data::CanvasType::Level:
        state = Data::StateType::Level;
        header = HeaderRule::Hidden;
        break;
    case Data::CanvasType::Mission:
        raiseEvent = false;
        break;
    default:
        break;
    }
    // Copied for the lambda, because m_PreviousCanvasType may have changed again by the time the
    // transition runs it.
    const Data::CanvasType previous = m_PreviousCanvasType;
    auto swap = [this, canvasType, state, raiseEvent, header, previous]
    {
        SwapCanvas(canvasType, state, raiseEvent, header);
        // The section is applied after Show, and only when coming from the overview; other ways
        // into maintenance leave the section alone.
        if (canvasType == Data::CanvasType::Maintenance && previous == Data::CanvasType::Overview)
        {
            if (auto* maintenance =
                    dynamic_cast<MaintenanceCanvas*>(GetCanvas(Data::CanvasType::Maintenance)))
            {
                maintenance->ChangeSection(m_OverviewToSectionType);
            }
        }
        HideAllExcept(canvasType, header == HeaderRule::Hidden);
    };
    if (BaseTransition* transition = GetTransition(canvasType))
    {
        transition->Play(swap, nullptr);
    }
    else
    {
        swap();
    }
}

// Listeners of OnCanvasChanged run after the state switch but before the canvas is shown.
// HeaderRule::Hidden is not handled here: the HideAllExcept call that follows in the swap takes
// care of it.
void InterfaceManager::SwapCanvas(Data::CanvasType canvasType, Data::StateType stateType, bool raiseEvent,
                                  HeaderRule header)
{
    SwitchGameState(stateType);
    if (raiseEvent)
    {
        OnCanvasChanged.Invoke(canvasType);
    }
    if (BaseInterface* canvas = GetCanvas(canvasType))
    {
        canvas->Show();
    }
    if (header == HeaderRule::Shown)
    {
        if (BaseInterface* headerCanvas = GetCanvas(Data::CanvasType::Header))
        {
            headerCanvas->Show();
        }
    }
}

void InterfaceManager::SwapConditionCanvas(Data::CanvasType canvasType)
{
    if (BaseInterface* canvas = GetCanvas(canvasType))
    {
        canvas->Show();
    }
    // The voyage screen hides the header, so the outcome screens bring it back.
    if (BaseInterface* header = GetCanvas(Data::CanvasType::Header))
    {
        header->Show();
    }
    HideAllExcept(canvasType, false);
}

void InterfaceManager::HideAllExcept(Data::CanvasType kept, bool hideHeader)
{
    for (const auto& [type, reference] : m_Canvases)
    {
        if (type == kept || (type == Data::CanvasType::Header && !hideHeader))
        {
            continue;
        }
        if (BaseInterface* canvas = reference.Get())
        {
            canvas->Hide();
        }
    }
}

// Both refusals come before any change, so a failed request leaves the two stacks matched.
void InterfaceManager::OpenPopup(Data::PopupType popupType)
{
    if (!IsKnownPopup(popupType))
    {
        return;
    }
    BaseInterface* popup = GetPopup(popupType);
    if (popup == nullptr)
    {
        return;
    }
    popup->Show();
    m_PopupStacks.push_back(Engine::RefTo(popup));
    m_PopupTypeStacks.push_back(popupType);
    m_CurrentPopupType = popupType;
    // Raised last, so a listener that reads CurrentPopupType or PopupCount sees the new popup.
    OnPopupChanged.Invoke(popupType);
}

void InterfaceManager::CloseCurrentPopup()
{
    if (m_PopupStacks.empty())
    {
        return;
    }
    // Copied, since a reference to the back element would dangle after pop_back.
    Engine::Ref<BaseInterface> popup = m_PopupStacks.back();
    m_PopupStacks.pop_back();
    if (m_PopupTypeStacks.size() > 1)
    {
        m_PopupTypeStacks.pop_back();
    }
    // With types {Null, Profil, PurchaseConfirmation}, closing makes Profil current; closing again
    // leaves Null.
    m_CurrentPopupType = m_PopupTypeStacks.back();
    if (BaseInterface* shown = popup.Get())
    {
        // A popup pushed twice stays open until its last entry is closed.
        const bool stillStacked = std::any_of(m_PopupStacks.begin(), m_PopupStacks.end(),
                                              [shown](const auto& other) { return other.Get() == shown; });
        if (!stillStacked)
        {
            shown->Hide();
        }
    }
}

// The section is stored first because ChangeCanvas may run the swap, which reads it, before
// returning.
void InterfaceManager::OverviewToMaintenance(Data::SectionType sectionType)
{
    m_OverviewToSectionType = sectionType;
    ChangeCanvas(Data::CanvasType::Maintenance);
}

} // namespace Brelto::Tidewake::Interfaces
