/*
 * Checks three things: records turn into JSON text and back, a folder of JSON and CSV files loads
 * into a database searched by type and name, and a file read stops at a size limit. The asset test
 * builds its folder step by step, so its order matters: two good boats are loaded and read first,
 * then a third file is rewritten with one fault at a time. Errors must lead to the file and field
 * concerned.
 */
#include "Support/TempFolder.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Assets/BoundedFile.h"
#include "engine/Json/JsonRecord.h"

#include <fstream>
#include <gtest/gtest.h>

namespace
{

struct Leg
{
    int m_Index = 0;
    std::vector<float> m_Points;
    ENGINE_JSON_RECORD(Leg, m_Index, m_Points)
};

struct Route
{
    std::string m_Name;
    std::vector<Leg> m_Legs;
    bool _Hidden = false;
    // The names in this list become the keys of the text, underscore included, so renaming a
    // member changes what older saved text can fill.
    ENGINE_JSON_RECORD(Route, m_Name, m_Legs, _Hidden)
};

// Creates the parent folders first, since ofstream does not. The temporary stream closes at the
// end of its statement, so the text is on disk before a load, and a second call replaces the
// earlier content.
void Write(const std::filesystem::path& file, const std::string& text)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

TEST(JsonRecord, FieldsKeepTheirDeclarationOrderAndExactNames)
{
    const Route route{"Home", {{1, {0.5f, 2.0f}}, {2, {}}}, true};
    const std::string text = Engine::Json::ToText(route);
    EXPECT_EQ(text,
              R"({"m_Name":"Home","m_Legs":[{"m_Index":1,"m_Points":[0.5,2.0]},{"m_Index":2,"m_Points":[]}],)"
              R"("_Hidden":true})");
    const auto back = Engine::Json::FromText<Route>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(Engine::Json::ToText(*back), text);

    const auto older = Engine::Json::FromText<Route>(R"({"m_Name":"Old"})");
    ASSERT_TRUE(older) << "a record saved before a field existed still reads";
    EXPECT_TRUE(older->m_Legs.empty());
    // A missing field keeps its default, but a syntax error or a value of the wrong type fails the
    // whole read.
    EXPECT_FALSE(Engine::Json::FromText<Route>("{not json"));
    EXPECT_FALSE(Engine::Json::FromText<Route>(R"({"m_Name":42})"));
}

TEST(AssetDatabase, LoadsAssetsByTypeAndNameAndSaysWhereContentIsWrong)
{
    TestSupport::TempFolder root;
    // Written before a.json, so creation order would put "Second" first and only sorting by file
    // name passes.
    Write(root / "data/boats/b.json", R"({"name": "Second", "m_Length": 12.5})");
    Write(root / "data/boats/a.json",
          R"({"name": "First", "m_Length": 9, "m_Parts": [{"m_Price": 3}, {"m_Price": "x"}]})");
    Write(root / "tables/countries.csv", "Name\nFrance");
    const auto assets = Engine::AssetDatabase::Load(root.Path());

    const auto boats = assets.DataOfType("boats");
    ASSERT_EQ(boats.size(), 2u);
    EXPECT_EQ(boats[0]->m_Name, "First") << "assets of a type come in file-name order";
    EXPECT_EQ(assets.FindData("boats", "Second")->m_Json["m_Length"], 12.5);
    EXPECT_EQ(assets.FindText("countries")->m_Text, "Name\nFrance");
    EXPECT_EQ(assets.FindData("boats", "Third"), nullptr);
    try
    {
        // The lookup is made on behalf of journeys/j.json, so the error names that file and field,
        // while the reason carries the name not found.
        assets.RequireData("boats", "Third", "journeys/j.json", "m_Boat");
        ADD_FAILURE();
    }
    catch (const Engine::AssetError& error)
    {
        EXPECT_EQ(error.File(), "journeys/j.json");
        EXPECT_EQ(error.Field(), "m_Boat");
        EXPECT_NE(error.Reason().find("Third"), std::string::npos);
    }

    const Engine::AssetReader reader(*boats[0]);
    EXPECT_FLOAT_EQ(reader.Get<float>("m_Length"), 9.0f);
    EXPECT_EQ(reader.Get<int>("m_Missing", 7), 7);
    const auto parts = reader.Array("m_Parts");
    EXPECT_EQ(parts[0].Get<int>("m_Price"), 3);
    try
    {
        // The second price is a string. The field path counts array items from zero, hence
        // m_Parts[1].
        parts[1].Get<int>("m_Price");
        ADD_FAILURE();
    }
    catch (const Engine::AssetError& error)
    {
        EXPECT_EQ(error.Field(), "m_Parts[1].m_Price");
        EXPECT_NE(std::string(error.what()).find("a.json"), std::string::npos);
    }
    // Without a default a missing field throws; m_Missing above had 7 to fall back on.
    EXPECT_THROW(reader.Get<float>("m_Width"), Engine::AssetError);

    // Each write replaces c.json, so one fault is tested at a time: a name a.json already has, no
    // "name" key, then a trailing comma.
    Write(root / "data/boats/c.json", R"({"name": "First"})");
    EXPECT_THROW(Engine::AssetDatabase::Load(root.Path()), Engine::AssetError) << "names are unique per type";
    Write(root / "data/boats/c.json", R"({"nom": "Third"})");
    EXPECT_THROW(Engine::AssetDatabase::Load(root.Path()), Engine::AssetError);
    Write(root / "data/boats/c.json", R"({"name": "Third",})");
    EXPECT_THROW(Engine::AssetDatabase::Load(root.Path()), Engine::AssetError);
}

} // namespace

namespace
{

TEST(BoundedFile, AFileBeyondItsLimitOrWithoutEndIsRefusedWithTheReason)
{
    TestSupport::TempFolder folder;
    // The limit is inclusive: 1024 bytes pass and 1025 are refused.
    std::ofstream(folder / "small.json") << std::string(1024, ' ');
    std::ofstream(folder / "large.json") << std::string(1025, ' ');
    struct Case
    {
        std::filesystem::path m_File;
        bool m_Read;
        std::string m_Error;
    };
    // /dev/zero never ends, so the limit has to hold while reading and cannot rest on a size asked
    // beforehand.
    for (const auto& testCase :
         {Case{folder / "small.json", true, ""}, Case{folder / "large.json", false, "is larger than 1 KB"},
          Case{"/dev/zero", false, "is larger than 1 KB"}, Case{folder.Path(), false, "is a folder"},
          Case{folder / "missing.json", false, "cannot be read"}})
    {
        std::string error;
        const auto text = Engine::BoundedFile::Read(testCase.m_File, 1024, error);
        EXPECT_EQ(text.has_value(), testCase.m_Read) << testCase.m_File;
        EXPECT_NE(error.find(testCase.m_Error), std::string::npos) << testCase.m_File << ": " << error;
    }
}

} // namespace
