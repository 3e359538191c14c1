/*
 * Holds the table that gives each listed button class its click sound and haptic, and looks rows
 * up by class name. BaseInterfaceButton::PlayFeedback passes its ClassName to Find, then plays the
 * sound and haptic of the row it gets back. The table is built once, during static initialization,
 * and is const from then on, so rows can be handed out by pointer or reference without copying.
 * The key is plain text: a class whose ClassName changes without its row changing too still
 * handles its clicks, but without feedback.
 */
#include "game/Interfaces/Kit/ButtonCatalogue.h"

#include <algorithm>

namespace Brelto::Tidewake::Interfaces
{

namespace
{
using Haptic = ButtonCatalogue::Haptic;

// Every button class of the game with its click sound and haptic, in one place so that the feel of the
// game is tuned here and nowhere else.
const std::vector<ButtonCatalogue::Entry> ENTRIES = {
    {"CloseButton", Data::AudioID::ClickDefault, Haptic::Light},
    {"ClosePopupButton", Data::AudioID::ClickDefault, Haptic::Light},
    {"HangarButton", Data::AudioID::ClickDefault, Haptic::Light},
    {"WorldButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"FinishButton", Data::AudioID::ClickMedium, Haptic::Medium},
    {"PlayButton", Data::AudioID::ClickMedium, Haptic::Medium},
    {"ShopButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"CurrencyButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"MissionButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"InternButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"OverviewMaintenanceButton", Data::AudioID::ClickMedium, Haptic::Medium},
    {"ProfilButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"ManualButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"ChangeBoatNameButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"SOSButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"SOSNoButton", Data::AudioID::ClickDefault, Haptic::Light},
    {"SOSYesButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"LeaveGameNoButton", Data::AudioID::ClickDefault, Haptic::Light},
    {"LeaveGameYesButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"PurchaseConfirmNoButton", Data::AudioID::ClickDefault, Haptic::Light},
    // The purchase that follows plays its own sound, taken or refused.
    {"PurchaseConfirmYesButton", Data::AudioID::Null, Haptic::Medium},
    {"AcceptGTUButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"OpenGTUButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"CloseGTUButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"OpenPPButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"ClosePPButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"OpenFlagButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"OpenPictureButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"CloseFlagButton", Data::AudioID::ClickDefault, Haptic::Light},
    {"ClosePictureButton", Data::AudioID::ClickDefault, Haptic::Light},
    {"DeleteAnalyticsButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"ChangePseudoButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"BaseChangeElementButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"FlagElementButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"PictureElementButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"VibrationButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"ChangeUnitButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"ValidateBoatNameButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"ChangeElementsButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"BoatRowButton", Data::AudioID::ClickLow, Haptic::Light},
    {"UpdateMissionButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"LaunchMissionButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"NextMessageButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"DestinationElementButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"CloseNavigationButton", Data::AudioID::ClickDefault, Haptic::Light},
    {"OverviewButton", Data::AudioID::ClickMedium, Haptic::Medium},
    {"SkipButton", Data::AudioID::ClickMedium, Haptic::Medium},
    {"CountryButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"FilterButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"ValidateButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"ResetButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"DescriptionButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"CloseFilterButton", Data::AudioID::ClickDefault, Haptic::Light},
    {"SoftBuyButton", Data::AudioID::Plop, Haptic::Heavy},
    {"HardBuyButton", Data::AudioID::Plop, Haptic::Heavy},
    {"GeneralShopButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"GeneralShopBuyButton", Data::AudioID::Plop, Haptic::Heavy},
    {"SectionButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"InfoElementButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"MaintenanceSoftBuyButton", Data::AudioID::Plop, Haptic::Heavy},
    {"MaintenanceHardBuyButton", Data::AudioID::Plop, Haptic::Heavy},
    {"CloseMaintenanceButton", Data::AudioID::ClickDefault, Haptic::Light},
    {"ImprovementElementButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"CloseImprovementButton", Data::AudioID::ClickDefault, Haptic::Light},
    {"CustomizationButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"ElementButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"AddButton", Data::AudioID::Validate, Haptic::Medium},
    {"RemoveButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"CloseCustomizationButton", Data::AudioID::ClickDefault, Haptic::Light},
    {"OverviewElementButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"OverviewPopupElementButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"InfoElementOverviewButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"StartButton", Data::AudioID::ClickMedium, Haptic::Heavy},
    {"MainActionButton", Data::AudioID::Null, Haptic::None},
    {"MainSailButton", Data::AudioID::Null, Haptic::None},
    {"FrontSailButton", Data::AudioID::Null, Haptic::None},
    {"EnginesButton", Data::AudioID::Null, Haptic::None},
    {"WeatherButton", Data::AudioID::Null, Haptic::None},
    {"SOSActionButton", Data::AudioID::Null, Haptic::None},
    {"StructureButton", Data::AudioID::Null, Haptic::None},
    {"AccessoryButton", Data::AudioID::Null, Haptic::None},
    {"ChangeButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"CloseMainActionButton", Data::AudioID::Null, Haptic::None},
    {"FrontSailBackButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"FrontSailElementButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"EngineElementButton", Data::AudioID::ClickLow, Haptic::Medium},
    {"ChangeCameraButton", Data::AudioID::ClickLow, Haptic::Medium},
};
} // namespace

// Returns the table itself, in the order it is written above. The reference stays valid until the
// program's static objects are destroyed, so a caller may keep it, but not use it from the
// initializer of a static object in another source file, which may run before the table is built.
const std::vector<ButtonCatalogue::Entry>& ButtonCatalogue::Entries()
{
    return ENTRIES;
}

// The result points into the table: the caller must not delete it and has to test it for null
// first. Null and a silent row are different answers, though both end without feedback:
// MainActionButton has a row with a Null sound and no haptic, while an unlisted name has no row at
// all. PurchaseConfirmYesButton lies between the two, with a Null sound and a Medium haptic.
const ButtonCatalogue::Entry* ButtonCatalogue::Find(std::string_view className)
{
    // A linear scan that compares whole names, case included: SOSButton does not match the
    // SOSNoButton row, and an empty name matches nothing. If a name were listed twice, the earlier
    // row would win and the later one would never be reached. For SoftBuyButton the scan stops at
    // the row with Plop and Heavy.
    const auto found =
        std::find_if(ENTRIES.begin(), ENTRIES.end(),
                     [className](const Entry& entry) { return entry.m_ClassName == className; });
    // The end iterator must not be dereferenced, so the miss is turned into null before the
    // address of a row is taken.
    return found != ENTRIES.end() ? &*found : nullptr;
}

} // namespace Brelto::Tidewake::Interfaces
