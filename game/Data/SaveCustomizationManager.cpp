/*
 * Keeps one record of unlocked and added items for each customization type and stores each under
 * its own key. Record maps a type to its member and KeyOf maps it to its preference key; the other
 * methods are built on these two. A type outside the enumeration gives a null record, which the
 * getters turn into an empty list and the setters ignore.
 */
#include "game/Data/SaveCustomizationManager.h"

#include "game/Data/SavePreferencesManager.h"

namespace Brelto::Tidewake::Data
{

namespace
{
// Has to pair types and keys just as Record pairs types and members. Swapping two keys would make
// items saved earlier load as the wrong type.
const char* KeyOf(CustomizationType customizationType)
{
    switch (customizationType)
    {
    case CustomizationType::Sail:
        return SaveCustomizationManager::CUSTOMIZATION_SAIL_DATA;
    case CustomizationType::Hull:
        return SaveCustomizationManager::CUSTOMIZATION_HULL_DATA;
    case CustomizationType::Equipment:
        return SaveCustomizationManager::CUSTOMIZATION_EQUIPMENT_DATA;
    }
    // Reached only by a value cast to the enum from some other number. Save tests Record before it
    // calls this, so it does not pass such a value on.
    return nullptr;
}
} // namespace

void SaveCustomizationManager::InitializeAllPreferences()
{
    // Record's result is dereferenced below without a test, which holds because each type listed
    // here has a case in Record.
    for (const auto type : {CustomizationType::Sail, CustomizationType::Hull, CustomizationType::Equipment})
    {
        const auto stored = SavePreferencesManager::InitializeClassValue(KeyOf(type), CustomizationData{});
        *Record(type) = stored.value_or(CustomizationData{});
    }
}

std::vector<int> SaveCustomizationManager::GetUnlockedCustomization(CustomizationType customizationType) const
{
    const CustomizationData* record = Record(customizationType);
    return record ? record->_UnlockedElements : std::vector<int>{};
}

// Saves whenever the type has a record, without asking whether the list changed, unlike the two
// methods for added items.
void SaveCustomizationManager::AddUnlockedCustomization(CustomizationType customizationType, int ID)
{
    if (CustomizationData* record = Record(customizationType))
    {
        record->AddUnlockedElement(ID);
        Save(customizationType);
    }
}

std::vector<int> SaveCustomizationManager::GetAddedCustomization(CustomizationType customizationType) const
{
    const CustomizationData* record = Record(customizationType);
    return record ? record->_AddedElements : std::vector<int>{};
}

// AddAddedElement's result decides about the write: when it returns false, nothing is stored. The
// null test must come first in the condition, as it guards that call.
void SaveCustomizationManager::AddAddedCustomization(CustomizationType customizationType, int ID)
{
    if (CustomizationData* record = Record(customizationType); record && record->AddAddedElement(ID))
    {
        Save(customizationType);
    }
}

void SaveCustomizationManager::RemoveAddedCustomization(CustomizationType customizationType, int ID)
{
    if (CustomizationData* record = Record(customizationType); record && record->RemoveAddedElement(ID))
    {
        Save(customizationType);
    }
}

// Forwards to the const overload so that the switch exists once; the cast is valid because the
// manager here is not const.
CustomizationData* SaveCustomizationManager::Record(CustomizationType customizationType)
{
    return const_cast<CustomizationData*>(
        static_cast<const SaveCustomizationManager*>(this)->Record(customizationType));
}

const CustomizationData* SaveCustomizationManager::Record(CustomizationType customizationType) const
{
    switch (customizationType)
    {
    case CustomizationType::Sail:
        return &m_CustomizationSailData;
    case CustomizationType::Hull:
        return &m_CustomizationHullData;
    case CustomizationType::Equipment:
        return &m_CustomizationEquipmentData;
    }
    return nullptr;
}

// Writes only the record of the given type; the other two stay as stored.
void SaveCustomizationManager::Save(CustomizationType customizationType) const
{
    if (const CustomizationData* record = Record(customizationType))
    {
        SavePreferencesManager::SetClassValue(KeyOf(customizationType), *record);
    }
}

} // namespace Brelto::Tidewake::Data
