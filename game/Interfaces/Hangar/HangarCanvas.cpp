/*
 * Keeps the hangar screen in step with the selected boat. Show subscribes to boat and name changes
 * and Hide drops both subscriptions; a boat change runs Refresh with animation, while Show and
 * Relocalize run it without. Refresh first brings the saved content of a special boat up to date,
 * then fills the row, the texts, the shortcuts and the gauges. The screen has two states, a boat
 * or the buy slot, and an ID that gives no boat in the library means the buy slot.
 */
#include "game/Interfaces/Hangar/HangarCanvas.h"

#include "engine/Services/Localization.h"
#include "engine/UI/Text.h"
#include "game/Boats/BoatScriptableObject.h"
#include "game/Boats/BoatSelector.h"
#include "game/Controls/ControlManager.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveManager.h"
#include "game/Elements/ElementManager.h"
#include "game/Game/CountriesCsvHelper.h"
#include "game/Game/CsvHelperManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelMission.h"
#include "game/Interfaces/Buttons/InternButton.h"
#include "game/Interfaces/Hangar/DetailBoat.h"
#include "game/Interfaces/Hangar/GaugeWearController.h"
#include "game/Interfaces/Hangar/PlayButton.h"
#include "game/Interfaces/Improvement/GaugeImprovementController.h"
#include "game/Interfaces/Kit/DotCoordinator.h"
#include "game/Interfaces/Profile/ChangeBoatNamePopup.h"
#include "game/Tools/AnalyticsManager.h"
#include "game/Tutorial/TutorialManager.h"

#include <algorithm>

namespace Brelto::Tidewake::Interfaces
{

namespace
{
// Looks the place up by its index in the country list; a missing table or an index outside the
// list gives an empty string. The negative test comes before the cast, which would turn -1 into a
// huge unsigned number.
std::string LocationKey(int locationID)
{
    const auto* tables = Game::CsvHelperManager::Instance();
    const auto* countries = tables != nullptr ? tables->_CountriesCsvHelper() : nullptr;
    if (countries == nullptr || locationID < 0 ||
        static_cast<std::size_t>(locationID) >= countries->CountryDataList().size())
    {
        return {};
    }
    return countries->CountryDataList()[static_cast<std::size_t>(locationID)].m_Name;
}
} // namespace

void HangarCanvas::Show()
{
    // A second call while the screen is up stops here, so the subscriptions are not taken again
    // and the gauges are not reset.
    if (m_IsActive)
    {
        return;
    }
    Gameplay::LevelMission::m_MissionIndex = -1;
    BaseInterface::Show();
    // The repairs and improvements made since the hangar last showed are reported from here, once each.
    if (auto* analytics = Tools::AnalyticsManager::Instance())
    {
        analytics->ManageSpecificEventsWithParameters();
    }
    // The game area answers again, unless a tutorial step on screen keeps it still.
    if (auto* controls = Controls::ControlManager::Instance())
    {
        const auto* tutorial = Tutorial::TutorialManager::Instance();
        controls->ManageControls(tutorial != nullptr && tutorial->AreControlsLocked());
    }
    // Rebuilt on each showing, and before the Refresh below, which switches the shortcuts through
    // this list. The cast leaves out buttons of other types.
    m_InternButtons.clear();
    for (const auto& ref : m_Buttons)
    {
        if (auto* intern = dynamic_cast<InternButton*>(ref.Get()))
        {
            m_InternButtons.push_back(intern->SelfRef<InternButton>());
        }
    }
    m_BoatChangedSubscription = Boats::BoatSelector::OnBoatChanged.Subscribe(
        [this](int boatID, int currentID) { BoatSelector_OnBoatChanged(boatID, currentID); }, this);
    m_BoatNameSubscription = ChangeBoatNamePopup::OnBoatNameChanged.Subscribe(
        [this](const std::string& name) { ChangeBoatNamePopup_OnBoatNameChanged(name); }, this);
    const auto* selector = Boats::BoatSelector::Instance();
    // The first fill is not animated. Without a selector the ID is -1, which Refresh shows as the
    // buy slot.
    Refresh(selector != nullptr ? selector->BoatID() : -1, false);
}

void HangarCanvas::Hide()
{
    if (!m_IsActive)
    {
        return;
    }
    BaseInterface::Hide();
    // Both handlers capture this, so they are released here; Show subscribes again next time.
    m_BoatChangedSubscription.Reset();
    m_BoatNameSubscription.Reset();
}

// Only the name is passed on. No Refresh runs, so the counts and gauges stay as they are.
void HangarCanvas::ChangeBoatNamePopup_OnBoatNameChanged(const std::string& name)
{
    if (DetailBoat* detail = m_DetailBoat.Get())
    {
        detail->ChangeBoatName(name);
    }
}

void HangarCanvas::Relocalize()
{
    // The texts are looked up as Refresh writes them, so a change of language needs the whole fill
    // again, without moving the bars.
    const auto* selector = Boats::BoatSelector::Instance();
    Refresh(selector != nullptr ? selector->BoatID() : -1, false);
}

void HangarCanvas::BoatSelector_OnBoatChanged(int boatID, int /*currentID*/)
{
    Refresh(boatID, true);
}

void HangarCanvas::ManageSpecialBoat(int boatID)
{
    auto* boats = Data::SavedBoats();
    const auto* library = Game::LibraryManager::Instance();
    const Boats::BoatScriptableObject* boat =
        library != nullptr && boatID >= 0 ? library->GetBoat(boatID) : nullptr;
    // Boats sold in the shop are left alone here, as are IDs without a boat, such as the -1 of the
    // buy slot.
    if (boat == nullptr || boats == nullptr || boat->IsAccessInBoatShop())
    {
        return;
    }
    const auto& owned = boats->ElementBoats();
    const auto saved = std::find_if(owned.begin(), owned.end(),
                                    [boatID](const Data::BoatData& data) { return data._ID == boatID; });
    // Goes on only for a saved boat that is behind the library: saved 2 against 3 is upgraded,
    // saved 3 against 3 stops here, so repeated calls from Refresh cost only the lookup.
    if (saved == owned.end() || saved->_Version >= boat->Version())
    {
        return;
    }
    Data::SectionData fresh = boat->ComputeSectionData(1.0f, 1.0f);
    for (const Data::SectionType section : {Data::SectionType::Structure, Data::SectionType::Engine,
                                            Data::SectionType::Accessory, Data::SectionType::Acastillage})
    {
        Data::BaseSectionData& upgraded = *fresh.Get(section);
        const Data::BaseSectionData& before = *saved->_SectionData.Get(section);
        for (std::size_t k = 0; k < upgraded._Improvements.size() && k < upgraded._Maintenances.size(); ++k)
        {
            // Matched by improvement and not by position, since the new content may add or reorder
            // elements. If the old list is A, B and the new one A, C, B, then A takes old
            // condition 0, B takes old condition 1, and C is not found (a negative index) and
            // keeps the value ComputeSectionData gave it.
            const int at = before.IndexOfImprovement(upgraded._Improvements[k]);
            if (at >= 0 && static_cast<std::size_t>(at) < before._Maintenances.size())
            {
                upgraded._Maintenances[k] = before._Maintenances[static_cast<std::size_t>(at)];
            }
        }
    }
    const int version = boat->Version();
    // The old data has been read in full by now, so replacing it cannot disturb the copy above.
    // The version goes last and marks the upgrade as done for the check at the top.
    boats->SetSectionData(boatID, fresh);
    boats->SetBoatVersion(boatID, version);
}

void HangarCanvas::ShowRowPlace()
{
    const auto* selector = Boats::BoatSelector::Instance();
    const int boats = selector != nullptr ? static_cast<int>(selector->UnlockedBoats().size()) : 0;
    // The upper bound is the boat count itself, one past the last boat's index, to leave a place
    // for the buy slot. With 3 boats the places are 0 to 3, and a CurrentID of 5 becomes 3.
    const int current = selector != nullptr ? std::clamp(selector->CurrentID(), 0, boats) : 0;
    // Without a boat the buy slot is all there is: nothing to browse.
    m_BoatArrows.Show(boats > 0 ? current : 0, boats);
    if (DotCoordinator* dots = m_BoatDots.Get())
    {
        dots->GetGameObject().SetActive(boats > 0);
        dots->Initialization(current, boats);
    }
}

void HangarCanvas::Refresh(int boatID, bool withAnimation)
{
    // Must come before the counts and gauges below, so that they are asked for after any upgrade
    // of the saved content.
    ManageSpecialBoat(boatID);
    ShowRowPlace();
    const auto& localization = Engine::Localization::Instance();
    const auto* library = Game::LibraryManager::Instance();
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
    if (Engine::UI::Text* details = m_BoatDetails.Get())
    {
        details->m_Text = buy ? localization.GetString("Hangar_NewBoatDetails")
                              : localization.GetString("Hangar_BoatDetails",
                                                       {localization.GetString(boat->_LocalizationKeyBrand()),
                                                        localization.GetString(boat->_LocalizationKeyType()),
                                                        std::to_string(boat->_Size())});
    }
    ManageDetailBoat(buy ? -1 : boatID);
    // Written after ManageDetailBoat has hidden the boat's details: BuildLayout gives DetailBoat
    // and m_BoatName the same text, so the buy slot's title has to be the last one written.
    if (buy)
    {
        if (Engine::UI::Text* name = m_BoatName.Get())
        {
            name->m_Text = localization.GetString("Hangar_NewBoat");
        }
    }
    for (const auto& ref : m_InternButtons)
    {
        if (InternButton* button = ref.Get())
        {
            // Testing buy first also guards the pointer: on the buy slot boat is null and
            // IsAccessInBoatShop is not reached.
            button->ManageVisual(!buy, !buy && !boat->IsAccessInBoatShop());
        }
    }
    if (Engine::UI::Text* count = m_ImprovementCountReady.Get())
    {
        // Reads like "3 / 12", owned then total; the buy slot clears it so the previous boat's
        // figures do not stay.
        count->m_Text = buy ? std::string()
                            : std::to_string(Elements::ElementManager::GetBoatElementsCount()) + " / " +
                                  std::to_string(Elements::ElementManager::GetBoatElementsMaxCount());
    }
    if (Engine::UI::Text* count = m_MaintenanceCount.Get())
    {
        count->m_Text = buy ? std::string()
                            : std::to_string(Elements::ElementManager::GetElementAllDestroyCount()) +
                                  GaugeWearController::SPRITE_ASSET_DESTROY + "  " +
                                  std::to_string(Elements::ElementManager::GetElementAllWearCount()) +
                                  GaugeWearController::SPRITE_ASSET_WEAR;
    }
    // Without a boat there is nothing to gauge: the card goes rather than show empty bars.
    if (GaugeImprovementController* gauges = m_GaugeImprovementController.Get())
    {
        gauges->GetGameObject().SetActive(!buy);
        buy ? gauges->InitializationVoid() : gauges->InitializationBoat(withAnimation);
    }
    // No SetActive here: BuildLayout puts both controllers on the same card, so the switch above
    // already hides or shows this gauge too.
    if (GaugeWearController* gauges = m_GaugeWearController.Get())
    {
        buy ? gauges->InitializationVoid() : gauges->InitializationBoat(withAnimation);
    }
}

// Takes -1 for the buy slot. Only the miles and the shop test use boatID; the name and the place
// are asked for without an ID, so the caller should pass the selected boat.
void HangarCanvas::ManageDetailBoat(int boatID)
{
    DetailBoat* detail = m_DetailBoat.Get();
    const auto* boats = Data::SavedBoats();
    const auto* library = Game::LibraryManager::Instance();
    const Boats::BoatScriptableObject* boat =
        library != nullptr && boatID >= 0 ? library->GetBoat(boatID) : nullptr;
    if (detail == nullptr)
    {
        return;
    }
    if (boat == nullptr || boats == nullptr)
    {
        detail->Hide();
        return;
    }
    detail->Initialize(boats->GetMilles(boatID), LocationKey(boats->GetLocationBoat()),
                       ChangeBoatNamePopup::CurrentBoatName(), !boat->IsAccessInBoatShop());
}

} // namespace Brelto::Tidewake::Interfaces
