/*
 * Builds an element from its asset. FromAsset picks the concrete class from the asset's class
 * field, reads the fields shared by all elements, then lets the class read its own through the
 * virtual ReadTypeFields. A prerequisite is fetched through the resolver passed in, so loading one
 * element can load a chain of others before it returns.
 */
#include "game/Elements/ElementScriptableObject.h"

#include "game/Elements/AcastillageElementScriptableObject.h"
#include "game/Elements/ComfortElementScriptableObject.h"
#include "game/Elements/EngineElementScriptableObject.h"
#include "game/Elements/StructureElementScriptableObject.h"

namespace Brelto::Tidewake::Elements
{

std::shared_ptr<ElementScriptableObject> ElementScriptableObject::FromAsset(const Engine::AssetReader& reader,
                                                                            const ElementResolver& resolve)
{
    // The comparison is exact and case-sensitive. It decides the section too, since each class
    // reports a fixed one.
    const auto className = reader.Get<std::string>("class");
    std::shared_ptr<ElementScriptableObject> element;
    if (className == StructureElementScriptableObject::CLASS_NAME)
    {
        element = std::make_shared<StructureElementScriptableObject>();
    }
    else if (className == AcastillageElementScriptableObject::CLASS_NAME)
    {
        element = std::make_shared<AcastillageElementScriptableObject>();
    }
    else if (className == EngineElementScriptableObject::CLASS_NAME)
    {
        element = std::make_shared<EngineElementScriptableObject>();
    }
    else if (className == ComfortElementScriptableObject::CLASS_NAME)
    {
        element = std::make_shared<ComfortElementScriptableObject>();
    }
    else
    {
        // No element exists on this branch, so Fail must not return: the calls below follow the
        // pointer.
        reader.Fail("class", "\"" + className +
                                 "\" is not an element class (StructureElementScriptableObject, "
                                 "AcastillageElementScriptableObject, EngineElementScriptableObject or "
                                 "ComfortElementScriptableObject)");
    }
    element->ReadCommonFields(reader, resolve);
    element->ReadTypeFields(reader);
    return element;
}

// Fields read with a second argument are optional and take that value when absent; those without
// one must be in the asset.
void ElementScriptableObject::ReadCommonFields(const Engine::AssetReader& reader,
                                               const ElementResolver& resolve)
{
    m_Name = reader.Get<std::string>("name");

    const auto global = reader.Child("m_ElementGlobalData");
    m_ElementGlobalData.m_Visual = global.Get<std::string>("m_Visual", "");
    m_ElementGlobalData.m_TitleKey = global.Get<std::string>("m_TitleKey");
    m_ElementGlobalData.m_DescriptionKey = global.Get<std::string>("m_DescriptionKey");
    const auto values = global.Child("m_ElementValues");
    m_ElementGlobalData.m_ElementValues.m_PerformanceValue = values.Get<float>("m_PerformanceValue");
    m_ElementGlobalData.m_ElementValues.m_ComfortValue = values.Get<float>("m_ComfortValue");

    const auto improvement = reader.Child("m_ElementImprovementData");
    auto& data = m_ElementImprovementData;
    data.m_GroupIndex = improvement.Get<int>("m_GroupIndex");
    data.m_ID = improvement.Get<int>("m_ID");
    // An element that gives no prices costs 0 in both, and one that gives no rank has rank 1.
    data.m_SoftPrice = improvement.Get<int>("m_SoftPrice", 0);
    data.m_HardPrice = improvement.Get<int>("m_HardPrice", 0);
    data.m_RowID = improvement.Get<float>("m_RowID", 0.0f);
    data.m_ColumnID = improvement.Get<float>("m_ColumnID", 0.0f);
    data.m_Rank = improvement.Get<int>("m_Rank", 1);
    data.m_UnlockableElement.reset();
    // A missing entry and an explicit null both mean no prerequisite. The null test comes before
    // the read because the entry is then read as a string.
    if (improvement.Has("m_UnlockableElement") && !improvement.Json()["m_UnlockableElement"].is_null())
    {
        const auto parent = improvement.Get<std::string>("m_UnlockableElement");
        // With the cache's resolver this goes back into FromAsset for the parent. If C needs B and
        // B needs A, A is completed first, then B, then C. The reader and field path let an error
        // point at the entry that named the parent.
        data.m_UnlockableElement = resolve(parent, improvement, improvement.FieldPath("m_UnlockableElement"));
    }

    const auto maintenance = reader.Child("m_ElementMaintenanceData");
    m_ElementMaintenanceData.m_SoftMaxPrice = maintenance.Get<int>("m_SoftMaxPrice");
    m_ElementMaintenanceData.m_HardMaxPrice = maintenance.Get<int>("m_HardMaxPrice");

    // These stats sit at the top level of the asset, and an element lists only those it affects:
    // the rest stay at 0, and the key stays empty.
    m_KnotSpeed = reader.Get<float>("m_KnotSpeed", 0.0f);
    m_FuelConsumption = reader.Get<float>("m_FuelConsumption", 0.0f);
    m_WeatherKnotResistanceMax = reader.Get<float>("m_WeatherKnotResistanceMax", 0.0f);
    m_WeatherKnotOptimal = reader.Get<float>("m_WeatherKnotOptimal", 0.0f);
    m_CurrentKnotResistanceMax = reader.Get<float>("m_CurrentKnotResistanceMax", 0.0f);
    m_WearValue = reader.Get<float>("m_WearValue", 0.0f);
    m_ImpactedWearValue = reader.Get<float>("m_ImpactedWearValue", 0.0f);
    m_ImpactedElementKey = reader.Get<std::string>("m_ImpactedElementKey", "");
}

} // namespace Brelto::Tidewake::Elements
