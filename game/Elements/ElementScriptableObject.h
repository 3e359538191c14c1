#pragma once

#include "engine/Assets/AssetDatabase.h"
#include "game/Data/Enumerations.h"
#include "game/Elements/ElementValues.h"

#include <functional>
#include <memory>
#include <string>

namespace Brelto::Tidewake::Elements
{

// One element of a boat: a part of its structure, a sail, an engine or engine system, or an accessory.
// Content assets are immutable once loaded; the section subclasses add the element's type. Screens that
// keep showing an element hold it by weak_from_this().
class ElementScriptableObject : public std::enable_shared_from_this<ElementScriptableObject>
{
public:
    struct ElementGlobalData
    {
        std::string m_Visual;
        std::string m_TitleKey;
        std::string m_DescriptionKey;
        ElementValues m_ElementValues;
    };

    struct ElementImprovementData
    {
        int m_GroupIndex = 0;
        // The element's position in its section list.
        int m_ID = 0;
        int m_SoftPrice = 0;
        int m_HardPrice = 0;
        float m_RowID = 0.0f;
        float m_ColumnID = 0.0f;
        int m_Rank = 0;
        // The element that must be unlocked first; none when there is no prerequisite.
        std::shared_ptr<const ElementScriptableObject> m_UnlockableElement;
    };

    struct ElementMaintenanceData
    {
        int m_SoftMaxPrice = 0;
        int m_HardMaxPrice = 0;
    };

    // Finds another element by its asset name while loading (for the prerequisite); throws
    // Engine::AssetError naming the file and field when the name does not resolve.
    using ElementResolver = std::function<std::shared_ptr<const ElementScriptableObject>(
        const std::string& name, const Engine::AssetReader& from, const std::string& field)>;

    static constexpr const char* ASSET_TYPE = "elements";

    virtual ~ElementScriptableObject() = default;

    // Reads an element asset: its "class" picks the section subclass. Throws Engine::AssetError naming the
    // file and the field of the first problem.
    static std::shared_ptr<ElementScriptableObject> FromAsset(const Engine::AssetReader& reader,
                                                              const ElementResolver& resolve);

    // The section whose list this class of element belongs to.
    virtual Data::SectionType GetSectionType() const = 0;
    // The element's type as the integer value of its section's type enumeration.
    virtual int GetElementTypeID() const { return 0; }
    virtual const char* ClassName() const = 0;

    const std::string& Name() const { return m_Name; }
    ElementGlobalData _ElementGlobalData() const { return m_ElementGlobalData; }
    ElementImprovementData _ElementImprovementData() const { return m_ElementImprovementData; }
    ElementMaintenanceData _ElementMaintenanceData() const { return m_ElementMaintenanceData; }
    const ElementValues& GetElementValues() const { return m_ElementGlobalData.m_ElementValues; }
    float GetKnotSpeed() const { return m_KnotSpeed; }
    float GetFuelConsumption() const { return m_FuelConsumption; }
    float GetWeatherKnotResistanceMax() const { return m_WeatherKnotResistanceMax; }
    float GetWeatherKnotOptimal() const { return m_WeatherKnotOptimal; }
    float GetCurrentKnotResistanceMax() const { return m_CurrentKnotResistanceMax; }
    float GetWearValue() const { return m_WearValue; }
    float GetImpactedWearValue() const { return m_ImpactedWearValue; }
    const std::string& GetImpactedElementKey() const { return m_ImpactedElementKey; }
    int GetGroupIndex() const { return m_ElementImprovementData.m_GroupIndex; }

    std::string m_Name;
    ElementGlobalData m_ElementGlobalData;
    ElementImprovementData m_ElementImprovementData;
    ElementMaintenanceData m_ElementMaintenanceData;
    float m_KnotSpeed = 0.0f;
    float m_FuelConsumption = 0.0f;
    float m_WeatherKnotResistanceMax = 0.0f;
    float m_WeatherKnotOptimal = 0.0f;
    float m_CurrentKnotResistanceMax = 0.0f;
    float m_WearValue = 0.0f;
    float m_ImpactedWearValue = 0.0f;
    std::string m_ImpactedElementKey;

protected:
    // Reads the fields every element has; the subclass reads its own after.
    void ReadCommonFields(const Engine::AssetReader& reader, const ElementResolver& resolve);
    virtual void ReadTypeFields(const Engine::AssetReader& reader) = 0;
};

} // namespace Brelto::Tidewake::Elements
