/*
 * Adds a catalogue boat to the saved game's owned boats. Grant first checks that a save is loaded
 * and the boat is not owned, then writes the new entry through the save's boat manager, using
 * LocalizedName for its display name.
 */
#include "game/Boats/BoatGrant.h"

#include "engine/Services/Localization.h"
#include "game/Boats/BoatScriptableObject.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveManager.h"

namespace Brelto::Tidewake::Boats
{

std::string BoatGrant::LocalizedName(const BoatScriptableObject& boat)
{
    const auto& localization = Engine::Localization::Instance();
    return localization.HasKey(boat.m_LocalizationKeyName)
               ? localization.GetString(boat.m_LocalizationKeyName)
               : boat.m_LocalizationKeyName;
}

bool BoatGrant::Grant(const BoatScriptableObject& boat)
{
    auto* save = Data::SaveManager::Instance();
    Data::SaveBoatManager* boats = save != nullptr ? save->_SaveBoatManager() : nullptr;
    if (boats == nullptr || boats->IsBoatUnlocked(boat.m_Id))
    {
        return false;
    }
    // The ownership test above keeps a repeated grant from overwriting an owned boat's version,
    // name and section data. The name is resolved to text here, in the language current at the
    // grant.
    boats->AddBoat(boat.m_Id);
    boats->SetBoatVersion(boat.m_Id, boat.m_Version);
    boats->UpdateBoatName(boat.m_Id, LocalizedName(boat));
    boats->SetSectionData(boat.m_Id, boat.ComputeSectionData(1.0f, 1.0f));
    return true;
}

} // namespace Brelto::Tidewake::Boats
