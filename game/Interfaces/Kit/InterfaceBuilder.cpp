/*
 * Turns a table of layout functions into the game's interface. Build installs the style sheet,
 * adds an event system object, then calls the table's functions in order with one shared kit. Each
 * entry is a plain function pointer taking that kit, so a class joins in by offering a static
 * function of that shape. Position in the table matters: it settles what draws over what among
 * canvases of equal sort order.
 */
#include "game/Interfaces/Kit/InterfaceBuilder.h"

#include "engine/Core/Scene.h"
#include "engine/UI/EventSystem.h"
#include "game/Interfaces/Customization/CustomizationCanvas.h"
#include "game/Interfaces/Destinations/DestinationCanvas.h"
#include "game/Interfaces/Destinations/DestinationPopup.h"
#include "game/Interfaces/Hangar/HangarCanvas.h"
#include "game/Interfaces/Improvement/ImprovementCanvas.h"
#include "game/Interfaces/Kit/HeaderCanvas.h"
#include "game/Interfaces/Kit/InformationPopup.h"
#include "game/Interfaces/Kit/LayoutKit.h"
#include "game/Interfaces/Kit/PurchaseConfirmationPopup.h"
#include "game/Interfaces/Kit/SaveNoticeBanner.h"
#include "game/Interfaces/Kit/ScreenTransition.h"
#include "game/Interfaces/Kit/StyleSheet.h"
#include "game/Interfaces/Leave/LeaveGamePopup.h"
#include "game/Interfaces/Loading/GTUANDPPPopup.h"
#include "game/Interfaces/Loading/LoadingCanvas.h"
#include "game/Interfaces/Maintenance/MaintenanceCanvas.h"
#include "game/Interfaces/Missions/MissionCanvas.h"
#include "game/Interfaces/Overview/OverviewCanvas.h"
#include "game/Interfaces/Overview/OverviewPopup.h"
#include "game/Interfaces/Profile/ChangeBoatNamePopup.h"
#include "game/Interfaces/Profile/ManualPopup.h"
#include "game/Interfaces/Profile/ProfilPopup.h"
#include "game/Interfaces/Shops/BoatShopCanvas.h"
#include "game/Interfaces/Shops/GeneralShopCanvas.h"
#include "game/Interfaces/Shops/GeneralShopPopup.h"
#include "game/Interfaces/Voyage/LevelCanvas.h"
#include "game/Interfaces/Voyage/LevelTransition.h"
#include "game/Interfaces/Voyage/Outcome/LoseCanvas.h"
#include "game/Interfaces/Voyage/Outcome/WinCanvas.h"
#include "game/Interfaces/Voyage/SOSPopup.h"
#include "game/Interfaces/World/WorldCanvas.h"
#include "game/Interfaces/World/WorldTransition.h"
#include "game/Tutorial/TutorialCanvas.h"

namespace Brelto::Tidewake::Interfaces
{

namespace
{
// Every screen, popup and transition, each laid out in the `<Class>Layout.cpp` beside its class. Canvases
// of one sort order draw in this order; a screen or popup added to the game adds its line here.
const InterfaceBuilder::Layout LAYOUTS[] = {
    &LoadingCanvas::BuildLayout,
    &HangarCanvas::BuildLayout,
    &MaintenanceCanvas::BuildLayout,
    &ImprovementCanvas::BuildLayout,
    &CustomizationCanvas::BuildLayout,
    &BoatShopCanvas::BuildLayout,
    &GeneralShopCanvas::BuildLayout,
    &DestinationCanvas::BuildLayout,
    &OverviewCanvas::BuildLayout,
    &MissionCanvas::BuildLayout,
    &WorldCanvas::BuildLayout,
    &LevelCanvas::BuildLayout,
    &WinCanvas::BuildLayout,
    &LoseCanvas::BuildLayout,
    &HeaderCanvas::BuildLayout,
    &ProfilPopup::BuildLayout,
    &InformationPopup::BuildLayout,
    &GeneralShopPopup::BuildLayout,
    &DestinationPopup::BuildLayout,
    &OverviewPopup::BuildLayout,
    &ChangeBoatNamePopup::BuildLayout,
    &ManualPopup::BuildLayout,
    &SOSPopup::BuildLayout,
    &GTUANDPPPopup::BuildLayout,
    // The last popup: the question to leave may come over any other, the terms too.
    &LeaveGamePopup::BuildLayout,
    &PurchaseConfirmationPopup::BuildLayout,
    &Tutorial::TutorialCanvas::BuildLayout,
    &ScreenTransition::BuildLayout,
    &WorldTransition::BuildLayout,
    &LevelTransition::BuildLayout,
    &SaveNoticeBanner::BuildLayout,
};
} // namespace

// Meant to run once for a scene: nothing here looks for an earlier result, so a second call would
// create another event system and run every layout again.
void InterfaceBuilder::Build(Engine::Scene& scene, InterfaceManager& interfaces)
{
    // Installed ahead of the loop, so the style sheet is in place before any layout creates its
    // texts and panels.
    StyleSheet::Install();
    scene.CreateGameObject("EventSystem").AddComponent<Engine::UI::EventSystem>();
    // One kit serves the whole table because it remembers the overlay canvas that CoverFrame
    // creates on first use; a kit for each layout would give each cover its own overlay. It is a
    // local, so a layout must not keep a reference to it after returning.
    LayoutKit kit(scene, interfaces);
    for (const Layout layout : LAYOUTS)
    {
        // Runs to completion before the next entry, so the objects of one layout are created
        // before those of the entries below it.
        layout(kit);
    }
}

} // namespace Brelto::Tidewake::Interfaces
