#pragma once

#include "engine/Assets/AssetDatabase.h"
#include "game/Data/BaseSectionData.h"
#include "game/Data/Enumerations.h"
#include "game/Data/SectionData.h"
#include "game/Elements/ElementScriptableObject.h"
#include "game/Elements/ImprovementBoatScriptableObject.h"

#include <memory>
#include <string>
#include <vector>

namespace Brelto::Tidewake::Boats
{

// A boat the game knows: identity, brand and hull, size, texts, prices and its four section lists. Boat
// models are generated from the hull type and size, so the asset carries no model.
class BoatScriptableObject
{
public:
    static constexpr const char* ASSET_TYPE = "boats";

    // Reads a boat asset with its section lists; elements are found by name through `resolve`. Throws
    // Engine::AssetError naming the file and field of the first problem.
    static std::shared_ptr<BoatScriptableObject>
    FromAsset(const Engine::AssetReader& reader,
              const Elements::ElementScriptableObject::ElementResolver& resolve);

    // The element state of a boat received already improved: every section unlocks a prefix of its list
    // whose length is drawn between trunc(n x min) and trunc(n x max).
    Data::SectionData ComputeSectionData(float ratioMinDifficulty, float ratioMaxDifficulty) const;
    static Data::BaseSectionData&
    ComputeSectionData(const Elements::ImprovementBoatScriptableObject& improvement,
                       Data::BaseSectionData& currentSectionData, float ratioMinDifficulty,
                       float ratioMaxDifficulty);

    // The first list of that section; none when the boat has no list for it.
    const Elements::ImprovementBoatScriptableObject* GetImprovementBoat(Data::SectionType sectionType) const;
    // Problems of the boat's content: one list per section and each list's own rules.
    std::vector<Engine::AssetError> Validate(const std::string& file) const;

    const std::string& Name() const { return m_Name; }
    Data::BoatType _BoatType() const { return m_BoatType; }
    const std::string& _LocalizationKeyType() const { return m_LocalizationKeyType; }
    Data::BoatBrand _BoatBrand() const { return m_BoatBrand; }
    const std::string& _LocalizationKeyBrand() const { return m_LocalizationKeyBrand; }
    int _Size() const { return m_Size; }
    const std::string& _LocalizationKeyDescription() const { return m_LocalizationKeyDescription; }
    const std::string& _LocalizationKeyName() const { return m_LocalizationKeyName; }
    int SoftPrice() const { return m_SoftPrice; }
    int HardPrice() const { return m_HardPrice; }
    // What a mile sailed on this boat pays, as a share of the library's coins a mile: a dearer boat takes
    // dearer charters.
    float PayRatio() const { return m_PayRatio; }
    const std::vector<std::shared_ptr<const Elements::ImprovementBoatScriptableObject>>&
    ImprovementBoats() const
    {
        return m_ImprovementBoats;
    }
    int Id() const { return m_Id; }
    int Version() const { return m_Version; }
    int PositionId() const { return m_PositionID; }
    bool IsAccessInBoatShop() const { return m_IsAccessInBoatShop; }

    std::string m_Name;
    Data::BoatType m_BoatType = Data::BoatType::Monocoque;
    std::string m_LocalizationKeyType;
    Data::BoatBrand m_BoatBrand = Data::BoatBrand::Outremer;
    std::string m_LocalizationKeyBrand;
    int m_Size = 0;
    std::string m_LocalizationKeyDescription;
    std::string m_LocalizationKeyName;
    int m_SoftPrice = 0;
    int m_HardPrice = 0;
    float m_PayRatio = 1.0f;
    std::vector<std::shared_ptr<const Elements::ImprovementBoatScriptableObject>> m_ImprovementBoats;
    int m_Id = -1;
    int m_Version = 0;
    int m_PositionID = -1;
    bool m_IsAccessInBoatShop = true;
};

} // namespace Brelto::Tidewake::Boats
