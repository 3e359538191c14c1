/*
 * Builds the whole interface of a scene by running a fixed table of layout functions. Build
 * installs the style sheet, creates the object with the event system, then passes one shared kit
 * to each layout in the order of the table. The kit carries the scene and the interface manager,
 * so a layout needs no other argument.
 */
#include "game/Interfaces/InterfaceBuilder.h"

#include "engine/Core/Scene.h"
#include "engine/UI/EventSystem.h"
#include "game/Interfaces/BoatShopCanvas.h"
#include "game/Interfaces/ChangeBoatNamePopup.h"
#include "game/Interfaces/CustomizationCanvas.h"
#include "game/Interfaces/DestinationCanvas.h"
#include "game/Interfaces/DestinationPopup.h"
#include "game/Interfaces/GTUANDPPPopup.h"
#include "game/Interfaces/GeneralShopCanvas.h"
#include "game/Interfaces/GeneralShopPopup.h"
#include "game/Interfaces/HangarCanvas.h"
#include "game/Interfaces/HeaderCanvas.h"
#include "game/Interfaces/ImprovementCanvas.h"
#include "game/Interfaces/InformationPopup.h"
#include "game/Interfaces/LayoutKit.h"
#include "game/Interfaces/LevelCanvas.h"
#include "game/Interfaces/LevelTransition.h"
#include "game/Interfaces/LoadingCanvas.h"
#include "game/Interfaces/LoseCanvas.h"
#include "game/Interfaces/MaintenanceCanvas.h"
#include "game/Interfaces/ManualPopup.h"
#include "game/Interfaces/MissionCanvas.h"
#include "game/Interfaces/OverviewCanvas.h"
#include "game/Interfaces/OverviewPopup.h"
#include "game/Interfaces/ProfilPopup.h"
#include "game/Interfaces/SOSPopup.h"
#include "game/Interfaces/SaveNoticeBanner.h"
#include "game/Interfaces/ScreenTransition.h"
#include "game/Interfaces/StyleSheet.h"
#include "game/Interfaces/WinCanvas.h"
#include "game/Interfaces/WorldCanvas.h"
#include "game/Interfaces/WorldTransition.h"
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
    &Tutorial::TutorialCanvas::BuildLayout,
    &ScreenTransition::BuildLayout,
    &WorldTransition::BuildLayout,
    &LevelTransition::BuildLayout,
    &SaveNoticeBanner::BuildLayout,
};
} // namespace

// Meant to run once for a scene: each call creates an EventSystem object and runs every layout
// again. Code that looks up a screen or popup has to wait until this has returned, since the
// layouts are what create them.
void InterfaceBuilder::Build(Engine::Scene& scene, InterfaceManager& interfaces)
{
    // Goes before the layouts, so the style sheet is in place when they create their widgets.
    StyleSheet::Install();
    scene.CreateGameObject("EventSystem").AddComponent<Engine::UI::EventSystem>();
    // The kit lives only until Build returns. A layout may use it freely while it runs, but must
    // not keep a reference or pointer to it in the widgets it builds.
    LayoutKit kit(scene, interfaces);
    // The order matters for drawing, as the table says, so the layouts run strictly one after the
    // other from first to last.
    for (const Layout layout : LAYOUTS)
    {
        layout(kit);
    }
}

} // namespace Brelto::Tidewake::Interfaces
