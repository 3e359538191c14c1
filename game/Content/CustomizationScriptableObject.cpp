/*
 * Reads a catalogue of looks from an asset, then judges whether those looks are fit to offer.
 * FromAsset stops at the first value it cannot read; its helpers ReadName and ReadColor give way
 * to a fallback only when a field is absent, not when it is wrong. Validate works on the finished
 * object and gathers its problems in a list instead of stopping, so it comes after loading. The
 * name tables tie enum values to the words content uses for them.
 */
#include "game/Content/CustomizationScriptableObject.h"

#include "game/Game/LibraryManager.h"
#include "game/Interfaces/Kit/Style.h"

#include <array>
#include <string_view>
#include <utility>

namespace Brelto::Tidewake::Interfaces
{

namespace
{
using Pattern = CustomizationScriptableObject::SailPattern;
using Piece = CustomizationScriptableObject::EquipmentPiece;

// Used in both directions: ReadName goes from word to value, TypeName from value to word. A new
// kind needs a row here and a larger array size, or content naming it is refused and TypeName
// gives only its number.
constexpr std::array<std::pair<Data::CustomizationType, std::string_view>, 3> TYPES{{
    {Data::CustomizationType::Sail, "Sail"},
    {Data::CustomizationType::Hull, "Hull"},
    {Data::CustomizationType::Equipment, "Equipment"},
}};
constexpr std::array<std::pair<Pattern, std::string_view>, 5> PATTERNS{{
    {Pattern::Plain, "Plain"},
    {Pattern::Stripes, "Stripes"},
    {Pattern::Head, "Head"},
    {Pattern::Foot, "Foot"},
    {Pattern::Diagonal, "Diagonal"},
}};
constexpr std::array<std::pair<Piece, std::string_view>, 9> PIECES{{
    {Piece::None, "None"},
    {Piece::Bimini, "Bimini"},
    {Piece::SolarPanels, "SolarPanels"},
    {Piece::Dinghy, "Dinghy"},
    {Piece::WindGenerator, "WindGenerator"},
    {Piece::Radar, "Radar"},
    {Piece::Kayak, "Kayak"},
    {Piece::Ensign, "Ensign"},
    {Piece::Paddleboard, "Paddleboard"},
}};

// Matches whole words in exact case, so "stripes" is refused where "Stripes" is read. The names
// passed over are gathered on the way and, when none fits, make up the message: for PATTERNS it
// ends in "Plain, Stripes, Head, Foot, Diagonal". No return follows Fail, so this relies on Fail
// not coming back.
template <typename E, std::size_t N>
E ReadName(const Engine::AssetReader& reader, std::string_view field,
           const std::array<std::pair<E, std::string_view>, N>& names, E fallback)
{
    if (!reader.Has(field))
    {
        return fallback;
    }
    const auto text = reader.Get<std::string>(field);
    std::string allowed;
    for (const auto& [value, name] : names)
    {
        if (name == text)
        {
            return value;
        }
        allowed += (allowed.empty() ? "" : ", ") + std::string(name);
    }
    reader.Fail(field, "\"" + text + "\" is not one of " + allowed);
}

Engine::Color ReadColor(const Engine::AssetReader& reader, std::string_view field, Engine::Color fallback)
{
    if (!reader.Has(field))
    {
        return fallback;
    }
    return Game::LibraryManager::ReadColor(reader, reader.Json().at(std::string(field)), std::string(field));
}
} // namespace

std::shared_ptr<CustomizationScriptableObject>
CustomizationScriptableObject::FromAsset(const Engine::AssetReader& reader)
{
    auto catalogue = std::make_shared<CustomizationScriptableObject>();
    catalogue->m_Name = reader.Get<std::string>("name");
    // Checked separately because ReadName would turn an absent kind into its fallback, and a hull
    // or equipment catalogue would quietly load as sails.
    if (!reader.Has("m_CustomizationType"))
    {
        reader.Fail("m_CustomizationType", "is missing: Sail, Hull or Equipment");
    }
    catalogue->m_CustomizationType =
        ReadName(reader, "m_CustomizationType", TYPES, Data::CustomizationType::Sail);
    for (const auto& look : reader.Array("m_ElementCustomizationElements"))
    {
        ElementCustomizationData data;
        // An absent image is accepted here for every kind; Validate is what asks equipment looks
        // for one.
        data.m_Image = look.Get<std::string>("m_Image", "");
        data.m_TitleKey = look.Get<std::string>("m_TitleKey");
        data.m_SoftPrice = look.Get<int>("m_SoftPrice");
        data.m_HardPrice = look.Get<int>("m_HardPrice");
        data.m_Color = ReadColor(look, "m_Color", Interfaces::Style::HULL_WHITE);
        // Must come after m_Color, which is its fallback: a look giving only m_Color gets that
        // colour twice, and one giving neither gets HULL_WHITE for both.
        data.m_SecondColor = ReadColor(look, "m_SecondColor", data.m_Color);
        data.m_Pattern = ReadName(look, "m_Pattern", PATTERNS, Pattern::Plain);
        data.m_Piece = ReadName(look, "m_Piece", PIECES, Piece::None);
        catalogue->m_ElementCustomizationElements.push_back(std::move(data));
    }
    return catalogue;
}

std::vector<Engine::AssetError> CustomizationScriptableObject::Validate(const std::string& file) const
{
    std::vector<Engine::AssetError> problems;
    if (Count() < MIN_LOOKS)
    {
        problems.emplace_back(file, "m_ElementCustomizationElements",
                              "has " + std::to_string(Count()) + " looks; a kind offers at least " +
                                  std::to_string(MIN_LOOKS));
    }
    for (std::size_t i = 0; i < m_ElementCustomizationElements.size(); ++i)
    {
        const auto& look = m_ElementCustomizationElements[i];
        const std::string field = "m_ElementCustomizationElements[" + std::to_string(i) + "]";
        // One price may be 0 if the other is above it: 0 and 5 pass, 0 and 0 fail, and so do -1
        // and 5. The problem is filed under m_SoftPrice even when m_HardPrice is the negative one.
        if (look.m_SoftPrice < 0 || look.m_HardPrice < 0 || (look.m_SoftPrice == 0 && look.m_HardPrice == 0))
        {
            problems.emplace_back(file, field + ".m_SoftPrice",
                                  "a look has a price in coins or diamonds, and none below 0");
        }
        // None is also what reading leaves when m_Piece is absent, so this catches a forgotten
        // piece as well as a written "None".
        if (m_CustomizationType == Data::CustomizationType::Equipment && look.m_Piece == EquipmentPiece::None)
        {
            problems.emplace_back(file, field + ".m_Piece", "an equipment look names the deck piece it adds");
        }
        // Searching backwards from position 0 makes this a prefix test: "mdi-radar" gives 0, while
        // "my-mdi-radar" gives npos and is reported.
        if (m_CustomizationType == Data::CustomizationType::Equipment && look.m_Image.rfind("mdi-", 0) != 0)
        {
            problems.emplace_back(file, field + ".m_Image", "an equipment look is pictured by an mdi- icon");
        }
    }
    return problems;
}

std::string CustomizationScriptableObject::TypeName(Data::CustomizationType type)
{
    for (const auto& [value, name] : TYPES)
    {
        if (value == type)
        {
            return std::string(name);
        }
    }
    // A value without a row in TYPES still gives printable text, its number, rather than failing.
    return std::to_string(static_cast<int>(type));
}

const CustomizationScriptableObject::ElementCustomizationData*
CustomizationScriptableObject::Find(int index) const
{
    // The pointer leads into the vector, so it holds only until the list changes or the catalogue
    // goes. The range is tested before the cast, which would turn -1 into a huge index.
    return index >= 0 && index < Count() ? &m_ElementCustomizationElements[static_cast<std::size_t>(index)]
                                         : nullptr;
}

} // namespace Brelto::Tidewake::Interfaces
