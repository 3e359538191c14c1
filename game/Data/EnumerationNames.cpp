/*
 * Supplies the rows that pair each enumeration value with the text content uses for it, one Table
 * specialization per enumeration. Parse, Read, Name and Count in the header all work from these
 * rows, so a value without a row cannot be read from content, is named by its number and is not
 * counted. Rows are searched from the top, and their order is also the order in which Read lists
 * the allowed names in its error. TypeCount builds on Count to give the number of element types
 * for a section chosen at run time.
 */
#include "game/Data/EnumerationNames.h"

namespace Brelto::Tidewake::Data
{

// The header declares this specialization, so every user of the template links to this definition
// instead of instantiating the primary one, which has no body.
template <>
const std::vector<std::pair<SectionType, std::string_view>>& EnumerationNames::Table<SectionType>()
{
    // Built once, on the first call, and then shared by reference. The string_views stay valid
    // because they point at string literals, which live as long as the program.
    static const std::vector<std::pair<SectionType, std::string_view>> table{
        {SectionType::Structure, "Structure"},
        {SectionType::Acastillage, "Acastillage"},
        {SectionType::Engine, "Engine"},
        {SectionType::Accessory, "Accessory"}};
    return table;
}

template <> const std::vector<std::pair<SailType, std::string_view>>& EnumerationNames::Table<SailType>()
{
    // Matching is exact and case-sensitive: "Code0" parses to value 3, while "code0" gives
    // nullopt. Five rows make TypeCount return 5 for the Acastillage section.
    static const std::vector<std::pair<SailType, std::string_view>> table{{SailType::MainSail, "MainSail"},
                                                                          {SailType::Geneaker, "Geneaker"},
                                                                          {SailType::Solent, "Solent"},
                                                                          {SailType::Code0, "Code0"},
                                                                          {SailType::Genoa, "Genoa"}};
    return table;
}

template <>
const std::vector<std::pair<StructureType, std::string_view>>& EnumerationNames::Table<StructureType>()
{
    // The values run from 0 to 7 without gaps, so the row count of 8 is also one past the largest
    // value. A new structure type needs a row here as well as an enumerator.
    static const std::vector<std::pair<StructureType, std::string_view>> table{
        {StructureType::Hull, "Hull"},
        {StructureType::Rudder, "Rudder"},
        {StructureType::ElectricWinch, "ElectricWinch"},
        {StructureType::Mast, "Mast"},
        {StructureType::AntiOsmosisSystem, "AntiOsmosisSystem"},
        {StructureType::AntiFooling, "AntiFooling"},
        {StructureType::StructuralReinforcement, "StructuralReinforcement"},
        {StructureType::HardTop, "HardTop"}};
    return table;
}

template <> const std::vector<std::pair<EngineType, std::string_view>>& EnumerationNames::Table<EngineType>()
{
    // EngineFirst and EngineSecond are separate types with their own rows, so both count towards
    // the 8 that TypeCount returns for the Engine section.
    static const std::vector<std::pair<EngineType, std::string_view>> table{
        {EngineType::EngineFirst, "EngineFirst"},
        {EngineType::EngineSecond, "EngineSecond"},
        {EngineType::DieselPrefilter, "DieselPrefilter"},
        {EngineType::AirFilters, "AirFilters"},
        {EngineType::FoldingPropellers, "FoldingPropellers"},
        {EngineType::CoolingSystem, "CoolingSystem"},
        {EngineType::CatalystSystem, "CatalystSystem"},
        {EngineType::EmissionsMonitoringSystem, "EmissionsMonitoringSystem"}};
    return table;
}

template <>
const std::vector<std::pair<AccessoryType, std::string_view>>& EnumerationNames::Table<AccessoryType>()
{
    // The three furlers are separate types too, which brings the count for the Accessory section
    // to 5.
    static const std::vector<std::pair<AccessoryType, std::string_view>> table{
        {AccessoryType::Autopilot, "Autopilot"},
        {AccessoryType::FirstFurler, "FirstFurler"},
        {AccessoryType::SecondFurler, "SecondFurler"},
        {AccessoryType::ThirdFurler, "ThirdFurler"},
        {AccessoryType::Watermaker, "Watermaker"}};
    return table;
}

template <> const std::vector<std::pair<BoatType, std::string_view>>& EnumerationNames::Table<BoatType>()
{
    // Rows exist for the single bits only. A combined value of 1 + 2 = 3 matches no row, so Name
    // returns "3", and Parse cannot produce a combination from one name.
    static const std::vector<std::pair<BoatType, std::string_view>> table{
        {BoatType::Monocoque, "Monocoque"}, {BoatType::Multicoque, "Multicoque"}};
    return table;
}

template <> const std::vector<std::pair<BoatBrand, std::string_view>>& EnumerationNames::Table<BoatBrand>()
{
    // Count gives 8 here although the largest value is 128, so the count says how many brands
    // there are and is not a bound for their values.
    static const std::vector<std::pair<BoatBrand, std::string_view>> table{
        {BoatBrand::Outremer, "Outremer"}, {BoatBrand::Leopard, "Leopard"},
        {BoatBrand::Lagoon, "Lagoon"},     {BoatBrand::FontainePajot, "FontainePajot"},
        {BoatBrand::Bali, "Bali"},         {BoatBrand::Catana, "Catana"},
        {BoatBrand::Excess, "Excess"},     {BoatBrand::Catathai40, "Catathai40"}};
    return table;
}

template <>
const std::vector<std::pair<GeographicalZoneType, std::string_view>>&
EnumerationNames::Table<GeographicalZoneType>()
{
    // "Null" is a name content may write, and it parses to value 1 rather than 0.
    static const std::vector<std::pair<GeographicalZoneType, std::string_view>> table{
        {GeographicalZoneType::Null, "Null"},
        {GeographicalZoneType::Mediterranean, "Mediterranean"},
        {GeographicalZoneType::NorthAtlantic, "NorthAtlantic"},
        {GeographicalZoneType::CaribbeanSea, "CaribbeanSea"},
        {GeographicalZoneType::GulfOfMexico, "GulfOfMexico"}};
    return table;
}

template <> const std::vector<std::pair<CanvasType, std::string_view>>& EnumerationNames::Table<CanvasType>()
{
    // Some names also occur in the popup table with other values: "Overview" is 9 here and 5
    // there. The type argument of Parse decides which table is searched.
    static const std::vector<std::pair<CanvasType, std::string_view>> table{
        {CanvasType::Null, "Null"},
        {CanvasType::Hangar, "Hangar"},
        {CanvasType::Maintenance, "Maintenance"},
        {CanvasType::Improvement, "Improvement"},
        {CanvasType::Customization, "Customization"},
        {CanvasType::BoatShop, "BoatShop"},
        {CanvasType::GeneralShop, "GeneralShop"},
        {CanvasType::World, "World"},
        {CanvasType::Destination, "Destination"},
        {CanvasType::Overview, "Overview"},
        {CanvasType::Level, "Level"},
        {CanvasType::Win, "Win"},
        {CanvasType::Lose, "Lose"},
        {CanvasType::Header, "Header"},
        {CanvasType::Loading, "Loading"},
        {CanvasType::Mission, "Mission"},
    };
    return table;
}

template <> const std::vector<std::pair<PopupType, std::string_view>>& EnumerationNames::Table<PopupType>()
{
    // Content has to spell the names just as they stand here, "Profil" and "GTUANDPP" included,
    // since Parse accepts no variants.
    static const std::vector<std::pair<PopupType, std::string_view>> table{
        {PopupType::Null, "Null"},
        {PopupType::Profil, "Profil"},
        {PopupType::Information, "Information"},
        {PopupType::GeneralShop, "GeneralShop"},
        {PopupType::Destination, "Destination"},
        {PopupType::Overview, "Overview"},
        {PopupType::SOS, "SOS"},
        {PopupType::ChangeBoatName, "ChangeBoatName"},
        {PopupType::GTUANDPP, "GTUANDPP"},
        {PopupType::Manual, "Manual"},
        {PopupType::LeaveGame, "LeaveGame"},
        {PopupType::PurchaseConfirmation, "PurchaseConfirmation"},
    };
    return table;
}

// Turns a section known only at run time into the matching compile-time Count. The Acastillage
// section is the one whose element types carry a different name: they are the sail types.
int EnumerationNames::TypeCount(SectionType section)
{
    switch (section)
    {
    case SectionType::Structure:
        return Count<StructureType>();
    case SectionType::Acastillage:
        return Count<SailType>();
    case SectionType::Engine:
        return Count<EngineType>();
    case SectionType::Accessory:
        return Count<AccessoryType>();
    }
    // Reached only by a value outside the four enumerators, for example one cast from an integer;
    // it then has no element types.
    return 0;
}

} // namespace Brelto::Tidewake::Data
