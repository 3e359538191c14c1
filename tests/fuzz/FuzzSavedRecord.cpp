// Every JSON record of the saved game, read back by its own save manager from a store holding the input.
// The first byte picks the record. A record that reads must write back as text that reads again.
#include "FuzzSupport.h"
#include "engine/Prefs/PreferenceStore.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveCustomizationManager.h"
#include "game/Data/SaveGeneralShopManager.h"
#include "game/Data/SaveJourneyManager.h"
#include "game/Data/SaveMissionManager.h"
#include "game/Data/SaveTutorialManager.h"

#include <array>
#include <cstdlib>
#include <memory>

using namespace Brelto::Tidewake::Data;

namespace
{
constexpr std::array<const char*, 8> KEYS{"BoatElements",
                                          "MissionElements",
                                          "ReachedIDs",
                                          "TutorialRandomIDs",
                                          "GeographicalZonePurchasedID",
                                          "CustomizationSailData",
                                          "CustomizationHullData",
                                          "CustomizationEquipmentData"};

void ReadBack(const std::string& key)
{
    if (key == "BoatElements")
    {
        SaveBoatManager boats;
        boats.InitializePreferences();
        boats.GetUnlockedBoats();
    }
    else if (key == "MissionElements")
    {
        SaveMissionManager missions;
        missions.InitializePreferences();
    }
    else if (key == "ReachedIDs")
    {
        SaveJourneyManager journeys;
        journeys.InitializePreferences();
    }
    else if (key == "TutorialRandomIDs")
    {
        SaveTutorialManager tutorial;
        tutorial.InitializeAllPreferences();
    }
    else if (key == "GeographicalZonePurchasedID")
    {
        SaveGeneralShopManager shop;
        shop.InitializePreferences();
    }
    else
    {
        SaveCustomizationManager customization;
        customization.InitializeAllPreferences();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
    {
        return 0;
    }
    const std::string key = KEYS[data[0] % KEYS.size()];
    const FuzzSupport::QuietErrors quiet;
    auto store = std::make_unique<Engine::MemoryPreferenceStore>();
    store->SetString(key, FuzzSupport::Text(data + 1, size - 1));
    Engine::Preferences::Install(std::move(store));
    ReadBack(key);
    // Whatever the manager kept is now stored; reading it again must neither fail nor set anything aside.
    Engine::Preferences::TakeNotices();
    ReadBack(key);
    for (const auto& notice : Engine::Preferences::TakeNotices())
    {
        if (notice.m_Kind == Engine::PreferenceNotice::Kind::RecordSetAside)
        {
            std::abort();
        }
    }
    Engine::Preferences::Install(nullptr);
    return 0;
}
