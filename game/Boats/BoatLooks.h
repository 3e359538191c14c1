#pragma once

#include "engine/Math/Mathf.h"
#include "game/Content/CustomizationScriptableObject.h"

#include <optional>
#include <vector>

namespace Brelto::Tidewake::Boats
{

// The looks a boat model wears: the applied sail and hull looks (the player applies one of each at a
// time) and every applied deck piece. They belong to the player and dress whichever boat is drawn.
class BoatLooks
{
public:
    using Look = Interfaces::CustomizationScriptableObject::ElementCustomizationData;

    std::optional<Look> m_Sail;
    std::optional<Look> m_Hull;
    std::vector<Look> m_Equipment;

    // The looks the saved customization records apply, read against the catalogues of the game library;
    // none when either is missing. Applied indexes the catalogue no longer has are skipped.
    static BoatLooks FromSave();
    // The looks of the applied indexes of each kind; for sails and hull the last applied one.
    static BoatLooks
    From(const Interfaces::CustomizationScriptableObject* sails, const std::vector<int>& addedSails,
         const Interfaces::CustomizationScriptableObject* hulls, const std::vector<int>& addedHulls,
         const Interfaces::CustomizationScriptableObject* equipment, const std::vector<int>& addedEquipment);

    bool IsEmpty() const { return !m_Sail && !m_Hull && m_Equipment.empty(); }
};

} // namespace Brelto::Tidewake::Boats
