/*
 * Keeps the hangar's texts and main button in step with the selected boat. Showing the screen
 * subscribes to the boat selector and hiding it drops the subscription, so a hidden hangar does no
 * work on a change. One handler turns a selection into the name, the details, the title and the
 * button's buy flag.
 */
#include "game/Interfaces/HangarCanvas.h"

#include "engine/Services/Localization.h"
#include "engine/UI/Text.h"
#include "game/Boats/BoatScriptableObject.h"
#include "game/Boats/BoatSelector.h"
#include "game/Controls/ControlManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Interfaces/PlayButton.h"

namespace Brelto::Tidewake::Interfaces
{

void HangarCanvas::Show()
{
    // Showing twice must not run the subscription and the refresh again.
    if (m_IsActive)
    {
        return;
    }
    BaseInterface::Show();
    if (auto* controls = Controls::ControlManager::Instance())
    {
        controls->m_Lock = false;
    }
    m_BoatChangedSubscription = Boats::BoatSelector::OnBoatChanged.Subscribe(
        [this](int boatID, int currentID) { BoatSelector_OnBoatChanged(boatID, currentID); }, this);
    // The event reports later changes, so the handler is run once by hand for the current
    // selection. Without a selector it gets -1, which shows the buy slot.
    const auto* selector = Boats::BoatSelector::Instance();
    BoatSelector_OnBoatChanged(selector != nullptr ? selector->BoatID() : -1,
                               selector != nullptr ? selector->CurrentID() : 0);
}

void HangarCanvas::Hide()
{
    if (!m_IsActive)
    {
        return;
    }
    BaseInterface::Hide();
    m_BoatChangedSubscription.Reset();
}

void HangarCanvas::BoatSelector_OnBoatChanged(int boatID, int /*currentID*/)
{
    const auto& localization = Engine::Localization::Instance();
    const auto* library = Game::LibraryManager::Instance();
    // A missing library, a negative ID or a null from the library all count as the buy slot. The
    // texts below use the boat only when `buy` is false, so the two must stay tied.
    const Boats::BoatScriptableObject* boat =
        library != nullptr && boatID >= 0 ? library->GetBoat(boatID) : nullptr;
    const bool buy = boat == nullptr;
    if (PlayButton* play = m_PlayButton.Get())
    {
        play->m_IsBuy = buy;
    }
    if (Engine::UI::Text* title = m_PlayTitle.Get())
    {
        title->m_Text = localization.GetString(buy ? "Hangar_Buy" : "Hangar_Play");
    }
    if (Engine::UI::Text* name = m_BoatName.Get())
    {
        name->m_Text = buy ? localization.GetString("Hangar_NewBoat")
                           : localization.GetString(boat->_LocalizationKeyName());
    }
    if (Engine::UI::Text* details = m_BoatDetails.Get())
    {
        details->m_Text = buy ? localization.GetString("Hangar_NewBoatDetails")
                              : localization.GetString("Hangar_BoatDetails",
                                                       {localization.GetString(boat->_LocalizationKeyBrand()),
                                                        localization.GetString(boat->_LocalizationKeyType()),
                                                        std::to_string(boat->_Size())});
    }
}

} // namespace Brelto::Tidewake::Interfaces
