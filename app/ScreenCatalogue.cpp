#include "app/ScreenCatalogue.h"

#include "app/ScreenStage.h"
#include "game/Cameras/WorldCameraData.h"
#include "game/Game/GameManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelDestination.h"

namespace Tidewake::App
{

namespace
{
using Brelto::Tidewake::Data::CanvasType;
using Brelto::Tidewake::Data::PopupType;
using Page = Brelto::Tidewake::Interfaces::GalleryCanvas::Page;

// From the hangar of a saved game with a few boats, through one tap on a button, to the screen it opens.
auto FromHangar(const std::string& steps)
{
    return [steps](ScreenStage& stage)
    {
        stage.StartInHangar();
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

auto Gallery(Page page)
{
    return [page](ScreenStage& stage)
    {
        stage.ShowGallery(page);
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
        {"BoatShop", FromHangar("tap InternButton 3\nwait 1\nexpect-screen BoatShop\n")},
        {"GeneralShop", FromHangar("tap ShopButton\nwait 1\nexpect-screen GeneralShop\n")},
        {"Mission", FromHangar("tap MissionButton\nwait 1\nexpect-screen Mission\n")},
        {"World", FromHangar("tap WorldButton\nwait 1.5\nexpect-screen World\n")},
        {"WorldZoomed",
         [](ScreenStage& stage)
         {
             // The globe turned and zoomed in to the Mediterranean, as two fingers would.
             stage.StartInHangar();
             stage.Play("tap WorldButton\nwait 1.5\nexpect-screen World\n");
             if (auto* camera = stage.Scene().FindObjectOfType<Brelto::Tidewake::Cameras::WorldCameraData>())
             {
                 camera->LookAtCoordinates(40.0f, 12.0f);
                 camera->Zoom(camera->LimitZoomMax() - camera->_Zoom());
             }
             stage.Frames(5);
         }},
        {"Satellite",
         [](ScreenStage& stage)
         {
             // A voyage under way on the first journey, then the satellite view of its route.
             stage.StartInHangar();
             const auto& journeys =
                 Brelto::Tidewake::Game::LibraryManager::Instance()->m_JourneyScriptableObjects;
             if (!journeys.empty())
             {
                 Brelto::Tidewake::Gameplay::LevelDestination::SetDepartureID(journeys.front()->FirstIndex());
                 Brelto::Tidewake::Gameplay::LevelDestination::SetDestinationID(
                     journeys.front()->LastIndex());
             }
             stage.ShowCanvas(CanvasType::Level);
             stage.Frames(60);
             Brelto::Tidewake::Game::GameManager::Instance()->OpenSatelite();
             stage.Frames(5);
         }},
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
        {"GalleryWidgets", Gallery(Page::Widgets)},
        {"GalleryTexts", Gallery(Page::Texts)},
        {"GalleryList", Gallery(Page::List)},
        {"GalleryPopup", Gallery(Page::Popup)},
    };
    return entries;
}

} // namespace Tidewake::App
