/*
 * Checks the validator of the game's content by breaking copies of the shipped assets and looking
 * for the message that names the file and field at fault. Some tests start the game with its
 * check-data command and judge its exit status and output; the long table of faults calls
 * ContentValidator::Run in this process and searches the problems it returns. In both cases the
 * assets are copied into a temporary folder before Edit changes one piece of text, so the source
 * tree is only read. The edits match the exact text of the shipped files, so a change of content
 * there may need a change here.
 */
#include "Support/GameProcess.h"
#include "Support/TempFolder.h"
#include "game/Game/ContentValidator.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace
{

using namespace Brelto::Tidewake;

// Built from a path fixed at compile time, so the tests find the assets whatever folder they are
// started from.
const std::filesystem::path SHIPPED = std::filesystem::path(TIDEWAKE_SOURCE_DIR) / "assets";

// Goes through the game's own command line, so the exit status and the printed summary are tested
// along with the rules: 0 for clean content, 1 when a problem was found.
std::pair<int, std::string> RunCheckData(const std::filesystem::path& assets)
{
    const auto result = TestSupport::RunGame("check-data --assets " + TestSupport::Quoted(assets));
    return {result.m_Status, result.m_Output};
}

std::string ReadText(const std::filesystem::path& file)
{
    // Binary mode here and in Edit keeps line endings as they are, so the edited copy differs from
    // the shipped file in the replaced text and nothing else.
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Replaces the first match only, so the text to find must be long enough to hit the intended
// place. A missing match fails the test instead of letting a case run on unbroken content.
void Edit(const std::filesystem::path& file, const std::string& from, const std::string& to)
{
    std::string text = ReadText(file);
    const auto at = text.find(from);
    // ASSERT_NE needs a function that returns void, and on failure it leaves Edit alone: the test
    // is marked as failed, but its caller carries on.
    ASSERT_NE(at, std::string::npos) << from << " in " << file;
    text.replace(at, from.size(), to);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

TEST(CheckData, TheShippedContentIsClean)
{
    const auto [status, output] = RunCheckData(SHIPPED);
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("no problems"), std::string::npos) << output;
}

TEST(CheckData, AJourneyNamingAMissingCountryFailsNamingItsFile)
{
    TestSupport::TempFolder folder;
    std::filesystem::copy(SHIPPED, folder.Path() / "assets", std::filesystem::copy_options::recursive);
    const auto journey = folder.Path() / "assets/data/journeys/Journey_001_Marseille_Toulon.json";
    // The comma belongs to the match: without it, an index such as 25 would match as well. The
    // first hit is in the second entry of the journey, hence m_JourneyData[1] in the expected
    // message.
    Edit(journey, "\"m_Index\": 2,", "\"m_Index\": 500,");
    const auto [status, output] = RunCheckData(folder.Path() / "assets");
    EXPECT_EQ(status, 1) << output;
    // The message starts with the full path of the copy, followed by the field and the reason, so
    // a wrong file cannot pass for the right one.
    EXPECT_NE(output.find(journey.string() + ": m_JourneyData[1].m_Index: the country 500 does not exist"),
              std::string::npos)
        << output;
}

TEST(CheckData, ACoinPackWithoutAPriceFails)
{
    TestSupport::TempFolder folder;
    std::filesystem::copy(SHIPPED, folder.Path() / "assets", std::filesystem::copy_options::recursive);
    const auto pack = folder.Path() / "assets/data/shopitems/Pack_Coins_25000.json";
    // The comma before the field goes too. Otherwise the file would no longer be valid JSON and
    // would fail for its syntax, not for the absent price.
    Edit(pack, ",\n  \"m_HardPrice\": 55", "");
    const auto [status, output] = RunCheckData(folder.Path() / "assets");
    EXPECT_EQ(status, 1) << output;
    EXPECT_NE(output.find(pack.string() + ": m_HardPrice: a coin or token pack needs its price in diamonds"),
              std::string::npos)
        << output;
    // A price that is absent could also be taken for one that is too low; the count makes sure
    // that the one fault gives one problem.
    EXPECT_NE(output.find("check-data: 1 problem"), std::string::npos) << "reported once: " << output;
}

// One copy of the shipped content, broken in one place per case; each problem names its file and field.
TEST(CheckData, EachKindOfContentFaultIsReportedWithFileAndField)
{
    // A row of the table: the file relative to the assets folder, the text to find and its
    // replacement, and a piece of the message that must appear. The piece may be any part of the
    // output, so a case still passes when its edit causes further problems.
    struct Case
    {
        const char* m_File;
        const char* m_From;
        const char* m_To;
        const char* m_Expected;
    };
    // The file edited is not always the one reported. Taking the diamond price from
    // Boat_Excess15.json is reported at ShopBoat_Excess15.json, which sells that boat, and a wrong
    // ID in an element is reported at its place in the boat's list. Several values sit just past a
    // rule: a rescue price of 900 against a full pay of 544, a zoom of 70 against a range of 30 to
    // 60, or a current whose weakest value, 1.5, exceeds its strongest, 0.3. Misspelt keys in the
    // cameras file must be reported as unknown, not skipped.
    const Case cases[] = {
        {"data/elements/Boat_Bali46_Acastillage_02_Solent.json", "\"m_ID\": 2,", "\"m_ID\": 7,",
         "Boat_Bali46.json: m_ImprovementBoats[1].m_Elements[2]: \"Boat_Bali46_Acastillage_02_Solent\" has "
         "the ID 7"},
        {"data/elements/Boat_Bali46_Acastillage_02_Solent.json",
         "\"m_UnlockableElement\": \"Boat_Bali46_Acastillage_00_DacronMainSail\"",
         "\"m_UnlockableElement\": \"Boat_Bali46_Acastillage_05_Code0\"", "which stands after it"},
        {"data/journeys/Journey_001_Marseille_Toulon.json", "\"m_JourneyDistance\": 84.0",
         "\"m_JourneyDistance\": 300.0",
         "Journey_001_Marseille_Toulon.json: m_JourneyDistance: 300.0 km is not within 0.95 to 1.3 times"},
        {"data/journeys/Journey_001_Marseille_Toulon.json", "\"m_GeographicalZoneType\": \"Mediterranean\"",
         "\"m_GeographicalZoneType\": \"Null\"", "m_RequirementData.m_GeographicalZoneType: no zone item"},
        {"data/boats/Boat_Bali46.json", "\"Boat_Bali46_Structure_01_Rudder\"",
         "\"Boat_Bali46_Structure_01_Missing\"",
         "Boat_Bali46.json: m_ImprovementBoats[0].m_Elements[1]: names the elements asset "
         "\"Boat_Bali46_Structure_01_Missing\""},
        {"localization/fr.json", "\"Country_Marseille\":", "\"Country_Marseille_\":",
         "the text key \"Country_Marseille\" is missing from fr.json"},
        {"tables/wind_direction.csv", "\nGulfOfLion,", "\nGulfOfLyon,",
         "the sea area \"GulfOfLion\" has no row in wind_direction.csv"},
        {"tables/climate.csv", "\nGulfOfLion,19.12;1.8;16;", "\nGulfOfLion,19.12;1.8;96;",
         "climate.csv: line 3, cell 2: \"19.12;1.8;96;2;15;1;5\" is not "
         "\"scale;shape;cloudy;fog;rain;thunder;storm\""},
        {"tables/climate.csv", "\nGulfOfLion,", "\nGulfOfLyon,",
         "the sea area \"GulfOfLion\" has no row in climate.csv"},
        {"tables/currents.csv", "\nGulfOfLion,0.3;1.5,", "\nGulfOfLion,1.5;0.3,",
         "currents.csv: line 3, cell 2: \"1.5;0.3\" is not \"weakest;strongest\" in knots"},
        {"tables/currents.csv", "\nGulfOfLion,", "\nGulfOfLyon,",
         "the sea area \"GulfOfLion\" has no row in currents.csv"},
        {"data/library/Library.json", "\"Weather_Fog\"\n  ]", "\"Weather_Rain\"\n  ]",
         "m_WeatherScriptableObjects: lacks Weather_Fog, which shows the climate table's days"},
        {"data/library/Library.json", "\"m_CountryQG\": 1", "\"m_CountryQG\": 999",
         "Library.json: m_CountryQG: the home port 999"},
        {"data/library/Library.json", "\"m_SailFlogWear\": 3.5", "\"m_SailFlogWear\": -1.0",
         "Library.json: m_SailFlogWear: a flogging sail's extra wear must be 0 or more"},
        {"data/customizations/Customization_Sail.json", "\"m_SoftPrice\": 1200", "\"m_SoftPrice\": 0",
         "Customization_Sail.json: m_ElementCustomizationElements[0].m_SoftPrice: a look has a price"},
        {"data/customizations/Customization_Equipment.json", "\"m_Piece\": \"Bimini\"",
         "\"m_Piece\": \"None\"",
         "Customization_Equipment.json: m_ElementCustomizationElements[0].m_Piece: an equipment look names"},
        {"data/customizations/Customization_Hull.json", "\"m_CustomizationType\": \"Hull\"",
         "\"m_CustomizationType\": \"Sail\"", "no catalogue of looks of the kind Hull"},
        {"data/customizations/Customization_Sail.json", "\"Look_Sail_Ocean\"", "\"Look_Sail_Oceans\"",
         "Look_Sail_Oceans"},
        {"data/shopitems/Pack_Tokens_5.json", "\"m_HardPrice\": 10", "\"m_HardPrice\": 0",
         "Pack_Tokens_5.json: m_HardPrice: a coin or token pack costs at least 1 diamond"},
        {"data/shopitems/ShopBoat_Excess15.json", "\"Boat_Excess15\"", "\"Boat_Bali46\"",
         "ShopBoat_Excess15.json: m_BoatScriptableObject: \"Boat_Bali46\" is sold in the boat shop"},
        {"data/journeys/Journey_001_Marseille_Toulon.json", "\"m_JourneySOSPrice\": 250",
         "\"m_JourneySOSPrice\": 900",
         "Journey_001_Marseille_Toulon.json: m_JourneySOSPrice: the rescue price 900 is above the journey's "
         "full "
         "pay of 544 coins"},
        {"data/elements/Boat_Bali46_Acastillage_00_DacronMainSail.json", "\"m_WearValue\": 0.45",
         "\"m_WearValue\": 30.0",
         "Boat_Bali46_Acastillage_00_DacronMainSail.json: m_WearValue: a service life of"},
        {"data/boats/Boat_Catana53.json", "\"m_PayRatio\": 1.65", "\"m_PayRatio\": 1.2",
         "Boat_Catana53.json: m_PayRatio: pays less a mile than the cheaper"},
        {"data/boats/Boat_Excess15.json", "\"m_HardPrice\": 380", "\"m_HardPrice\": 0",
         "ShopBoat_Excess15.json: m_BoatScriptableObject: \"Boat_Excess15\" has no diamond price"},
        {"data/shopitems/Pack_Diamonds_550.json", "tidewake.diamonds.550", "tidewake.diamonds.100",
         "m_ProductId: the store product \"tidewake.diamonds.100\" is already sold by"},
        {"data/shopitems/Pack_Coins_5000.json", "GeneralShopSoftScriptableObject", "GeneralShopFreeCoins",
         "Pack_Coins_5000.json: class: \"GeneralShopFreeCoins\" is not a kind of shop item"},
        {"data/tutorial/Tutorial_03_Improvement.json", "\"GiveSoftCurrency 1500\"", "\"GiveSoftCurrency -5\"",
         "Tutorial_03_Improvement.json: m_TutorialSubElements[0].m_TutorialTypes[0].m_StartTutorial[0]: "
         "names "
         "\"GiveSoftCurrency -5\", which is not a tutorial action"},
        {"data/cameras/Cameras.json", "\"m_DefaultDistance\": 16.0", "\"m_DefaultDistance\": 0.0",
         "Cameras.json: m_Voyage.m_DefaultDistance: must be above 0"},
        {"data/cameras/Cameras.json", "\"m_InitialZoom\": 46.0", "\"m_InitialZoom\": 70.0",
         "Cameras.json: m_Voyage: starts at zoom 70.000000, outside its range 30.000000 to 60.000000"},
        {"data/cameras/Cameras.json", "\"m_FieldOfView\": 42.0", "\"m_FieldOfVeiw\": 42.0",
         "Cameras.json: m_Hangar.m_FieldOfVeiw: is not a camera setting"},
        {"data/cameras/Cameras.json", "\"m_TargetOffset\": [0.0, 1.1, 0.0]", "\"m_TargetOffset\": [0.0, 1.1]",
         "Cameras.json: m_Voyage.m_TargetOffset: must be a list of 3 numbers"},
        {"data/cameras/Cameras.json", "\"m_Satellite\"", "\"m_Satelite\"",
         "Cameras.json: m_Satelite: is not a camera rig"},
        {"data/shopsections/Section_Boats.json", "\"ShopBoat_Catana70\"", "\"ShopBoat_Gone\"",
         "Section_Boats.json: m_GeneralShopElements[1]: names the shopitems asset \"ShopBoat_Gone\""},
    };
    TestSupport::TempFolder folder;
    // Copied from the source tree once; each case then starts from this untouched copy, so no edit
    // can carry over into the next case.
    const auto pristine = folder.Path() / "pristine";
    std::filesystem::copy(SHIPPED, pristine, std::filesystem::copy_options::recursive);
    for (const auto& c : cases)
    {
        const auto copy = folder.Path() / "case";
        // Clears away the previous case. The copy below has no option to overwrite, so it would
        // throw on files that already exist. On the first pass there is nothing to remove, which
        // is not an error.
        std::filesystem::remove_all(copy);
        std::filesystem::copy(pristine, copy, std::filesystem::copy_options::recursive);
        Edit(copy / c.m_File, c.m_From, c.m_To);
        std::string all;
        // Run hands back its problems as a list and does not stop at the first, so the expected
        // one is found wherever it stands.
        for (const auto& problem : Game::ContentValidator::Run(copy))
        {
            all += std::string(problem.what()) + "\n";
        }
        // On a failure this prints the edit and everything that was reported, which tells a
        // reworded message from a fault that went unnoticed.
        EXPECT_NE(all.find(c.m_Expected), std::string::npos) << c.m_File << " " << c.m_To << "\n" << all;
    }
}

TEST(CheckData, GreatCircleLegs)
{
    // One degree along the equator on a sphere of radius 6371 km: 6371 × π / 180 = 111.195 km.
    EXPECT_NEAR(Game::ContentValidator::GreatCircleKilometres(0, 0, 0, 1), 111.195, 0.01);
    // This pair also fixes the order of the arguments, latitude before longitude in degrees. The
    // first check would give the same length either way, but here swapped arguments would give
    // about 65 km, far outside the tolerance.
    EXPECT_NEAR(Game::ContentValidator::GreatCircleKilometres(43.295, 5.368, 43.118, 5.930), 49.3, 0.5);
}

} // namespace
