#pragma once

#include "game/Elements/ElementScriptableObject.h"

namespace Brelto::Tidewake::Elements
{

// A part of the hull, rig or deck structure. It may impact (extend or shorten the life of) another structure
// type at sea.
class StructureElementScriptableObject final : public ElementScriptableObject
{
public:
    static constexpr const char* CLASS_NAME = "StructureElementScriptableObject";

    Data::SectionType GetSectionType() const override { return Data::SectionType::Structure; }
    int GetElementTypeID() const override { return static_cast<int>(m_StructureType); }
    const char* ClassName() const override { return CLASS_NAME; }

    Data::StructureType _StructureType() const { return m_StructureType; }
    Data::StructureType _ImpactedStructureType() const { return m_ImpactedStructureType; }

    Data::StructureType m_StructureType = Data::StructureType::Hull;
    Data::StructureType m_ImpactedStructureType = Data::StructureType::Hull;

protected:
    void ReadTypeFields(const Engine::AssetReader& reader) override;
};

} // namespace Brelto::Tidewake::Elements
