/*
 * Checks the general shop's assets in one pass and gathers the problems instead of stopping at the
 * first. Run first indexes the library's boats, then reads the shop items against that index, then
 * resolves the library's shop sections. Each item and each section runs inside its own Attempt, so
 * one failure ends only that entry. Along the way the text keys in use are collected with the file
 * and field they came from. Repeated problems are dropped at the end.
 */
#include "game/Game/ShopContentValidator.h"

#include "game/Boats/BoatScriptableObject.h"
#include "game/Content/GeneralShopBoatScriptableObject.h"
#include "game/Content/GeneralShopElementScriptableObject.h"
#include "game/Content/GeneralShopGeographicalZoneScriptableObject.h"
#include "game/Content/GeneralShopHardScriptableObject.h"

#include <algorithm>
#include <map>
#include <set>

namespace Brelto::Tidewake::Game
{

namespace
{
// Runs one step and turns an AssetError into an entry of the list. Other exception types pass
// through, and whatever the step recorded before it failed is kept.
template <typename Step> void Attempt(std::vector<Engine::AssetError>& problems, Step step)
{
    try
    {
        step();
    }
    catch (const Engine::AssetError& error)
    {
        problems.push_back(error);
    }
}
} // namespace

ShopContentValidator::Result ShopContentValidator::Run(const Engine::AssetDatabase& assets,
                                                       const Engine::AssetReader& library)
{
    Result result;
    auto& problems = result.m_Problems;
    // Keys are recorded per use, without merging: a key shared by two items gives two entries,
    // each with its own file and field.
    const auto use = [&result](const std::string& key, const std::string& file, const std::string& field)
    {
        result.m_Texts.push_back({key, file, field});
    };

    // Boat name -> sold in the boat shop, and its diamond price, for the boats the library names.
    std::map<std::string, bool> boats;
    // Filled together with boats, so a name found in one map is present in the other too.
    std::map<std::string, int> diamondPrices;
    for (const auto& name : library.GetList<std::string>("m_BoatScriptableObjects", {}))
    {
        // A library name without a boat asset is left out of both maps; an item that refers to it
        // is then reported as not being a boat of the library.
        if (const auto* asset = assets.FindData(Boats::BoatScriptableObject::ASSET_TYPE, name))
        {
            const Engine::AssetReader boat(*asset);
            // A boat that does not state the flag counts as sold in the boat shop, so the general
            // shop may offer it only when its asset says false. A missing price counts as 0 and is
            // refused below.
            boats[name] = boat.Get<bool>("m_IsAccessInBoatShop", true);
            diamondPrices[name] = boat.Get<int>("m_HardPrice", 0);
        }
    }

    // Store product identifier to the file of the first item that sells it.
    std::map<std::string, std::string> products;
    for (const auto* asset :
         assets.DataOfType(Interfaces::GeneralShopElementScriptableObject::ITEM_ASSET_TYPE))
    {
        const Engine::AssetReader reader(*asset);
        Attempt(problems,
                [&]
                {
                    const auto item = Interfaces::GeneralShopElementScriptableObject::ReadItem(reader);
                    // Recorded before the checks below, so an item that reads well but breaks a
                    // boat or product rule still has its texts listed.
                    use(item->m_LocalizationTitleKey, reader.File(), "m_LocalizationTitleKey");
                    use(item->m_LocalizationDescriptionKey, reader.File(), "m_LocalizationDescriptionKey");
                    if (const auto* boat =
                            dynamic_cast<const Interfaces::GeneralShopBoatScriptableObject*>(item.get()))
                    {
                        const auto known = boats.find(boat->m_BoatScriptableObject);
                        // The order matters: Fail has to leave the step by throwing, because the
                        // next test reads known->second, which is valid only for a boat that was
                        // found.
                        if (known == boats.end())
                        {
                            reader.Fail("m_BoatScriptableObject", "\"" + boat->m_BoatScriptableObject +
                                                                      "\" is not a boat of the game library");
                        }
                        if (known->second)
                        {
                            reader.Fail("m_BoatScriptableObject",
                                        "\"" + boat->m_BoatScriptableObject +
                                            "\" is sold in the boat shop; the general shop gives only the "
                                            "boats the boat shop does not sell");
                        }
                        if (diamondPrices[boat->m_BoatScriptableObject] <= 0)
                        {
                            reader.Fail("m_BoatScriptableObject",
                                        "\"" + boat->m_BoatScriptableObject +
                                            "\" has no diamond price (m_HardPrice): a boat of the general "
                                            "shop is sold for its diamond price, never given");
                        }
                    }
                    if (const auto* pack =
                            dynamic_cast<const Interfaces::GeneralShopHardScriptableObject*>(item.get()))
                    {
                        // emplace does not overwrite an existing entry. If two files sell the same
                        // product, the one read first keeps it, and the second is reported with
                        // the first one's name in the message.
                        if (auto [it, added] = products.emplace(pack->m_ProductId, reader.File()); !added)
                        {
                            reader.Fail("m_ProductId", "the store product \"" + pack->m_ProductId +
                                                           "\" is already sold by " + it->second);
                        }
                    }
                });
    }

    std::set<std::string> zones;
    for (const auto& name : library.GetList<std::string>("m_GeneralShopGeographicalZones", {}))
    {
        zones.insert(name);
    }
    // Finds a zone for the sections. The library's list decides: a zone asset that exists but is
    // not listed gives null, just as a listed name without an asset does.
    const auto zoneLookup =
        [&](const std::string& name) -> Interfaces::GeneralShopElementScriptableObject::Item
    {
        if (!zones.contains(name))
        {
            return nullptr;
        }
        const auto* asset =
            assets.FindData(Interfaces::GeneralShopGeographicalZoneScriptableObject::ASSET_TYPE, name);
        return asset != nullptr ? Interfaces::GeneralShopGeographicalZoneScriptableObject::FromAsset(
                                      Engine::AssetReader(*asset))
                                : nullptr;
    };
    const auto sections = library.GetList<std::string>("m_GeneralShopElements", {});
    for (std::size_t i = 0; i < sections.size(); ++i)
    {
        Attempt(problems,
                [&]
                {
                    // The index goes into the field path, so a bad third entry is reported as
                    // m_GeneralShopElements[2] of the library file.
                    const std::string field = "m_GeneralShopElements[" + std::to_string(i) + "]";
                    const Engine::AssetReader reader(
                        assets.RequireData(Interfaces::GeneralShopElementScriptableObject::ASSET_TYPE,
                                           sections[i], library.File(), library.FieldPath(field)));
                    const auto section =
                        Interfaces::GeneralShopElementScriptableObject::FromAsset(assets, reader, zoneLookup);
                    use(section->m_LocalizationTitleKey, reader.File(), "m_LocalizationTitleKey");
                    // The subtitle is optional; an empty key is not recorded, so the text check is
                    // not asked to find it.
                    if (!section->m_LocalizationSubTitleKey.empty())
                    {
                        use(section->m_LocalizationSubTitleKey, reader.File(), "m_LocalizationSubTitleKey");
                    }
                });
    }
    // A section fails on a broken item too; the item's problem is reported once.
    std::set<std::string> seen;
    // Problems are compared by their full message and the first occurrence stays. Items are
    // checked before sections, so the entry kept is the one from the item's own check.
    std::erase_if(problems,
                  [&seen](const Engine::AssetError& problem) { return !seen.insert(problem.what()).second; });
    return result;
}

} // namespace Brelto::Tidewake::Game
