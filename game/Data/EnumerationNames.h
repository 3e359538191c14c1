#pragma once

#include "engine/Assets/AssetDatabase.h"
#include "game/Data/Enumerations.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Brelto::Tidewake::Data
{

// Content writes enumerations by the value's name ("Structure", "MainSail", "CaribbeanSea"); this class maps
// names and values both ways for the enumerations that content uses.
class EnumerationNames
{
public:
    template <typename E> static const std::vector<std::pair<E, std::string_view>>& Table();

    template <typename E> static std::optional<E> Parse(std::string_view name)
    {
        for (const auto& [value, text] : Table<E>())
        {
            if (text == name)
            {
                return value;
            }
        }
        return std::nullopt;
    }

    template <typename E> static std::string Name(E value)
    {
        for (const auto& [entry, text] : Table<E>())
        {
            if (entry == value)
            {
                return std::string(text);
            }
        }
        return std::to_string(static_cast<int>(value));
    }

    // Number of values of the enumeration.
    template <typename E> static int Count() { return static_cast<int>(Table<E>().size()); }
    // Number of element types of a section: structure types, sail types, engine types or accessory types.
    static int TypeCount(SectionType section);

    // Reads a field holding a value's name; throws Engine::AssetError naming the field and the names allowed.
    template <typename E> static E Read(const Engine::AssetReader& reader, std::string_view field)
    {
        const auto text = reader.Get<std::string>(field);
        if (auto value = Parse<E>(text))
        {
            return *value;
        }
        std::string allowed;
        for (const auto& [entry, name] : Table<E>())
        {
            allowed += (allowed.empty() ? "" : ", ") + std::string(name);
        }
        reader.Fail(field, "\"" + text + "\" is not one of " + allowed);
    }

    template <typename E> static E Read(const Engine::AssetReader& reader, std::string_view field, E fallback)
    {
        return reader.Has(field) ? Read<E>(reader, field) : fallback;
    }
};

#define TIDEWAKE_ENUMERATION_NAMES(E)                                                                        \
    template <> const std::vector<std::pair<E, std::string_view>>& EnumerationNames::Table<E>();
TIDEWAKE_ENUMERATION_NAMES(SectionType)
TIDEWAKE_ENUMERATION_NAMES(SailType)
TIDEWAKE_ENUMERATION_NAMES(StructureType)
TIDEWAKE_ENUMERATION_NAMES(EngineType)
TIDEWAKE_ENUMERATION_NAMES(AccessoryType)
TIDEWAKE_ENUMERATION_NAMES(BoatType)
TIDEWAKE_ENUMERATION_NAMES(BoatBrand)
TIDEWAKE_ENUMERATION_NAMES(GeographicalZoneType)
TIDEWAKE_ENUMERATION_NAMES(CanvasType)
TIDEWAKE_ENUMERATION_NAMES(PopupType)
#undef TIDEWAKE_ENUMERATION_NAMES

} // namespace Brelto::Tidewake::Data
