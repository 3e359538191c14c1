/*
 * Drives the profile screen: Show subscribes to the buttons' static events, then fills the widgets
 * from the saved data, and Hide drops the subscriptions and takes the chooser entries away again.
 * In between, presses arrive as events and lead to name editing, a picture or language pick, the
 * unit switch, the sub-panels or the deletion of analytics. Two small states steer this: whether
 * the name is being edited and how far the deletion has been confirmed. Widgets and managers are
 * checked before use, so a missing one only leaves its part undone.
 */
#include "game/Interfaces/Profile/ProfilPopup.h"

#include "engine/Core/GameObject.h"
#include "engine/Services/Localization.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveJourneyManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Game/TotalHoursController.h"
#include "game/Interfaces/Kit/Style.h"
#include "game/Interfaces/Loading/CloseGTUButton.h"
#include "game/Interfaces/Loading/ClosePPButton.h"
#include "game/Interfaces/Loading/OpenGTUButton.h"
#include "game/Interfaces/Loading/OpenPPButton.h"
#include "game/Interfaces/Profile/ChangeFlagController.h"
#include "game/Interfaces/Profile/ChangePictureController.h"
#include "game/Interfaces/Profile/ChangePseudoButton.h"
#include "game/Interfaces/Profile/ChangeUnitButton.h"
#include "game/Interfaces/Profile/CloseFlagButton.h"
#include "game/Interfaces/Profile/ClosePictureButton.h"
#include "game/Interfaces/Profile/DeleteAnalyticsButton.h"
#include "game/Interfaces/Profile/FlagElementButton.h"
#include "game/Interfaces/Profile/LevelSystem.h"
#include "game/Interfaces/Profile/OpenFlagButton.h"
#include "game/Interfaces/Profile/OpenPictureButton.h"
#include "game/Interfaces/Profile/PictureElementButton.h"
#include "game/Interfaces/Profile/RankSystem.h"
#include "game/Interfaces/Profile/SettingsController.h"
#include "game/Tools/AnalyticsManager.h"
#include "game/Tools/Distance.h"
#include "game/Tools/LocalizationCreationDate.h"
#include "game/Tools/LocalizationManager.h"
#include "game/Tools/LocalizationUnit.h"

#include <algorithm>
#include <cmath>

namespace Brelto::Tidewake::Interfaces
{

namespace
{
Data::SaveManager* Save()
{
    return Data::SaveManager::Instance();
}
// An index outside the flag list leaves the image as it was, so a language without a flag does not
// read past the end.
void ShowFlagOf(Engine::UI::Image* image, int id)
{
    const auto* library = Game::LibraryManager::Instance();
    if (image != nullptr && library != nullptr && id >= 0 && id < static_cast<int>(library->m_Flags.size()))
    {
        image->m_Sprite = library->m_Flags[static_cast<std::size_t>(id)];
    }
}
} // namespace

// Share of voyages that ended in an arrival, in percent and rounded up, from 0 to 100. One arrival
// in three voyages gives (100 + 2) / 3 = 34.
int ProfilPopup::ComputeWinRate(float arrivals, float journeyCount)
{
    // The counts are whole numbers kept as floats; the ceiling is taken of the exact ratio, in integers, so
    // that 11 in 20 reads 55 %, not the 56 % that 0.55 x 100 gives in floating point.
    const long long voyages = std::llround(std::max(journeyCount, 0.0f));
    // Arrivals are capped at the voyages so that counts which disagree cannot show more than 100
    // %.
    const long long won = std::min(std::llround(std::max(arrivals, 0.0f)), voyages);
    if (voyages <= 0)
    {
        return 0;
    }
    // Adding voyages - 1 before the integer division rounds up: 11 in 20 gives 1119 / 20 = 55.
    return static_cast<int>((won * 100 + voyages - 1) / voyages);
}

void ProfilPopup::Show()
{
    // Showing twice would subscribe a second time, and each press would then act twice.
    if (m_IsActive)
    {
        return;
    }
    BaseInterfacePopup::Show();
    // Keeps each subscription in m_Subscriptions, so Hide can end them together by clearing the
    // list.
    auto on = [this](Engine::Subscription subscription)
    {
        m_Subscriptions.push_back(std::move(subscription));
    };
    // The button events are static and carry no sender, so the popup listens only while it is
    // shown.
    on(ChangePseudoButton::OnButtonClicked.Subscribe([this] { ChangePseudo(); }, this));
    on(OpenPictureButton::OnButtonClicked.Subscribe([this] { GTUANDPPPopup::OpenSubPanel(m_Picture); },
                                                    this));
    on(ClosePictureButton::OnButtonClicked.Subscribe([this] { GTUANDPPPopup::CloseSubPanel(m_Picture); },
                                                     this));
    on(OpenFlagButton::OnButtonClicked.Subscribe([this] { GTUANDPPPopup::OpenSubPanel(m_Flag); }, this));
    on(CloseFlagButton::OnButtonClicked.Subscribe([this] { GTUANDPPPopup::CloseSubPanel(m_Flag); }, this));
    on(PictureElementButton::OnButtonClicked.Subscribe([this](int id) { PickPicture(id); }, this));
    on(FlagElementButton::OnButtonClicked.Subscribe([this](int id) { PickFlag(id); }, this));
    on(OpenGTUButton::OnButtonClicked.Subscribe([this] { GTUANDPPPopup::OpenSubPanel(m_GTU); }, this));
    on(CloseGTUButton::OnButtonClicked.Subscribe([this] { GTUANDPPPopup::CloseSubPanel(m_GTU); }, this));
    on(OpenPPButton::OnButtonClicked.Subscribe([this] { GTUANDPPPopup::OpenSubPanel(m_PP); }, this));
    on(ClosePPButton::OnButtonClicked.Subscribe([this] { GTUANDPPPopup::CloseSubPanel(m_PP); }, this));
    on(ChangeUnitButton::OnButtonClicked.Subscribe(
        [this]
        {
            if (auto* unit = m_LocalizationDistanceUnit.Get())
            {
                unit->ChangeUnit();
            }
        },
        this));
    // Each opening starts from the first step, so a confirmation left pending at the last closing
    // does not count.
    m_DeleteStep = DeleteStep::Offered;
    ShowDeleteAnalytics();
    on(DeleteAnalyticsButton::OnButtonClicked.Subscribe([this] { PressDeleteAnalytics(); }, this));
    if (auto* toggle = m_EnableDisableAnalytics.Get())
    {
        on(toggle->OnValueChanged.Subscribe(
            [](bool isOn)
            {
                if (auto* analytics = Tools::AnalyticsManager::Instance())
                {
                    analytics->ManageAnalytics(isOn, true);
                }
            },
            this));
    }

    // A sub-panel left open when the popup was closed must not greet the player at the next
    // opening.
    for (GTUANDPPPopup::SubPanel* panel : {&m_Picture, &m_Flag, &m_GTU, &m_PP})
    {
        if (auto* root = panel->m_Root.Get())
        {
            root->SetActive(false);
        }
    }
    const auto* player = Data::SavedPlayer();
    if (auto* field = m_PlayerName.Get())
    {
        // Without a saved player the field is empty. It stays locked until ChangePseudo unlocks
        // it.
        field->SetTextWithoutNotify(player != nullptr ? player->PlayerName() : std::string());
        field->SetInteractable(false);
    }
    // The flag and the two icons change together: the change icon is visible outside editing, the
    // validated icon during it.
    m_NameCanChanged = false;
    if (auto* icon = m_IconChangeName.Get())
    {
        icon->SetActive(true);
    }
    if (auto* icon = m_IconValidatedName.Get())
    {
        icon->SetActive(false);
    }
    // The picture comes from the save here, so it is not written back.
    ShowPicture(player != nullptr ? player->PlayerPictureID() : -1, false);
    ShowFlag();
    ShowStatistics();
    if (auto* toggle = m_EnableDisableAnalytics.Get())
    {
        // Only the value 1 shows as consent; other values and a missing player leave the toggle
        // off.
        toggle->SetIsOn(player != nullptr && player->PlayerAnalytics() == 1);
    }
    if (auto* settings = m_SettingsController.Get())
    {
        settings->Initialization();
    }
    if (auto* pictures = m_ChangePictureController.Get())
    {
        // The entries added here are removed in Hide, so each opening builds the lists anew and
        // marks the current choice.
        pictures->AddElements();
    }
    if (auto* flags = m_ChangeFlagController.Get())
    {
        flags->AddElements();
    }
    if (auto* rank = m_RankSystem.Get())
    {
        rank->Initialization();
    }
    if (auto* level = m_LevelSystem.Get())
    {
        level->Initialization();
    }
}

void ProfilPopup::Hide()
{
    if (!m_IsActive)
    {
        return;
    }
    BaseInterfacePopup::Hide();
    m_Subscriptions.clear();
    // Closing the popup during editing keeps the typed name, because EndNameEditing hands it to
    // the saved player.
    if (m_NameCanChanged)
    {
        EndNameEditing();
    }
    if (auto* settings = m_SettingsController.Get())
    {
        settings->Stop();
    }
    if (auto* pictures = m_ChangePictureController.Get())
    {
        pictures->RemoveElements();
    }
    if (auto* flags = m_ChangeFlagController.Get())
    {
        flags->RemoveElements();
    }
}

// Replaces the text in the field only; the saved name is not touched here.
void ProfilPopup::ChangeName(const std::string& name)
{
    if (auto* field = m_PlayerName.Get())
    {
        field->SetTextWithoutNotify(name);
    }
}

void ProfilPopup::PressDeleteAnalytics()
{
    // Deleting cannot be undone: the first press asks, the second deletes.
    if (m_DeleteStep != DeleteStep::Confirming)
    {
        // This branch is also taken from Done, so deleting again needs two more presses.
        m_DeleteStep = DeleteStep::Confirming;
        ShowDeleteAnalytics();
        return;
    }
    if (auto* analytics = Tools::AnalyticsManager::Instance())
    {
        analytics->DeleteAnalytics();
    }
    if (auto* toggle = m_EnableDisableAnalytics.Get())
    {
        toggle->SetIsOn(false);
    }
    m_DeleteStep = DeleteStep::Done;
    ShowDeleteAnalytics();
}

// The label is the only sign of the current step, so it has to be redrawn after each change of
// m_DeleteStep.
void ProfilPopup::ShowDeleteAnalytics()
{
    if (auto* label = m_DeleteAnalyticsLabel.Get())
    {
        label->m_Text = Engine::Localization::Instance().GetString(
            m_DeleteStep == DeleteStep::Confirming ? "Settings_DeleteAnalyticsConfirm"
            : m_DeleteStep == DeleteStep::Done     ? "Settings_DeleteAnalyticsDone"
                                                   : "Settings_DeleteAnalytics");
    }
}

// Missing managers count as 0, so the texts are still written when there is no save.
void ProfilPopup::ShowStatistics()
{
    const auto* save = Save();
    const auto* journeys = save != nullptr ? save->_SaveJourneyManager() : nullptr;
    const auto* boats = save != nullptr ? save->_SaveBoatManager() : nullptr;
    const float journeyCount = journeys != nullptr ? journeys->JourneyCount() : 0.0f;
    const float rescueCount = journeys != nullptr ? journeys->RescueCount() : 0.0f;
    if (auto* creation = m_LocalizationCreationDate.Get())
    {
        creation->ChangeLocalizedText();
    }
    if (auto* text = m_TotalHoursText.Get())
    {
        const auto* hours = Game::TotalHoursController::Instance();
        text->m_Text =
            Tools::LocalizationManager::FormatBigNumber(hours != nullptr ? hours->GetTotalHours() : 0) +
            TOTAL_HOURS_SUFFIX;
    }
    if (auto* text = m_JourneyCountText.Get())
    {
        // The cap limits the displayed number only; the win rate below uses the uncapped count.
        text->m_Text = Tools::LocalizationManager::FormatBigNumber(static_cast<long long>(
            Game::LibraryManager::CapDisplayedValue(journeyCount, Game::LibraryManager::JOURNEY_COUNT_MAX)));
    }
    if (auto* text = m_WinRateText.Get())
    {
        const float arrivals = boats != nullptr ? boats->GetAllBoatAllLocationCount() : 0.0f;
        // Rescues are added to the journeys in the divisor, so each one lowers the rate: 8
        // arrivals with 8 journeys and 2 rescues read 80 %.
        text->m_Text = std::to_string(ComputeWinRate(arrivals, journeyCount + rescueCount)) + WIN_RATE_SUFFIX;
    }
    if (auto* unit = m_LocalizationDistanceUnit.Get())
    {
        // The cap comes before the conversion, so the kilometres describe the same distance as the
        // miles shown.
        const float miles =
            Game::LibraryManager::CapDisplayedValue(boats != nullptr ? boats->GetAllMilles() : 0.0f);
        // Both units are handed over together and rounded separately, the kilometres from the
        // unrounded miles. A half goes to the even number: 2.5 gives 2 and 3.5 gives 4.
        unit->ManageTexts(Engine::Mathf::RoundHalfEven(miles),
                          Engine::Mathf::RoundHalfEven(Tools::Distance::MilesToKilometres(miles)));
    }
}

// Draws the picture for an index and, when withSave is set, also stores that index for the player.
void ProfilPopup::ShowPicture(int id, bool withSave)
{
    const auto* library = Game::LibraryManager::Instance();
    if (auto* image = m_PictureImage.Get(); image != nullptr && library != nullptr)
    {
        // An index outside the list, such as the -1 of a player without a picture, selects the
        // placeholder icon.
        const bool valid = id >= 0 && id < static_cast<int>(library->m_Pictures.size());
        image->m_Sprite = valid ? library->m_Pictures[static_cast<std::size_t>(id)] : library->m_NoPicture;
        // Icons take the sea tint; the pictures are emoji, drawn in their own colours.
        image->m_Color = valid ? Style::INK_ON_DARK : Style::ACCENT;
    }
    if (withSave)
    {
        if (auto* player = Data::SavedPlayer())
        {
            player->ChangePlayerPictureID(id);
        }
    }
}

void ProfilPopup::ShowFlag()
{
    ShowFlagOf(m_FlagImage.Get(), ChangeFlagController::SavedLanguagePosition());
}

// One button serves both ways: the first press unlocks the name field, the next one ends the
// editing and saves.
void ProfilPopup::ChangePseudo()
{
    if (m_NameCanChanged)
    {
        EndNameEditing();
        return;
    }
    m_NameCanChanged = true;
    if (auto* field = m_PlayerName.Get())
    {
        field->SetInteractable(true);
        field->ActivateInputField();
    }
    if (auto* icon = m_IconChangeName.Get())
    {
        icon->SetActive(false);
    }
    if (auto* icon = m_IconValidatedName.Get())
    {
        icon->SetActive(true);
    }
}

// Shared by the second press of the name button and by Hide, so both ways out lock the field,
// restore the icons and save.
void ProfilPopup::EndNameEditing()
{
    m_NameCanChanged = false;
    std::string name;
    if (auto* field = m_PlayerName.Get())
    {
        field->DeactivateInputField();
        field->SetInteractable(false);
        name = field->GetText();
    }
    if (auto* icon = m_IconChangeName.Get())
    {
        icon->SetActive(true);
    }
    if (auto* icon = m_IconValidatedName.Get())
    {
        icon->SetActive(false);
    }
    if (auto* player = Data::SavedPlayer())
    {
        player->ChangePlayerName(name);
    }
}

// Updates the image and the save first, then moves the mark in the list and closes the chooser.
void ProfilPopup::PickPicture(int id)
{
    ShowPicture(id, true);
    if (auto* pictures = m_ChangePictureController.Get())
    {
        pictures->ChangeElementSelected(id);
    }
    GTUANDPPPopup::CloseSubPanel(m_Picture);
}

// Translates the position of the picked flag into a language code, since the button knows only its
// index.
void ProfilPopup::PickFlag(int id)
{
    if (auto* localization = Tools::LocalizationManager::Instance())
    {
        // The same list gives SavedLanguagePosition its index, so a pick of 2 is found at 2 again
        // once that code is saved.
        const auto codes = localization->LanguageCodes();
        if (id >= 0 && id < static_cast<int>(codes.size()))
        {
            localization->ChangeLocales(codes[static_cast<std::size_t>(id)], true);
            // The flag is drawn from the picked index directly, without looking the saved code up
            // again.
            ShowFlagOf(m_FlagImage.Get(), id);
        }
    }
    if (auto* flags = m_ChangeFlagController.Get())
    {
        flags->ChangeElementSelected(id);
    }
    GTUANDPPPopup::CloseSubPanel(m_Flag);
}

} // namespace Brelto::Tidewake::Interfaces
