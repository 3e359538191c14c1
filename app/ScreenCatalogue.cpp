#include "app/ScreenCatalogue.h"

#include "app/ScreenStage.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveCustomizationManager.h"
#include "game/Data/SaveManager.h"

#include <utility>

namespace Tidewake::App
{

namespace
{
using Brelto::Tidewake::Data::CanvasType;
using Brelto::Tidewake::Data::PopupType;

// From the hangar of a saved game with a few boats, through one tap on a button, to the screen it opens.
auto FromHangar(const std::string& steps)
{
    return [steps](ScreenStage& stage)
    {
        stage.StartInHangar();
        stage.Play(steps);
    };
}

// As FromHangar, on a fleet whose selected boat came back from a voyage worn (its hull destroyed, its
// rudder, main sail and first engine worn) and wears a sail, a hull and two deck looks.
void StartWornInHangar(ScreenStage& stage)
{
    stage.SaveFleet();
        stage.SaveGame(
            [](Brelto::Tidewake::Data::SaveManager& save)
            {
                using namespace Brelto::Tidewake::Data;
                auto* boats = save._SaveBoatManager();
                const int boat = boats->BoatID();
                boats->UpdateMaintenanceElement(boat, 0, &SectionData::_StructureData, 0.0f);
                boats->UpdateMaintenanceElement(boat, 1, &SectionData::_StructureData, 0.35f);
                boats->UpdateMaintenanceElement(boat, 0, &SectionData::_AcastillageData, 0.5f);
                boats->UpdateMaintenanceElement(boat, 0, &SectionData::_EngineData, 0.8f);
                auto* looks = save._SaveCustomizationManager();
                for (const auto& [type, look] : {std::pair{CustomizationType::Sail, 1}, {CustomizationType::Hull, 0},
                                                 {CustomizationType::Equipment, 0}, {CustomizationType::Equipment, 2}})
                {
                    looks->AddUnlockedCustomization(type, look);
                    looks->AddAddedCustomization(type, look);
                }
            });
    stage.Start();
    stage.Play("wait 3\nexpect-screen Hangar\n");
}

auto FromWornHangar(const std::string& steps)
{
    return [steps](ScreenStage& stage)
    {
        StartWornInHangar(stage);
        stage.Play(steps);
    };
}

auto WornHangarCanvas(CanvasType type, const std::string& steps)
{
    return [type, steps](ScreenStage& stage)
    {
        StartWornInHangar(stage);
        stage.ShowCanvas(type);
        stage.Play(steps);
    };
}

auto HangarCanvas(CanvasType type)
{
    return [type](ScreenStage& stage)
    {
        stage.StartInHangar();
        stage.ShowCanvas(type);
    };
}

auto HangarPopup(PopupType type)
{
    return [type](ScreenStage& stage)
    {
        stage.StartInHangar();
        stage.OpenPopup(type);
    };
}
} // namespace

const std::vector<ScreenCatalogue::Entry>& ScreenCatalogue::Entries()
{
    static const std::vector<Entry> entries{
        {"Loading",
         [](ScreenStage& stage)
         {
             stage.Start();
             stage.Frames(40);
         }},
        {"TermsPopup",
         [](ScreenStage& stage)
         {
             stage.Start();
             stage.Play("wait 3\nexpect-screen Loading\n");
         }},
        {"TermsText",
         [](ScreenStage& stage)
         {
             stage.Start();
             stage.Play("wait 3\ntap OpenGTUButton\nwait 1\n");
         }},
        {"PrivacyText",
         [](ScreenStage& stage)
         {
             stage.Start();
             stage.Play("wait 3\ntap OpenPPButton\nwait 1\n");
         }},
        {"Hangar",
         [](ScreenStage& stage)
         {
             stage.StartInHangar();
         }},
        {"Maintenance", FromHangar("tap InternButton 0\nwait 1\nexpect-screen Maintenance\n")},
        {"Improvement", FromHangar("tap InternButton 1\nwait 1\nexpect-screen Improvement\n")},
        {"Customization", FromHangar("tap InternButton 2\nwait 1\nexpect-screen Customization\n")},
        {"HangarWornWithLooks", FromWornHangar("")},
        {"MaintenanceSection", FromWornHangar("tap InternButton 0\nwait 1\ntap SectionButton 0\nwait 1.5\n")},
        {"MaintenanceRepaired",
         FromWornHangar("tap InternButton 0\nwait 1\ntap SectionButton 0\nwait 1\ntap MaintenanceSoftBuyButton 1\n"
                        "wait 1.5\n")},
        {"ImprovementSection", FromWornHangar("tap InternButton 1\nwait 1\ntap SectionButton 1\nwait 1.5\n")},
        {"ImprovementLocked",
         FromWornHangar("tap InternButton 1\nwait 1\ntap SectionButton 0\nwait 1\ntap ImprovementElementButton 6\n"
                        "wait 1\n")},
        {"CustomizationSails", FromWornHangar("tap InternButton 2\nwait 1\ntap CustomizationButton 0\nwait 1\n")},
        {"CustomizationHullPage2",
         FromWornHangar("tap InternButton 2\nwait 1\ntap CustomizationButton 1\nwait 0.5\ntap ChangeElementsButton\n"
                        "wait 1\n")},
        {"CustomizationEquipment",
         FromWornHangar("tap InternButton 2\nwait 1\ntap CustomizationButton 2\nwait 0.5\ntap ElementButton 3\nwait 1\n")},
        {"OverviewWorn", WornHangarCanvas(CanvasType::Overview, "wait 0.5\n")},
        {"OverviewSailChoice", WornHangarCanvas(CanvasType::Overview, "tap OverviewElementButton 1\nwait 1\n")},
        {"BoatShop", FromHangar("tap InternButton 3\nwait 1\nexpect-screen BoatShop\n")},
        {"GeneralShop", FromHangar("tap ShopButton\nwait 1\nexpect-screen GeneralShop\n")},
        {"Mission", FromHangar("tap MissionButton\nwait 1\nexpect-screen Mission\n")},
        {"World", FromHangar("tap WorldButton\nwait 1.5\nexpect-screen World\n")},
        {"Destination", FromHangar("tap PlayButton\nwait 1\nexpect-screen Destination\n")},
        {"Overview", HangarCanvas(CanvasType::Overview)},
        {"Level", HangarCanvas(CanvasType::Level)},
        {"Win", HangarCanvas(CanvasType::Win)},
        {"Lose", HangarCanvas(CanvasType::Lose)},
        {"ProfilPopup", FromHangar("tap ProfilButton\nwait 1\n")},
        {"ManualPopup", FromHangar("tap ManualButton\nwait 1\n")},
        {"InformationPopup", HangarPopup(PopupType::Information)},
        {"GeneralShopPopup", HangarPopup(PopupType::GeneralShop)},
        {"DestinationPopup", HangarPopup(PopupType::Destination)},
        {"OverviewPopup", HangarPopup(PopupType::Overview)},
        {"ChangeBoatNamePopup", HangarPopup(PopupType::ChangeBoatName)},
        {"SOSPopup", HangarPopup(PopupType::SOS)},
    };
    return entries;
}

} // namespace Tidewake::App
