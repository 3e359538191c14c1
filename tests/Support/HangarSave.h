#pragma once

#include "Support/GameHarness.h"
#include "engine/Prefs/PreferenceStore.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Tutorial/TutorialManager.h"

#include <filesystem>
#include <string>

namespace TestSupport
{

// A saved game in `dataDir` as a voyage would leave it: the terms accepted, one boat of the shop (the
// Bali 4.6 catamaran) selected in the hangar with a destroyed hull, a worn rudder, a worn main sail and a
// worn first engine, the tutorial played, and the balances given.
struct HangarSave
{
    int m_BoatID = -1;

    static HangarSave Prepare(const std::filesystem::path& dataDir, int coins, int diamonds,
                              const std::string& locale = "en")
    {
        using namespace Brelto::Tidewake;
        std::filesystem::create_directories(dataDir);
        HangarSave save;
        {
            auto opened = Engine::SqlitePreferenceStore::Open(dataDir / "prefs.sqlite3");
            GameHarness game(std::move(opened.m_Store));
            game.Activate();
            auto* library = Game::LibraryManager::Instance();
            auto* saves = Data::SaveManager::Instance();
            saves->_SavePlayerManager()->SetGTUVersion(library->m_GTUANDPPVersion);
            saves->_SavePlayerManager()->SetSoftCurrency(coins);
            saves->_SavePlayerManager()->SetHardCurrency(diamonds);
            saves->_SavePlayerManager()->ChangePlayerLocalesCode(locale);
            save.m_BoatID = 5;
            auto* boats = saves->_SaveBoatManager();
            boats->AddBoat(save.m_BoatID);
            boats->SetBoatID(save.m_BoatID);
            boats->SetCurrentBoatID(0);
            boats->UpdateMaintenanceElement(save.m_BoatID, 0, &Data::SectionData::_StructureData, 0.0f);
            boats->UpdateMaintenanceElement(save.m_BoatID, 1, &Data::SectionData::_StructureData, 0.35f);
            boats->UpdateMaintenanceElement(save.m_BoatID, 0, &Data::SectionData::_AcastillageData, 0.5f);
            boats->UpdateMaintenanceElement(save.m_BoatID, 0, &Data::SectionData::_EngineData, 0.8f);
            // A player past the first-time tutorial, whose guide would hold the screens.
            Tutorial::TutorialManager::Instance()->MarkAllPlayed();
        }
        Engine::Preferences::Install(std::make_unique<Engine::MemoryPreferenceStore>());
        return save;
    }
};

} // namespace TestSupport
