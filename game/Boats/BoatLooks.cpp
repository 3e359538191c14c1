/*
 * Works out which sail, hull and equipment looks a boat shows from the customization indices
 * recorded in the save. FromSave fetches the catalogues and index lists and passes them to From,
 * which resolves them without touching the singletons. Sail and hull each take a single look,
 * while equipment accumulates.
 */
#include "game/Boats/BoatLooks.h"

#include "game/Data/SaveCustomizationManager.h"
#include "game/Data/SaveManager.h"
#include "game/Game/LibraryManager.h"

namespace Brelto::Tidewake::Boats
{

namespace
{
// Searches from the newest entry back, skipping indices the catalogue does not know: with added 3,
// 7, 9 and no look for 9, the result is 7. The look is returned as a copy, and nothing found gives
// an empty optional.
std::optional<BoatLooks::Look> LastFound(const Interfaces::CustomizationScriptableObject* catalogue,
                                         const std::vector<int>& added)
{
    if (catalogue == nullptr)
    {
        return std::nullopt;
    }
    for (auto it = added.rbegin(); it != added.rend(); ++it)
    {
        if (const auto* look = catalogue->Find(*it))
        {
            return *look;
        }
    }
    return std::nullopt;
}
} // namespace

BoatLooks BoatLooks::FromSave()
{
    const auto* library = Game::LibraryManager::Instance();
    const auto* save = Data::SaveManager::Instance();
    const Data::SaveCustomizationManager* records =
        save != nullptr ? save->_SaveCustomizationManager() : nullptr;
    if (library == nullptr || records == nullptr)
    {
        // Without a library or save records, the result has no looks chosen.
        return {};
    }
    using Data::CustomizationType;
    return From(library->GetCustomization(CustomizationType::Sail),
                records->GetAddedCustomization(CustomizationType::Sail),
                library->GetCustomization(CustomizationType::Hull),
                records->GetAddedCustomization(CustomizationType::Hull),
                library->GetCustomization(CustomizationType::Equipment),
                records->GetAddedCustomization(CustomizationType::Equipment));
}

BoatLooks BoatLooks::From(const Interfaces::CustomizationScriptableObject* sails,
                          const std::vector<int>& addedSails,
                          const Interfaces::CustomizationScriptableObject* hulls,
                          const std::vector<int>& addedHulls,
                          const Interfaces::CustomizationScriptableObject* equipment,
                          const std::vector<int>& addedEquipment)
{
    BoatLooks looks;
    looks.m_Sail = LastFound(sails, addedSails);
    looks.m_Hull = LastFound(hulls, addedHulls);
    if (equipment != nullptr)
    {
        // Equipment keeps the order in which it was added, and an index listed twice appears
        // twice. Unknown indices are dropped.
        for (const int index : addedEquipment)
        {
            if (const auto* look = equipment->Find(index))
            {
                looks.m_Equipment.push_back(*look);
            }
        }
    }
    return looks;
}

} // namespace Brelto::Tidewake::Boats
