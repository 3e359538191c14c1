#include "Support/GameHarness.h"
#include "engine/Core/GameObject.h"
#include "engine/UI/Text.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Data/SaveTutorialManager.h"
#include "game/Elements/ElementManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Interfaces/Kit/BaseInterface.h"
#include "game/Interfaces/Kit/InformationPopup.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Tools/LocalizationManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using namespace Brelto::Tidewake;

// Every text shown under a screen, in tree order, without its digits: a countdown ticks between two
// looks, while a number grouped the other language's way still differs ("30,000" and "30 000").
std::vector<std::string> ShownTexts(const Interfaces::BaseInterface& screen)
{
    std::vector<std::string> texts;
    for (const auto* text : screen.GetGameObject().GetComponentsInChildren<Engine::UI::Text>())
    {
        if (text->GetGameObject().IsActiveInHierarchy())
        {
            std::string shown = text->m_Text;
            std::erase_if(shown, [](char c) { return c >= '0' && c <= '9'; });
            texts.push_back(shown);
        }
    }
    return texts;
}

// The game started on a saved game whose player accepted the terms, played the first tutorials and has the
// first boat of the catalogue, in the hangar.
void InTheHangarWithABoat(TestSupport::GameHarness& game)
{
    game.Activate();
    auto* saves = Data::SaveManager::Instance();
    saves->_SavePlayerManager()->SetGTUVersion(Game::LibraryManager::Instance()->m_GTUANDPPVersion);
    saves->_SaveTutorialManager()->ChangeTutorialOrderID(4);
    const int boat = Game::LibraryManager::Instance()->m_BoatScriptableObjects.front()->Id();
    saves->_SaveBoatManager()->AddBoat(boat);
    saves->_SaveBoatManager()->SetBoatID(boat);
    saves->_SaveBoatManager()->SetCurrentBoatID(0);
    game.Frames(200);
}

// A language changed while a screen is shown (from the profile over it) leaves the screen as it would be
// drawn afresh in that language.
TEST(Relocalize, AScreenShownWhenTheLanguageChangesReadsAsIfOpenedInThatLanguage)
{
    TestSupport::GameHarness game;
    InTheHangarWithABoat(game);
    auto& interfaces = *Interfaces::InterfaceManager::Instance();
    auto& localization = *Tools::LocalizationManager::Instance();

    using Data::CanvasType;
    for (const CanvasType type :
         {CanvasType::Hangar, CanvasType::Destination, CanvasType::Mission, CanvasType::Maintenance,
          CanvasType::Improvement, CanvasType::BoatShop, CanvasType::Customization, CanvasType::Overview})
    {
        for (const char* language : {"fr", "en"})
        {
            interfaces.ChangeCanvas(type);
            game.Frames(60);
            auto* screen = interfaces.GetCanvas(type);
            ASSERT_TRUE(screen != nullptr && screen->IsActive()) << static_cast<int>(type);
            localization.ChangeLocales(language, true);
            game.Frames(10);
            const auto relocalized = ShownTexts(*screen);
            interfaces.ChangeCanvas(type == CanvasType::Hangar ? CanvasType::Mission : CanvasType::Hangar);
            game.Frames(60);
            interfaces.ChangeCanvas(type);
            game.Frames(60);
            EXPECT_EQ(relocalized, ShownTexts(*screen))
                << "screen " << static_cast<int>(type) << " in " << language;
        }
    }
}

// The element information popup, open when the language changes, writes its figures and units again.
TEST(Relocalize, AnOpenInformationPopupReadsAsIfOpenedInTheNewLanguage)
{
    TestSupport::GameHarness game;
    InTheHangarWithABoat(game);
    auto& interfaces = *Interfaces::InterfaceManager::Instance();
    auto& localization = *Tools::LocalizationManager::Instance();
    auto& popup = *Interfaces::InformationPopup::Find();
    // An engine: a speed, a consumption and a lifespan, each with its unit.
    const auto& engines =
        Elements::ElementManager::GetElementManager(Data::SectionType::Engine)->GetElements();
    ASSERT_FALSE(engines.empty());
    const auto& element = *engines.front();
    for (const char* language : {"fr", "en"})
    {
        ASSERT_TRUE(Interfaces::InformationPopup::Open(&element));
        game.Frames(30);
        localization.ChangeLocales(language, true);
        game.Frames(10);
        const auto relocalized = ShownTexts(popup);
        interfaces.CloseCurrentPopup();
        game.Frames(30);
        ASSERT_TRUE(Interfaces::InformationPopup::Open(&element));
        game.Frames(30);
        EXPECT_EQ(relocalized, ShownTexts(popup)) << language;
        interfaces.CloseCurrentPopup();
        game.Frames(30);
    }
}

} // namespace
