/*
 * Holds three records of the same type, one each for sails, hulls and equipment, and offers them
 * through methods that take a CustomizationType. Initialization loads all three; after that, reads
 * come from memory and the changing methods store the record they touched.
 */
#pragma once

#include "engine/Core/Component.h"
#include "game/Data/CustomizationData.h"
#include "game/Data/Enumerations.h"

#include <vector>

namespace Brelto::Tidewake::Data
{

// The player's customization items (sails, hulls, equipment): bought and applied. They belong to the
// player, not to a boat, and apply to whichever boat is shown.
class SaveCustomizationManager : public Engine::Component
{
public:
    // Preference keys, one per record. Changing a string cuts the game off from what players have
    // saved under it.
    static constexpr const char* CUSTOMIZATION_SAIL_DATA = "CustomizationSailData";
    static constexpr const char* CUSTOMIZATION_HULL_DATA = "CustomizationHullData";
    static constexpr const char* CUSTOMIZATION_EQUIPMENT_DATA = "CustomizationEquipmentData";

    void InitializeAllPreferences();
    void Initialization() { InitializeAllPreferences(); }

    // The lists are returned by value, so a caller may keep or change one without touching the
    // saved state, but it will not see later additions.
    std::vector<int> GetUnlockedCustomization(CustomizationType customizationType) const;
    void AddUnlockedCustomization(CustomizationType customizationType, int ID);
    std::vector<int> GetAddedCustomization(CustomizationType customizationType) const;
    void AddAddedCustomization(CustomizationType customizationType, int ID);
    void RemoveAddedCustomization(CustomizationType customizationType, int ID);

    // These give a reference to the live record instead of a copy, so later changes show through
    // it.
    const CustomizationData& _CustomizationSailData() const { return m_CustomizationSailData; }
    const CustomizationData& _CustomizationHullData() const { return m_CustomizationHullData; }
    const CustomizationData& _CustomizationEquipmentData() const { return m_CustomizationEquipmentData; }

private:
    CustomizationData* Record(CustomizationType customizationType);
    const CustomizationData* Record(CustomizationType customizationType) const;
    void Save(CustomizationType customizationType) const;

    CustomizationData m_CustomizationSailData;
    CustomizationData m_CustomizationHullData;
    CustomizationData m_CustomizationEquipmentData;
};

} // namespace Brelto::Tidewake::Data
