/*
 * Defines the enumerations shared by the game's data code, with each number written out. Most
 * count up from 0, while boat types, brands and geographical zones use one bit per value. Those
 * that content refers to by name also have a table in EnumerationNames, which must gain a row
 * whenever an enumerator is added here.
 */
#pragma once

namespace Brelto::Tidewake::Data
{

enum class StateType
{
    Null = 0,
    Hangar = 1,
    World = 2,
    Level = 3,
    Satelite = 4,
    Loading = 5
};

enum class CanvasType
{
    Null = 0,
    Hangar = 1,
    Maintenance = 2,
    Improvement = 3,
    Customization = 4,
    BoatShop = 5,
    GeneralShop = 6,
    World = 7,
    Destination = 8,
    Overview = 9,
    Level = 10,
    Win = 11,
    Lose = 12,
    Header = 13,
    Loading = 14,
    Mission = 15
};

enum class PopupType
{
    Null = 0,
    Profil = 1,
    Information = 2,
    GeneralShop = 3,
    Destination = 4,
    Overview = 5,
    SOS = 6,
    ChangeBoatName = 7,
    GTUANDPP = 8,
    Manual = 9,
    LeaveGame = 10,
    PurchaseConfirmation = 11
};

enum class CustomizationType
{
    Sail = 0,
    Hull = 1,
    Equipment = 2
};

// Each section has its own element type enumeration; EnumerationNames::TypeCount holds the
// pairing.
enum class SectionType
{
    Structure = 0,
    Acastillage = 1,
    Engine = 2,
    Accessory = 3
};

enum class BoatElementType
{
    CheckBox = 0,
    Slider = 1
};

// The element types of the Acastillage section.
enum class SailType
{
    MainSail = 0,
    Geneaker = 1,
    Solent = 2,
    Code0 = 3,
    Genoa = 4
};

enum class StructureType
{
    Hull = 0,
    Rudder = 1,
    ElectricWinch = 2,
    Mast = 3,
    AntiOsmosisSystem = 4,
    AntiFooling = 5,
    StructuralReinforcement = 6,
    HardTop = 7
};

enum class EngineType
{
    EngineFirst = 0,
    EngineSecond = 1,
    DieselPrefilter = 2,
    AirFilters = 3,
    FoldingPropellers = 4,
    CoolingSystem = 5,
    CatalystSystem = 6,
    EmissionsMonitoringSystem = 7
};

enum class AccessoryType
{
    Autopilot = 0,
    FirstFurler = 1,
    SecondFurler = 2,
    ThirdFurler = 3,
    Watermaker = 4
};

// Bit sets: filters combine values with |.
enum class BoatType
{
    Monocoque = 1,
    Multicoque = 2
};

// Each brand owns one bit, so Outremer with Lagoon is 1 + 4 = 5 and can be taken apart again. A
// further brand needs the next free power of two, 256.
enum class BoatBrand
{
    Outremer = 1,
    Leopard = 2,
    Lagoon = 4,
    FontainePajot = 8,
    Bali = 16,
    Catana = 32,
    Excess = 64,
    Catathai40 = 128
};

enum class VibrationType
{
    Low = 0,
    Medium = 1,
    Hard = 2
};

enum class AudioCategory
{
    Null = 0,
    SFX = 1,
    Music = 2
};

enum class AudioID
{
    Null = 0,
    ClickLow = 1,
    ClickMedium = 2,
    Plop = 3,
    Swipe = 4,
    ClickDefault = 5,
    Validate = 6,
    Drop = 7,
    Engine = 8,
    Thunder = 9,
    Water = 10,
    Rain = 11,
    Wind = 12,
    Ambiance = 13,
    Win = 14,
    Lose = 15
};

// One bit per zone, with Null holding bit 1 as well. A value of 0 is therefore no named zone, and
// Null differs from an empty set.
enum class GeographicalZoneType
{
    Null = 1,
    Mediterranean = 2,
    NorthAtlantic = 4,
    CaribbeanSea = 8,
    GulfOfMexico = 16
};

} // namespace Brelto::Tidewake::Data
