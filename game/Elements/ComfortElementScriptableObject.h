/*
 * Defines the element class of the Accessory section, whose type ID is its accessory type as an
 * int.
 */
#pragma once

#include "game/Elements/ElementScriptableObject.h"

namespace Brelto::Tidewake::Elements
{

// An accessory: autopilot, furlers, watermaker.
class ComfortElementScriptableObject final : public ElementScriptableObject
{
public:
    // Assets name this class by this text in their class field, although the section it reports is
    // Accessory.
    static constexpr const char* CLASS_NAME = "ComfortElementScriptableObject";

    Data::SectionType GetSectionType() const override { return Data::SectionType::Accessory; }
    int GetElementTypeID() const override { return static_cast<int>(m_AccessoryType); }
    const char* ClassName() const override { return CLASS_NAME; }

    Data::AccessoryType _AccessoryType() const { return m_AccessoryType; }

    // This default lasts only until ReadTypeFields runs during loading.
    Data::AccessoryType m_AccessoryType = Data::AccessoryType::Autopilot;

protected:
    void ReadTypeFields(const Engine::AssetReader& reader) override;
};

} // namespace Brelto::Tidewake::Elements
