/*
 * Defines the element class of the Acastillage section, whose type ID is its sail type as an int.
 */
#pragma once

#include "game/Elements/ElementScriptableObject.h"

namespace Brelto::Tidewake::Elements
{

// A sail or the deck hardware that carries it.
class AcastillageElementScriptableObject final : public ElementScriptableObject
{
public:
    // FromAsset compares the asset's class field with this text, so the two must match exactly.
    static constexpr const char* CLASS_NAME = "AcastillageElementScriptableObject";

    Data::SectionType GetSectionType() const override { return Data::SectionType::Acastillage; }
    int GetElementTypeID() const override { return static_cast<int>(m_SailType); }
    const char* ClassName() const override { return CLASS_NAME; }

    Data::SailType _SailType() const { return m_SailType; }

    // This default lasts only until ReadTypeFields runs during loading.
    Data::SailType m_SailType = Data::SailType::MainSail;

protected:
    void ReadTypeFields(const Engine::AssetReader& reader) override;
};

} // namespace Brelto::Tidewake::Elements
