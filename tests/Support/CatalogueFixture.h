/*
 * Builds boats, journeys and saved state in code, so that game rules can be tested without the
 * shipped assets. The free functions make elements, gather them into section lists and put four
 * lists on a boat; the fixture holds the scene, library and save managers that use them. Its
 * constructor leaves the catalogue empty except for two zones, and a test then adds its own boats
 * and journeys. Some game state is static and shared by the whole process, so the fixture resets
 * it at both ends of its life.
 */
#pragma once

#include "engine/Core/Scene.h"
#include "engine/Prefs/PreferenceStore.h"
#include "game/Boats/BoatScriptableObject.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveGeneralShopManager.h"
#include "game/Data/SaveJourneyManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SaveMissionManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Elements/AcastillageElementScriptableObject.h"
#include "game/Elements/ComfortElementScriptableObject.h"
#include "game/Elements/ElementManager.h"
#include "game/Elements/EngineElementScriptableObject.h"
#include "game/Elements/StructureElementScriptableObject.h"
#include "game/Game/CountriesCsvHelper.h"
#include "game/Game/CsvHelperManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Gameplay/LevelMission.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace TestSupport
{

using namespace Brelto::Tidewake;

// Counts the writes per key, so that a test can tell "saved" from "saved nothing".
class CountingPreferenceStore final : public Engine::PreferenceStore
{
public:
    bool HasKey(const std::string& key) const override { return m_Store.HasKey(key); }
    std::optional<Engine::PreferenceValue> Get(const std::string& key) const override
    {
        return m_Store.Get(key);
    }
    void Set(const std::string& key, const Engine::PreferenceValue& value) override
    {
        // Counts each call, even one that stores the value already there. That is how a needless
        // save shows up.
        ++m_Writes[key];
        m_Store.Set(key, value);
    }
    std::map<std::string, Engine::PreferenceValue> Entries() const override { return m_Store.Entries(); }
    // The map's index operator would insert a missing key and cannot be used in a const method. A
    // key that was not written gives 0.
    int Writes(const std::string& key) const { return m_Writes.contains(key) ? m_Writes.at(key) : 0; }

private:
    Engine::MemoryPreferenceStore m_Store;
    std::map<std::string, int> m_Writes;
};

// The element class decides at compile time which enum the plain number is cast to. The cast is
// unchecked, so the caller must pass a number that suits that class. A class other than the first
// three is treated as an accessory and must have that field.
template <typename T> std::shared_ptr<T> MakeElement(int id, int type, float performance, float comfort)
{
    auto element = std::make_shared<T>();
    element->m_Name = "Element" + std::to_string(id);
    element->m_ElementImprovementData.m_ID = id;
    element->m_ElementGlobalData.m_ElementValues = {performance, comfort};
    if constexpr (std::is_same_v<T, Elements::StructureElementScriptableObject>)
    {
        element->m_StructureType = static_cast<Data::StructureType>(type);
    }
    else if constexpr (std::is_same_v<T, Elements::AcastillageElementScriptableObject>)
    {
        element->m_SailType = static_cast<Data::SailType>(type);
    }
    else if constexpr (std::is_same_v<T, Elements::EngineElementScriptableObject>)
    {
        element->m_EngineType = static_cast<Data::EngineType>(type);
    }
    else
    {
        element->m_AccessoryType = static_cast<Data::AccessoryType>(type);
    }
    return element;
}

// A section list whose element i has the type types[i], performance i + 1 and comfort 10 x (i + 1).
inline std::shared_ptr<Elements::ImprovementBoatScriptableObject> MakeList(Data::SectionType section,
                                                                           const std::vector<int>& types)
{
    auto list = std::make_shared<Elements::ImprovementBoatScriptableObject>();
    list->m_SectionType = section;
    list->m_GroupsKey = {"Group_A"};
    for (std::size_t i = 0; i < types.size(); ++i)
    {
        // The id is the position in the list, not the type. Accessory types {0, 1, 4} give ids 0,
        // 1 and 2; the last one has type 4, performance 3 and comfort 30.
        const int id = static_cast<int>(i);
        const float value = static_cast<float>(i + 1);
        // There is no default case: a section other than these four would give a list without
        // elements.
        switch (section)
        {
        case Data::SectionType::Structure:
            list->m_Elements.push_back(
                MakeElement<Elements::StructureElementScriptableObject>(id, types[i], value, 10 * value));
            break;
        case Data::SectionType::Acastillage:
            list->m_Elements.push_back(
                MakeElement<Elements::AcastillageElementScriptableObject>(id, types[i], value, 10 * value));
            break;
        case Data::SectionType::Engine:
            list->m_Elements.push_back(
                MakeElement<Elements::EngineElementScriptableObject>(id, types[i], value, 10 * value));
            break;
        case Data::SectionType::Accessory:
            list->m_Elements.push_back(
                MakeElement<Elements::ComfortElementScriptableObject>(id, types[i], value, 10 * value));
            break;
        }
    }
    return list;
}

// A boat with the given section lists' types (each list starts with the types a new boat owns).
inline std::shared_ptr<Boats::BoatScriptableObject>
MakeBoat(int id, const std::vector<int>& structure = {0, 1, 2, 3, 4, 5},
         const std::vector<int>& sails = {0, 1, 2, 3}, const std::vector<int>& engines = {0, 1, 2},
         const std::vector<int>& accessories = {0, 1, 4})
{
    auto boat = std::make_shared<Boats::BoatScriptableObject>();
    boat->m_Id = id;
    boat->m_Name = "Boat" + std::to_string(id);
    // The position follows the id, so boats with different ids also stand at different positions.
    boat->m_PositionID = id;
    // The lists go in as structure, sails, engines and accessories, matching the order of the
    // parameters. Keep it for code that picks a list by index.
    boat->m_ImprovementBoats = {
        MakeList(Data::SectionType::Structure, structure), MakeList(Data::SectionType::Acastillage, sails),
        MakeList(Data::SectionType::Engine, engines), MakeList(Data::SectionType::Accessory, accessories)};
    return boat;
}

// A tiny scene: the save root with its eight save managers on an in-memory store, the library (boats,
// journeys and zones set by the test) and a small countries table. The element manager and the voyage
// holders start from nothing.
class CatalogueFixture
{
public:
    // Without a store, an empty in-memory one is used. A given store passes to the preferences, so
    // a test that wants to read its write counts must keep a raw pointer before handing it over.
    explicit CatalogueFixture(std::unique_ptr<Engine::PreferenceStore> store = nullptr)
    {
        // The store must be in place before the save managers are created and initialised, since
        // they work on whatever store is installed.
        Engine::Preferences::Install(store ? std::move(store)
                                           : std::make_unique<Engine::MemoryPreferenceStore>());
        m_Library = &m_Scene.CreateGameObject("Library").AddComponent<Game::LibraryManager>();
        m_Save = &m_Scene.CreateGameObject("Save").AddComponent<Data::SaveManager>();
        m_Save->CreateManagers();
        auto& tables = m_Scene.CreateGameObject("Tables");
        auto& manager = tables.AddComponent<Game::CsvHelperManager>();
        m_Countries = &tables.AddComponent<Game::CountriesCsvHelper>();
        manager.SetHelpers(m_Countries, nullptr);
        // Country_Home is the second row, index 1, and Country_Cape is the only row marked FALSE.
        // Inserting a row above them would shift the indices.
        m_Countries->GenerateData({{"Country_A", "0", "0", "TRUE", "Sea"},
                                   {"Country_Home", "43.3", "5.4", "TRUE", "Sea"},
                                   {"Country_B", "10", "0", "TRUE", "Sea"},
                                   {"Country_C", "40", "10", "TRUE", "Sea"},
                                   {"Country_Cape", "36", "-6", "FALSE", "Sea"}});
        // The zones are in the library before the scene is activated and the saves are
        // initialised, so both steps can find them.
        AddZone(Data::GeographicalZoneType::Mediterranean, 0);
        AddZone(Data::GeographicalZoneType::NorthAtlantic, 1);
        m_Scene.Activate();
        m_Save->InitializeAllPreferences();
        // These values are static and survive from one test to the next. Resetting them here keeps
        // a result from depending on which test ran before.
        Elements::ElementManager::Reset();
        Gameplay::LevelMission::m_MissionIndex = -1;
        Gameplay::LevelDestination::m_DepartureID = -1;
        Gameplay::LevelDestination::m_DestinationID = -1;
        Gameplay::LevelDestination::m_RealDistance = 0;
    }
    ~CatalogueFixture()
    {
        // The body runs before the members are destroyed, so the element manager is reset while
        // the scene and its library still exist. The voyage ids and distance are set again by the
        // next constructor.
        Elements::ElementManager::Reset();
        Gameplay::LevelMission::m_MissionIndex = -1;
    }

    void AddZone(Data::GeographicalZoneType type, int id)
    {
        auto zone = std::make_shared<Interfaces::GeneralShopGeographicalZoneScriptableObject>();
        zone->m_GeographicalZoneType = type;
        zone->m_ID = id;
        m_Library->m_GeneralShopGeographicalZones.push_back(zone);
    }
    // Boats are added after the constructor has initialised the saves, so that initialisation ran
    // with no boats in the library.
    void AddBoat(std::shared_ptr<const Boats::BoatScriptableObject> boat)
    {
        m_Library->m_BoatScriptableObjects.push_back(std::move(boat));
    }
    // Returns the same object the library holds, so a test can still change it, for instance to
    // move the journey out of the Mediterranean zone set here. The indices keep their order, and
    // each step starts with empty extra data.
    std::shared_ptr<Journeys::JourneyScriptableObject> AddJourney(int id, std::vector<int> indices,
                                                                  float kilometres)
    {
        auto journey = std::make_shared<Journeys::JourneyScriptableObject>();
        journey->m_Id = id;
        for (const int index : indices)
        {
            journey->m_JourneyData.push_back({index, {}});
        }
        journey->m_JourneyDistance = kilometres;
        journey->m_RequirementData.m_GeographicalZoneType = Data::GeographicalZoneType::Mediterranean;
        m_Library->m_JourneyScriptableObjects.push_back(journey);
        return journey;
    }

    Game::LibraryManager& Library() { return *m_Library; }
    Data::SaveBoatManager& Boats() { return *m_Save->_SaveBoatManager(); }
    Data::SaveMissionManager& Missions() { return *m_Save->_SaveMissionManager(); }
    Data::SaveJourneyManager& Journeys() { return *m_Save->_SaveJourneyManager(); }
    Data::SavePlayerManager& Player() { return *m_Save->_SavePlayerManager(); }
    Data::SaveGeneralShopManager& Shop() { return *m_Save->_SaveGeneralShopManager(); }
    Data::SaveManager& Save() { return *m_Save; }
    Engine::Scene& Scene() { return m_Scene; }

private:
    // The scene owns the components; the three pointers below are valid only as long as it lives.
    Engine::Scene m_Scene;
    Game::LibraryManager* m_Library = nullptr;
    Data::SaveManager* m_Save = nullptr;
    Game::CountriesCsvHelper* m_Countries = nullptr;
};

} // namespace TestSupport
