/*
 * Checks the boat element lists from three sides: the value totals computed for a set of unlocked
 * elements, the rules that validation reports, and the loading of elements from JSON. Totals
 * depend on the list order, because the last unlocked element of a type represents that type. The
 * value tests build lists in memory from type IDs, where the element at position i is worth i + 1
 * in performance and ten times that in comfort. The loading test writes real files and follows
 * them through the asset database and the element cache.
 */
#include "Support/CatalogueFixture.h"
#include "Support/TempFolder.h"
#include "game/Elements/ElementAssetCache.h"
#include "game/Elements/ImprovementBoatScriptableObject.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>

namespace
{

using namespace Brelto::Tidewake;
using Elements::ElementValues;
using Elements::ImprovementBoatScriptableObject;

TEST(ImprovementBoat, OnlyElementsWhosePrerequisiteIsUnlockedCountAsUnlockable)
{
    auto list = TestSupport::MakeList(Data::SectionType::Acastillage, {0, 1, 2, 3, 4, 2});
    auto& elements = list->m_Elements;
    // The list holds its elements as const, so the cast is needed to give one of them a
    // prerequisite after it was built.
    const auto set = [&](std::size_t child, std::size_t parent)
    {
        std::const_pointer_cast<Elements::ElementScriptableObject>(elements[child])
            ->m_ElementImprovementData.m_UnlockableElement = elements[parent];
    };
    set(2, 1);
    set(3, 2);
    set(4, 3);
    set(5, 4);
    // Conditions run parallel to the unlocked IDs: element 0 is unworn and element 1 is at 0.5.
    // Element 2 becomes unlockable because its prerequisite, element 1, is unlocked; 3, 4 and 5
    // still wait for locked ones. Its value, 3, happens to equal the sum 1 + 2 of the unlocked
    // elements.
    const auto values = list->GetElementValues({0, 1}, {1.0f, 0.5f});
    EXPECT_EQ(values.m_ElementsUnlockableValue, (ElementValues{3.0f, 30.0f})) << "element 2 only";
    EXPECT_EQ(values.m_ElementsValue, (ElementValues{3.0f, 30.0f}));
    EXPECT_EQ(values.m_ElementsTypeValue, (ElementValues{1.0f + 2.0f * 0.5f, 10.0f + 20.0f * 0.5f}));
    EXPECT_EQ(values.m_ElementsTotalValue, (ElementValues{21.0f, 210.0f}));
    EXPECT_EQ(values.m_ElementCount, 2);
    EXPECT_EQ(values.m_ElementMaxCount, 6);
    // A condition of 0.5 counts as worn, not destroyed.
    EXPECT_EQ(values.m_WearCount, 1);
    EXPECT_EQ(values.m_DestroyCount, 0);
}

TEST(ImprovementBoat, TheLastUnlockedElementOfEachTypeAloneRepresentsIt)
{
    // Positions 1 and 4 are both sails of type 1; only position 4 stands for the type.
    auto list = TestSupport::MakeList(Data::SectionType::Acastillage, {0, 1, 2, 3, 1});
    struct Case
    {
        float m_Condition;
        int m_Destroyed;
        int m_Worn;
    };
    // The conditions cover the borders: 1 is unworn, 0.5 is worn, and both 0 and a negative value
    // count as destroyed but not as worn.
    for (const Case& c : {Case{1.0f, 0, 0}, Case{0.5f, 0, 1}, Case{0.0f, 1, 0}, Case{-0.25f, 1, 0}})
    {
        // The third condition belongs to the third unlocked ID, position 4, and not to position 2
        // of the list.
        const auto values = list->GetElementValues({0, 1, 4}, {1.0f, 0.0f, c.m_Condition});
        EXPECT_EQ(values.m_DestroyCount, c.m_Destroyed)
            << c.m_Condition << ": position 1 (condition 0) is no representative";
        EXPECT_EQ(values.m_WearCount, c.m_Worn) << c.m_Condition;
        EXPECT_EQ(values.m_ElementsTypeMaxValue, (ElementValues{1.0f + 5.0f, 10.0f + 50.0f}));
        // The type value weighs representatives by condition: at 0.5 it is 1 + 5 * 0.5 = 3.5. The
        // maximum above ignores condition, and the plain value below also adds position 1, which
        // represents nothing.
        EXPECT_FLOAT_EQ(values.m_ElementsTypeValue.m_PerformanceValue, 1.0f + 5.0f * c.m_Condition);
        EXPECT_EQ(values.m_ElementsValue, (ElementValues{1.0f + 2.0f + 5.0f, 10.0f + 20.0f + 50.0f}));
    }
}

TEST(ImprovementBoat, RepresentativesArePickedPerTypeInEverySection)
{
    // Some types repeat in each list, so picking the first match or the position itself would
    // fail. In Structure, type 0 stands at positions 0 and 4 and type 3 at 3 and 9, so 4 and 9
    // must be picked.
    const std::vector<std::pair<Data::SectionType, std::vector<int>>> cases{
        {Data::SectionType::Structure, {0, 1, 2, 3, 0, 4, 5, 6, 7, 3}},
        {Data::SectionType::Acastillage, {0, 1, 2, 0, 3, 4, 4}},
        {Data::SectionType::Engine, {0, 1, 2, 3, 4, 5, 6, 7, 0}},
        {Data::SectionType::Accessory, {0, 1, 2, 3, 4, 1}}};
    for (const auto& [section, types] : cases)
    {
        auto list = TestSupport::MakeList(section, types);
        std::vector<int> unlocked;
        for (int i = 0; i < static_cast<int>(types.size()); ++i)
        {
            unlocked.push_back(i);
        }
        const auto computed = ImprovementBoatScriptableObject::ComputeElementValues(
            list->m_Elements, unlocked, std::vector<float>(types.size(), 1.0f));
        // Every element is unlocked in list order, so positions among the unlocked elements are
        // also positions in types, which the loop below relies on.
        const auto positions = ImprovementBoatScriptableObject::GetElementsTypeIDs(
            computed.m_UnlockedElements, [](const auto& e) { return e.GetElementTypeID(); }, 8);
        std::set<int> distinct(types.begin(), types.end());
        ASSERT_EQ(positions.size(), distinct.size()) << static_cast<int>(section);
        for (const int p : positions)
        {
            // A position is right when no later entry has its type; together with the count check
            // above, this gives one last element for each type.
            for (std::size_t later = static_cast<std::size_t>(p) + 1; later < types.size(); ++later)
            {
                EXPECT_NE(types[later], types[static_cast<std::size_t>(p)])
                    << "a later element of the same type exists";
            }
        }
        const auto values = list->GetElementValues(unlocked, std::vector<float>(types.size(), 1.0f));
        EXPECT_EQ(values.m_ElementsUnlockableValue, ElementValues{}) << "everything is unlocked";
        EXPECT_EQ(values.m_ElementCount, values.m_ElementMaxCount);
    }
}

TEST(ImprovementBoat, AnUnlockedElementWithoutConditionIsRefusedRatherThanReadPastTheEnd)
{
    auto list = TestSupport::MakeList(Data::SectionType::Engine, {0, 1, 2});
    // Three unlocked IDs with two conditions leave ID 2 without one, which must throw. ID 7 lies
    // outside the list of three and is skipped before its missing element matters.
    EXPECT_THROW(list->GetElementValues({0, 1, 2}, {1.0f, 1.0f}), std::out_of_range);
    EXPECT_NO_THROW(list->GetElementValues({0, 7}, {1.0f, 1.0f})) << "an ID beyond the list is ignored";
}

TEST(ImprovementBoat, ValidationNamesEachBrokenRule)
{
    // Four faults are planted: type 1 at position 0, a prerequisite that stands later, an ID that
    // differs from its position, and a group index of 2. Two of them sit on element 3, so
    // validation has to go on after its first finding.
    auto list = TestSupport::MakeList(Data::SectionType::Accessory, {1, 0, 4, 4});
    auto& elements = list->m_Elements;
    auto mutableElement = [&](std::size_t i)
    {
        return std::const_pointer_cast<Elements::ElementScriptableObject>(elements[i]);
    };
    mutableElement(2)->m_ElementImprovementData.m_UnlockableElement = elements[3];
    mutableElement(3)->m_ElementImprovementData.m_ID = 9;
    mutableElement(3)->m_ElementImprovementData.m_GroupIndex = 2;
    std::vector<std::string> reasons;
    for (const auto& problem : list->Validate("boat.json", "m_ImprovementBoats[3]"))
    {
        EXPECT_EQ(problem.File(), "boat.json");
        reasons.push_back(problem.Field() + ": " + problem.Reason());
    }
    // The search looks for part of the text, so additional problems in the list do not make the
    // checks fail.
    const auto has = [&](const std::string& text)
    {
        return std::any_of(reasons.begin(), reasons.end(),
                           [&](const auto& r) { return r.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("m_Elements[0]: \"Element0\" is of type FirstFurler; a new boat owns this position, "
                    "which must be of type Autopilot"))
        << testing::PrintToString(reasons);
    EXPECT_TRUE(has("m_Elements[3]: \"Element3\" has the ID 9 but stands at position 3"));
    EXPECT_TRUE(has("m_Elements[2]: \"Element2\" requires \"Element3\", which stands after it"));
    EXPECT_TRUE(has("m_Elements[3]: \"Element3\" has the group index 2"));
}

TEST(ElementAssets, LoadingNamesTheFileAndFieldOfEachProblem)
{
    TestSupport::TempFolder folder;
    std::filesystem::create_directories(folder / "data/elements");
    const auto write = [&](const std::string& name, const std::string& text)
    {
        std::ofstream(folder / ("data/elements/" + name + ".json")) << text;
    };
    // This part ends in a comma because another field always follows it in the files below.
    const std::string common = R"("m_ElementGlobalData": {"m_TitleKey": "T", "m_DescriptionKey": "D",
        "m_ElementValues": {"m_PerformanceValue": 1, "m_ComfortValue": 2}},
        "m_ElementMaintenanceData": {"m_SoftMaxPrice": 10, "m_HardMaxPrice": 1},)";
    write("Sail",
          R"({"name": "Sail", "class": "AcastillageElementScriptableObject", )" + common +
              R"("m_ElementImprovementData": {"m_GroupIndex": 0, "m_ID": 0, "m_UnlockableElement": null},
                      "m_SailType": "Genoa"})");
    write("Loop",
          R"({"name": "Loop", "class": "AcastillageElementScriptableObject", )" + common +
              R"("m_ElementImprovementData": {"m_GroupIndex": 0, "m_ID": 1, "m_UnlockableElement": "Loop"},
                      "m_SailType": "Solent"})");
    write("Odd", R"({"name": "Odd", "class": "AcastillageElementScriptableObject", )" + common +
                     R"("m_ElementImprovementData": {"m_GroupIndex": 0, "m_ID": 1}, "m_SailType": "Jib"})");
    // Loading succeeds with Loop and Odd in the folder: a circular prerequisite and an unknown
    // sail type are found when the cache builds the element, not when the JSON is read.
    const auto assets = Engine::AssetDatabase::Load(folder.Path());
    Elements::ElementAssetCache cache(assets);
    const nlohmann::ordered_json boat = {{"m_Elements", {"Sail"}}};
    // The reader stands for the boat asking for the element. A missing element is reported against
    // boat.json, while faults inside an element are reported against its own file.
    const Engine::AssetReader from("boat.json", "m_ImprovementBoats[1]", boat);

    const auto sail = cache.Get("Sail", from, "m_Elements[0]");
    EXPECT_EQ(sail->GetElementTypeID(), static_cast<int>(Data::SailType::Genoa));
    EXPECT_EQ(sail.get(), cache.Get("Sail", from, "m_Elements[0]").get()) << "one object per asset";

    const auto failure = [&](const std::string& name)
    {
        try
        {
            cache.Get(name, from, "m_ImprovementBoats[1].m_Elements[0]");
        }
        catch (const Engine::AssetError& error)
        {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(failure("Missing"), "boat.json: m_ImprovementBoats[1].m_Elements[0]: names the elements asset "
                                  "\"Missing\", which does not exist");
    EXPECT_NE(failure("Loop").find("Loop.json: m_ElementImprovementData.m_UnlockableElement: the "
                                   "prerequisites of \"Loop\" lead back to it"),
              std::string::npos)
        << failure("Loop");
    EXPECT_NE(failure("Odd").find("Odd.json: m_SailType: \"Jib\" is not one of MainSail"), std::string::npos)
        << failure("Odd");

    // Sail exists and loads, but it is an Acastillage element, so a list for the Engine section
    // must refuse it.
    const nlohmann::ordered_json wrongSection = {
        {"name", "L"}, {"m_SectionType", "Engine"}, {"m_Elements", {"Sail"}}};
    EXPECT_THROW(ImprovementBoatScriptableObject::FromAsset(
                     Engine::AssetReader("boat.json", "", wrongSection), cache.Resolver()),
                 Engine::AssetError);
}

} // namespace
