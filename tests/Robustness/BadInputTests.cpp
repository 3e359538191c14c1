// Bad input, damaged saves and failing disks: the game never aborts, never loses what it read, and says so.
#include "Support/GameProcess.h"
#include "Support/TempFolder.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Json/JsonRecord.h"
#include "engine/Prefs/PreferenceLock.h"
#include "engine/Prefs/PreferenceStore.h"
#include "engine/Services/StringTable.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveMissionManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Data/SavePreferencesManager.h"
#include "game/Game/ContentValidator.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <sys/stat.h>
#include <thread>

namespace
{

using Brelto::Tidewake::Data::SavePreferencesManager;
using Engine::PreferenceNotice;
using TestSupport::Quoted;
using TestSupport::RunGame;

// Runs SQL on its own connection, beside the store's code, to plant values the store would not
// write itself. sqlite3_open creates the file if it is missing. A failed ASSERT here leaves this
// helper but not the calling test, which goes on with the failure recorded.
void Sql(const std::filesystem::path& file, const std::string& statement)
{
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(database, statement.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(database);
    sqlite3_close(database);
}

// Both the kind and the key must match, so a notice of another kind about the same key does not
// count.
bool HasNotice(const std::vector<PreferenceNotice>& notices, PreferenceNotice::Kind kind,
               const std::string& key)
{
    return std::any_of(notices.begin(), notices.end(),
                       [&](const PreferenceNotice& notice)
                       { return notice.m_Kind == kind && notice.m_Key == key; });
}

// Goes through three layers: the JSON parser, records read into int fields, and AssetReader with
// the type the caller asks for.
TEST(BadInput, NumbersTooLargeForTheirFieldAreRefusedNotWrapped)
{
    std::string error;
    // 1e999 is beyond the largest double, so the text already fails in the parser, before a field
    // type matters.
    EXPECT_FALSE(Engine::Json::Parse(R"({"a": 1e999})", &error));
    EXPECT_NE(error.find("overflow"), std::string::npos) << error;
    EXPECT_THROW(Engine::StringTable::ParseJson(R"({"Title": 1e999})", "fr.json"), Engine::AssetError);

    using Wrapper = SavePreferencesManager::IntArrayWrapper;
    // 3000000000 is above 2147483647. Wrapped to 32 bits it would read as -1294967296, a
    // believable but wrong number, so the whole record is refused.
    EXPECT_FALSE(Engine::Json::FromText<Wrapper>(R"({"m_Array": [1, 3000000000]})"));
    EXPECT_FALSE(Engine::Json::FromText<Wrapper>(R"({"m_Array": [-3000000000]})"));
    // The two ends of the int range are still accepted, which catches a check that is off by one.
    EXPECT_EQ(Engine::Json::FromText<Wrapper>(R"({"m_Array": [2147483647, -2147483648]})")->m_Array,
              (std::vector<int>{2147483647, -2147483648}));

    // Both numbers parse, since 1e300 fits a double. The refusal has to come from Get, once the
    // wanted type is known: a float ends near 3.4e38.
    const auto json = nlohmann::ordered_json::parse(R"({"m_Price": 3000000000, "m_Ratio": 1e300})");
    const Engine::AssetReader reader("Boat.json", "", json);
    EXPECT_THROW(reader.Get<int>("m_Price"), Engine::AssetError);
    EXPECT_THROW(reader.Get<float>("m_Ratio"), Engine::AssetError);
    // The same field reads well as a long long, so the refusal depends on the type asked for and
    // not on the field.
    EXPECT_EQ(reader.Get<long long>("m_Price"), 3000000000LL);
}

// Out of range numbers already in the store are treated more gently than those in content: they
// are pulled to the nearest limit of their type instead of refused.
TEST(BadInput, StoredNumbersBeyondTheirTypeAreClampedAndWrittenBack)
{
    TestSupport::TempFolder data;
    const auto file = data / "prefs.sqlite3";
    // This first opening makes the prefs table that the INSERT below needs. The result is not
    // kept, so the store is gone before the other connection writes.
    Engine::SqlitePreferenceStore::Open(file);
    Sql(file, "INSERT INTO prefs VALUES('Coins', 'int', 3000000000), ('Debt', 'int', -3000000000), "
              "('Huge', 'int', 1e300), ('Far', 'float', 1e300), ('Fine', 'int', 12);");
    // Notices are shared by the whole process. Emptying them first keeps those of earlier steps
    // out of the count below.
    Engine::Preferences::TakeNotices();
    {
        auto store = Engine::SqlitePreferenceStore::Open(file).m_Store;
        EXPECT_EQ(store->GetInt("Coins"), 2147483647);
        // Written as a subtraction because 2147483648 does not fit an int, so the lowest int
        // cannot be spelled as a plain int literal.
        EXPECT_EQ(store->GetInt("Debt"), -2147483647 - 1);
        EXPECT_EQ(store->GetInt("Huge"), 2147483647);
        EXPECT_EQ(store->GetFloat("Far"), std::numeric_limits<float>::max());
        EXPECT_EQ(store->GetInt("Fine"), 12);
        const auto notices = Engine::Preferences::TakeNotices();
        // One each for Coins, Debt, Huge and Far. Fine holds 12, which fits, and raises none.
        EXPECT_EQ(notices.size(), 4u);
        EXPECT_TRUE(HasNotice(notices, PreferenceNotice::Kind::ValueCorrected, "Coins"));
        // Writes an unrelated key, to give the corrections a write to travel with. The block then
        // closes the store, so the reopening below reads from disk.
        store->SetInt("Other", 1);
    }
    // The corrections went to disk with the next write: the next start corrects nothing.
    auto again = Engine::SqlitePreferenceStore::Open(file).m_Store;
    EXPECT_EQ(again->GetInt("Coins"), 2147483647);
    EXPECT_TRUE(Engine::Preferences::TakeNotices().empty());
}

// Here the values fit their types but not their meaning, and InitializeAllPreferences does the
// correcting. For example, a currency of -5 becomes 0, a level of -4 becomes 1 and a volume of 7
// becomes 1.
TEST(BadInput, OutOfRangeSavedValuesAreClampedIntoTheirRangeAndSaidSo)
{
    auto store = std::make_unique<Engine::MemoryPreferenceStore>();
    store->SetInt("PlayerSoftCurrency", -5);
    store->SetInt("PlayerLevel", -4);
    store->SetInt("PlayerExperience", -1);
    store->SetFloat("PlayerMasterVolume", 7.0f);
    store->SetFloat("PlayerTotalHours", -30.0f);
    store->SetInt("PlayerWeatherCurrency", 4);
    // The store is moved away here, so later reads go through Preferences::Store().
    Engine::Preferences::Install(std::move(store));
    Engine::Preferences::TakeNotices();
    Brelto::Tidewake::Data::SavePlayerManager player;
    player.InitializeAllPreferences();
    auto& saved = Engine::Preferences::Store();
    EXPECT_EQ(saved.GetInt("PlayerSoftCurrency"), 0);
    EXPECT_EQ(saved.GetInt("PlayerLevel"), 1);
    EXPECT_EQ(saved.GetInt("PlayerExperience"), 0);
    EXPECT_EQ(saved.GetFloat("PlayerMasterVolume"), 1.0f);
    EXPECT_EQ(saved.GetFloat("PlayerTotalHours"), 0.0f);
    EXPECT_EQ(saved.GetInt("PlayerWeatherCurrency"), 4);
    const auto notices = Engine::Preferences::TakeNotices();
    // Five of the six planted values are out of range. PlayerWeatherCurrency holds 4, which is
    // kept and raises no notice.
    EXPECT_EQ(notices.size(), 5u);
    EXPECT_TRUE(HasNotice(notices, PreferenceNotice::Kind::ValueCorrected, "PlayerSoftCurrency"));
    // The installed store is global too, so it is taken out before another test runs.
    Engine::Preferences::Install(nullptr);
}

TEST(BadInput, CorrectionsNeverGiveWhatThePlayerDidNotChooseNorTakeWhatTheyOwn)
{
    TestSupport::TempFolder data;
    const auto file = data / "prefs.sqlite3";
    Engine::SqlitePreferenceStore::Open(file);
    // m_Stored is pasted as it stands into the VALUES list, so it holds both the type and the
    // value columns. m_Read is what GetInt must give once the preferences are initialized.
    struct Case
    {
        const char* m_Key;
        const char* m_Stored; // SQL: type, value
        int m_Read;
    };
    const std::vector<Case> cases{
        {"PlayerAnalytics", "'int', 7", 0},                  // a consent out of range is no consent
        {"PlayerVibration", "'int', 1", 1},                  // a sound switch is left as it is
        {"PlayerSoftCurrency", "'float', 250000.0", 250000}, // a whole number written as a real
        {"PlayerHardCurrency", "'string', '340'", 340},      // or as a text
        {"PlayerWeatherCurrency", "'string', 'lots'", 10},   // not a number: the default, and said
        {"PlayerExperience", "'float', 12.5", 0},            // not whole: the default, and said
    };
    for (const auto& testCase : cases)
    {
        Sql(file, std::string("INSERT OR REPLACE INTO prefs VALUES('") + testCase.m_Key + "', " +
                      testCase.m_Stored + ");");
    }
    Sql(file, "INSERT OR REPLACE INTO prefs VALUES('PlayerGTUVersion', 'int', 3000000000);");
    Engine::Preferences::Install(Engine::SqlitePreferenceStore::Open(file).m_Store);
    // Drops what opening the store reported. The notices taken after InitializeAllPreferences
    // therefore come from reading and checking the single values.
    Engine::Preferences::TakeNotices();
    Brelto::Tidewake::Data::SavePlayerManager player;
    player.InitializeAllPreferences();
    const auto notices = Engine::Preferences::TakeNotices();
    for (const auto& testCase : cases)
    {
        EXPECT_EQ(Engine::Preferences::Store().GetInt(testCase.m_Key), testCase.m_Read) << testCase.m_Key;
        // Compares two truths, so it works both ways: a notice must exist for each key in the
        // table but PlayerVibration, and for that one there must be none.
        EXPECT_EQ(HasNotice(notices, PreferenceNotice::Kind::ValueCorrected, testCase.m_Key),
                  std::string(testCase.m_Key) != "PlayerVibration")
            << testCase.m_Key;
    }
    Engine::Preferences::Install(nullptr);
    // A consent of 3,000,000,000 (clamped by the store to the largest int) is no consent either.
    EXPECT_EQ(Engine::SqlitePreferenceStore::OpenToRead(file)->GetInt("PlayerAnalytics"), 0);
    // UPDATE changes rows that exist, and this one was inserted by the first case. The value
    // passes two corrections: 3000000000 becomes 2147483647 in the store, and the range check of
    // the player's preferences then makes it 0.
    Sql(file, "UPDATE prefs SET value = 3000000000 WHERE key = 'PlayerAnalytics';");
    Engine::Preferences::Install(Engine::SqlitePreferenceStore::Open(file).m_Store);
    Brelto::Tidewake::Data::SavePlayerManager again;
    again.InitializeAllPreferences();
    EXPECT_EQ(Engine::Preferences::Store().GetInt("PlayerAnalytics"), 0);
    Engine::Preferences::Install(nullptr);
    Engine::Preferences::TakeNotices();
}

// The damaged record sits between two sound ones, so the test also shows that reading goes on
// after it.
TEST(BadInput, ADamagedBoatRecordLosesOnlyThatBoat)
{
    const auto fleet = [](const std::string& second)
    {
        return R"({"m_BoatsData":[{"_ID":0,"_BoatName":"Ana"},)" + second +
               R"(,{"_ID":2,"_BoatName":"Cy"}]})";
    };
    // Two kinds of damage in well-formed JSON: a null where a text belongs, and 1e39, which a
    // double can hold but a float cannot.
    for (const std::string& damaged :
         {std::string(R"({"_ID":1,"_BoatName":null})"), std::string(R"({"_ID":1,"_Milles":1e39})")})
    {
        TestSupport::TempFolder data;
        {
            auto store = Engine::SqlitePreferenceStore::Open(data / "prefs.sqlite3").m_Store;
            store->SetString("BoatElements", fleet(damaged));
        }
        Engine::Preferences::Install(Engine::SqlitePreferenceStore::Open(data / "prefs.sqlite3").m_Store);
        Engine::Preferences::TakeNotices();
        Brelto::Tidewake::Data::SaveBoatManager boats;
        boats.InitializePreferences();
        // Boats 0 and 2 remain under their own IDs, and the gap left by boat 1 is not closed up.
        EXPECT_EQ(boats.GetUnlockedBoats(), (std::vector<int>{0, 2})) << damaged;
        const auto notices = Engine::Preferences::TakeNotices();
        // An ASSERT, since the lines below index the first notice.
        ASSERT_EQ(notices.size(), 1u) << damaged;
        EXPECT_EQ(notices[0].m_Kind, PreferenceNotice::Kind::RecordSetAside);
        std::ifstream aside(notices[0].m_Where, std::ios::binary);
        // The copy holds the full text as it was stored, sound boats included, and not just the
        // record that was dropped.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), fleet(damaged)) << "kept whole";
        Engine::Preferences::Install(nullptr);
    }
}

// The list is valid JSON and its entries are alike. What is wrong is its length, 5100 entries.
TEST(BadInput, AMissionListNoSetComesNearIsKeptAsideAndANewSetDrawn)
{
    std::string missions = R"({"m_MissionsData":[)";
    for (int i = 0; i < 5100; ++i)
    {
        // The comma goes before each entry but the first, so the list has no trailing comma and
        // stays valid JSON.
        missions += (i == 0 ? "" : ",") + std::string(R"({"m_MissionId":1})");
    }
    missions += "]}";
    auto store = std::make_unique<Engine::MemoryPreferenceStore>();
    store->SetString("MissionElements", missions);
    Engine::Preferences::Install(std::move(store));
    Engine::Preferences::TakeNotices();
    Brelto::Tidewake::Data::SaveMissionManager saved;
    saved.InitializePreferences();
    EXPECT_TRUE(saved._ElementMissions().empty());
    const auto notices = Engine::Preferences::TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].m_Kind, PreferenceNotice::Kind::RecordSetAside);
    // With a memory store m_Where is a key inside the store, while with the SQLite store in the
    // boat tests it is the path of a file.
    EXPECT_EQ(Engine::Preferences::Store().GetString(notices[0].m_Where), missions) << "kept whole";
    Engine::Preferences::Install(nullptr);
}

// This text breaks off in the middle of a record, so it does not parse at all and no boat can be
// saved from it, unlike a list with one bad entry.
TEST(BadInput, ARecordThatCannotBeReadIsKeptAsideAndThePlayerTold)
{
    TestSupport::TempFolder data;
    const std::string damaged = R"({"m_BoatsData":[{"_ID":1,)";
    {
        auto store = Engine::SqlitePreferenceStore::Open(data / "prefs.sqlite3").m_Store;
        store->SetString("BoatElements", damaged);
    }
    Engine::Preferences::Install(Engine::SqlitePreferenceStore::Open(data / "prefs.sqlite3").m_Store);
    Engine::Preferences::TakeNotices();
    Brelto::Tidewake::Data::SaveBoatManager boats;
    boats.InitializePreferences();
    EXPECT_TRUE(boats.GetUnlockedBoats().empty());
    const auto notices = Engine::Preferences::TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].m_Kind, PreferenceNotice::Kind::RecordSetAside);
    EXPECT_EQ(notices[0].m_Key, "BoatElements");
    std::ifstream aside(notices[0].m_Where, std::ios::binary);
    // Checked before reading, so that a missing file is reported with its path and not as an empty
    // text.
    ASSERT_TRUE(aside) << notices[0].m_Where;
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), damaged);
    // The key starts again from a readable record, so the next start has nothing to set aside.
    EXPECT_TRUE(Engine::Json::FromText<Brelto::Tidewake::Data::SaveBoatManager::Boat>(
        *Engine::Preferences::Store().GetString("BoatElements")));
    Engine::Preferences::Install(nullptr);

    // Without a folder to write to, the copy stays inside the store under its own key.
    Engine::MemoryPreferenceStore memory;
    // KeepAside returns where it put the text, here a key that GetString can read back.
    const std::string where = memory.KeepAside("ReachedIDs", "[1,");
    EXPECT_EQ(memory.GetString(where), "[1,");
}

// Follows one store through a failure and back: a good write, two writes that cannot reach the
// disk, then a flush after the lock is gone.
TEST(BadInput, AStoreThatCannotBeWrittenKeepsTheValuesSaysSoOnceAndRetries)
{
    TestSupport::TempFolder data;
    const auto file = data / "prefs.sqlite3";
    auto store = Engine::SqlitePreferenceStore::Open(file).m_Store;
    store->SetInt("Coins", 1);
    Engine::Preferences::TakeNotices();

    // Another program holds the saved game locked.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // An exclusive transaction holds the write lock, so writes from the store's own connection
    // fail until the ROLLBACK.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_NO_THROW(store->SetInt("Coins", 2));
    EXPECT_NO_THROW(store->SetInt("Coins", 3));
    // The newest value is served from memory although neither 2 nor 3 has reached the file.
    EXPECT_EQ(store->GetInt("Coins"), 3);
    EXPECT_TRUE(store->IsFailing());
    auto notices = Engine::Preferences::TakeNotices();
    // Two writes failed but one notice is expected, so the player is not told again at each
    // change.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].m_Kind, PreferenceNotice::Kind::SaveFailing);

    sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Waits a little longer than the retry interval, so that the store is due for another try when
    // Flush is called.
    std::this_thread::sleep_for(Engine::SqlitePreferenceStore::RETRY_INTERVAL +
                                std::chrono::milliseconds(100));
    EXPECT_TRUE(store->Flush());
    notices = Engine::Preferences::TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].m_Kind, PreferenceNotice::Kind::SaveRecovered);
    // Closes the store first, so the next line judges the file. It must hold 3, the last value set
    // during the failure.
    store.reset();
    EXPECT_EQ(Engine::SqlitePreferenceStore::OpenToRead(file)->GetInt("Coins"), 3);
}

TEST(BadInput, AReadOnlySavedGameStillPlays)
{
    // Permissions do not hold for root: as root the game runs as an ordinary user.
    const std::string asUser = geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
    TestSupport::TempFolder data;
    // An ordinary run makes a complete saved game while the folder can still be written.
    ASSERT_EQ(RunGame("--headless --frames 3 --data-dir " + Quoted(data.Path())).m_Status, 0);
    // Leaves write-ahead logging, if it was on, for a rollback journal. The database is then a
    // single file that can be read without side files, and none can show up in the listing at the
    // end.
    Sql(data / "prefs.sqlite3", "PRAGMA journal_mode=DELETE;");
    // A recognisable balance, read again at the end to show that the runs left the saved value
    // alone.
    Sql(data / "prefs.sqlite3", "UPDATE prefs SET value = 509 WHERE key = 'PlayerSoftCurrency';");
    // Removes any lock file of the first run, because the final listing allows two names and this
    // is not one of them.
    std::filesystem::remove(data / "prefs.lock");
    std::ofstream(data / "script.txt") << "wait 3\ntap AcceptGTUButton\nwait 1\n";
    chmod((data / "prefs.sqlite3").c_str(), 0444);
    // The file alone, then the whole folder, cannot be written.
    for (const mode_t folderMode : {0755, 0555})
    {
        chmod(data.Path().c_str(), folderMode);
        const auto run = RunGame("--headless --fixed-dt 0.05 --data-dir " + Quoted(data.Path()) +
                                     " --script " + Quoted(data / "script.txt"),
                                 true, asUser);
        // Gives the folder its write permission back before the checks, so that the next pass and
        // the clean-up are not hindered by it.
        chmod(data.Path().c_str(), 0755);
        EXPECT_EQ(run.m_Status, 0) << folderMode << "\n" << run.m_Output;
        EXPECT_NE(run.m_Output.find("cannot be saved right now"), std::string::npos) << run.m_Output;
        // A file that cannot be written must not be taken for a damaged one, which would be
        // reported as unreadable.
        EXPECT_EQ(run.m_Output.find("could not be read"), std::string::npos) << run.m_Output;
    }
    chmod((data / "prefs.sqlite3").c_str(), 0644);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
    {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"prefs.sqlite3", "script.txt"})) << "nothing moved aside";
    EXPECT_EQ(Engine::SqlitePreferenceStore::OpenToRead(data / "prefs.sqlite3")->GetInt("PlayerSoftCurrency"),
              509);
}

// Damages a copy of the shipped content in one way at a time. The validator must find a problem in
// each copy, and for two of them the game itself is started to show that it stops on the same
// problem.
TEST(BadInput, CheckDataAndTheGameAgreeOnContent)
{
    const auto shipped = std::filesystem::path(TIDEWAKE_SOURCE_DIR) / "assets";
    struct Case
    {
        const char* m_Name;
        std::function<void(const std::filesystem::path&)> m_Damage;
    };
    // Reads, edits and rewrites one JSON file. The input is closed before the same path is opened
    // for writing, and ordered_json keeps the fields in their order, so the edit is the one change
    // in content.
    const auto editJson =
        [](const std::filesystem::path& file, const std::function<void(nlohmann::ordered_json&)>& edit)
    {
        std::ifstream in(file);
        auto json = nlohmann::ordered_json::parse(in);
        in.close();
        edit(json);
        std::ofstream(file) << json.dump(2);
    };
    // Picks the first file by name. Without the sort, the file that gets damaged could differ from
    // one machine to another.
    const auto firstOf = [](const std::filesystem::path& folder)
    {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
        {
            files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        return files.front();
    };
    const std::vector<Case> cases{
        {"a colour given as true",
         [&](const auto& root)
         {
             editJson(firstOf(root / "data" / "weathers"),
                      [](auto& j) { j["m_DaySkyboxColor"]["m_UpColor"] = true; });
         }},
        {"a sound without its ID",
         [&](const auto& root)
         {
             editJson(root / "data" / "audio" / "Sounds.json",
                      [](auto& j) { j["m_Sounds"][0].erase("m_AudioID"); });
         }},
        {"a sprite given as a number",
         [&](const auto& root)
         {
             editJson(firstOf(root / "data" / "currents"), [](auto& j) { j["m_CurrentSprite"] = 5; });
         }},
        {"a price beyond 32 bits",
         [&](const auto& root)
         {
             editJson(firstOf(root / "data" / "boats"), [](auto& j) { j["m_SoftPrice"] = 3000000000LL; });
         }},
        {"an empty countries table",
         [](const auto& root)
         {
             // Opening the stream for output is enough to cut the file to zero bytes.
             std::ofstream(root / "tables" / "countries.csv");
         }},
        {"CR LF line ends",
         [](const auto& root)
         {
             // Binary mode on reading and writing keeps the line ends exactly as built here:
             // "a\nb" becomes "a\r\nb".
             std::ifstream in(root / "tables" / "wind_power.csv", std::ios::binary);
             std::string text((std::istreambuf_iterator<char>(in)), {});
             in.close();
             std::string crlf;
             for (char c : text)
             {
                 crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
             }
             std::ofstream(root / "tables" / "wind_power.csv", std::ios::binary) << crlf;
         }},
        {"no French texts",
         [](const auto& root)
         {
             std::filesystem::remove(root / "localization" / "fr.json");
         }},
        {"a text too large for a number",
         [](const auto& root)
         {
             std::ofstream(root / "localization" / "fr.json") << R"({"Title": 1e999})";
         }},
    };
    for (const auto& testCase : cases)
    {
        TestSupport::TempFolder folder;
        const auto root = folder / "assets";
        // A fresh copy for each case keeps damages from adding up and leaves the shipped assets
        // untouched.
        std::filesystem::copy(shipped, root, std::filesystem::copy_options::recursive);
        testCase.m_Damage(root);
        const auto problems = Brelto::Tidewake::Game::ContentValidator::Run(root);
        EXPECT_FALSE(problems.empty()) << testCase.m_Name;
        // This compares pointers, not texts. It works because testCase refers to the element
        // inside the vector, so the first case holds the very same pointer as cases.front().
        if (testCase.m_Name == cases.front().m_Name)
        {
            // The field is named once in its path.
            ASSERT_FALSE(problems.empty());
            EXPECT_NE(
                std::string(problems.front().what()).find(": m_DaySkyboxColor.m_UpColor: is not a colour"),
                std::string::npos)
                << problems.front().what();
        }
        // The first and last cases also start the game. It must end with status 2 and print the
        // validator's first message word for word.
        if (testCase.m_Name == cases.front().m_Name || testCase.m_Name == cases.back().m_Name)
        {
            const auto run = RunGame("--headless --frames 2 --assets " + Quoted(root) + " --data-dir " +
                                     Quoted(folder / "data"));
            EXPECT_EQ(run.m_Status, 2) << testCase.m_Name << run.m_Output;
            EXPECT_NE(run.m_Output.find(problems.front().what()), std::string::npos) << run.m_Output;
        }
    }
}

// Each command runs as a process of its own and is judged by its exit status and by a piece of its
// output.
TEST(BadInput, TheCommandLineRefusesWhatItCannotUse)
{
    TestSupport::TempFolder data;
    {
        std::ofstream garbage(data / "prefs.sqlite3", std::ios::binary);
        // 4096 bytes of x have the size of a small database but not the header SQLite looks for.
        garbage << std::string(4096, 'x');
    }
    // Printing a damaged saved game reports it and moves nothing.
    const auto prefs = RunGame("prefs --data-dir " + Quoted(data.Path()));
    EXPECT_EQ(prefs.m_Status, 1) << prefs.m_Output;
    EXPECT_NE(prefs.m_Output.find("cannot be read"), std::string::npos) << prefs.m_Output;
    EXPECT_EQ(std::filesystem::file_size(data / "prefs.sqlite3"), 4096u);
    // One entry in the folder means that no copy, lock or side file was added. The script files
    // are written to this folder further down, after the count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.Path()), {}), 1);

    // A game killed while it created its store leaves a database without the table: an empty saved game.
    TestSupport::TempFolder killed;
    Sql(killed / "prefs.sqlite3", "PRAGMA user_version = 1;");
    const auto empty = RunGame("prefs --data-dir " + Quoted(killed.Path()), false);
    EXPECT_EQ(empty.m_Status, 0);
    EXPECT_EQ(nlohmann::json::parse(empty.m_Output), nlohmann::json::object());

    struct Case
    {
        std::string m_Arguments;
        int m_Status;
        std::string m_Message;
    };
    std::ofstream(data / "wait.txt") << "wait inf\n";
    std::ofstream(data / "long-wait.txt") << "frames 1\nwait 1e30\n";
    std::ofstream(data / "long-drag.txt") << "drag 0 0 10 10 1e30\n";
    std::ofstream(data / "far-drag.txt") << "drag 0 0 1e30 10 1\n";
    std::ofstream(data / "frames.txt") << "frames 2147483647\n";
    std::ofstream(data / "monkey.txt") << "monkey 2147483647 1\n";
    // The mark is streamed apart from the text because a hex escape takes as many hex digits as
    // follow. Joined in one literal, the f of frames would be read as part of \xBF.
    std::ofstream(data / "bom.txt") << "\xEF\xBB\xBF"
                                    << "frames 2\nexpect-screen Loading\n";
    std::filesystem::create_directories(data / "folder.txt");
    // The saved game goes to a subfolder, away from the damaged prefs.sqlite3 lying in the data
    // folder itself.
    const std::string game = "--headless --data-dir " + Quoted(data / "game") + " --script ";
    // In the forecast case another option stands where the value should be, and it must not be
    // swallowed as that value. Among the scripts, 1e30 is a finite number that is still out of
    // range, and 2147483647 fits an int but exceeds both count limits. /dev/zero never ends, so
    // the size limit must hold while reading. The last script starts with a byte order mark and
    // must run normally.
    const std::vector<Case> cases{
        {"prefs --data-dir", 2, "--data-dir needs a value"},
        {"check-data --assets", 2, "--assets needs a value"},
        {"grant coins 5 --data-dir", 2, "--data-dir needs a value"},
        {"analytics --data-dir", 2, "--data-dir needs a value"},
        {"sail --departure 1 --destination 2 --data-dir", 2, "--data-dir needs a value"},
        {"scene --weather Sunny --hour 12 --out", 2, "--out needs a value"},
        {"screens --out", 2, "--out needs a value"},
        {"forecast --departure 1 --destination --days 2", 2, "--destination needs a value"},
        {game + Quoted(data / "folder.txt"), 2, "is a folder"},
        {game + Quoted(data / "wait.txt"), 2, "wait wants SECONDS"},
        {game + Quoted(data / "long-wait.txt"), 2, "wait wants SECONDS from 0 to 3600"},
        {game + Quoted(data / "long-drag.txt"), 2, "drag wants X1 Y1 X2 Y2 SECONDS"},
        {game + Quoted(data / "far-drag.txt"), 2, "drag wants X1 Y1 X2 Y2 SECONDS"},
        {game + Quoted(data / "frames.txt"), 2, "frames wants a whole number from 0 to 1000000"},
        {game + "/dev/zero", 2, "is larger than 1024 KB"},
        {game + Quoted(data / "monkey.txt"), 2, "at most 10000000 actions"},
        {game + Quoted(data / "bom.txt"), 0, ""},
    };
    for (const auto& testCase : cases)
    {
        const auto run = RunGame(testCase.m_Arguments);
        EXPECT_EQ(run.m_Status, testCase.m_Status) << testCase.m_Arguments << "\n" << run.m_Output;
        EXPECT_NE(run.m_Output.find(testCase.m_Message), std::string::npos) << run.m_Output;
    }
}

} // namespace

namespace
{
// Describes a folder as sorted text, one line for each entry: the relative path and, for a regular
// file, a hash of its bytes. Two equal listings mean that nothing was added, removed, renamed or
// rewritten with other content. Times and permissions are not covered. std::hash need not give the
// same result in another run of the program, so listings are compared within one run and not
// stored.
std::string FolderListing(const std::filesystem::path& folder)
{
    std::vector<std::string> lines;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    {
        std::string line = std::filesystem::relative(entry.path(), folder).string();
        if (entry.is_regular_file())
        {
            std::ifstream in(entry.path(), std::ios::binary);
            line += " " + std::to_string(std::hash<std::string>{}(std::string(
                              std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())));
        }
        lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    std::string listing;
    for (const auto& line : lines)
    {
        listing += line + "\n";
    }
    return listing;
}
} // namespace

// Runs the reading tools on a sound and on a damaged saved game and compares listings of the
// folder around each command. The writing tools come last, since they do change the sound folder.
TEST(BadInput, ToolsThatOnlyReadChangeNothingAndNeverTouchTheDefaultFolder)
{
    TestSupport::TempFolder home;
    std::filesystem::create_directories(home / "xdg");
    // Sends the default data location into an empty temporary home, so a tool that ignores
    // --data-dir leaves a trace there.
    const std::string env = "env HOME=" + Quoted(home.Path()) + " XDG_DATA_HOME=" + Quoted(home / "xdg");
    TestSupport::TempFolder sound;
    ASSERT_EQ(RunGame("grant boat 0 --data-dir " + Quoted(sound.Path()), true, env).m_Status, 0);
    // A value out of range is corrected by the game, never by a tool that only reads.
    Sql(sound / "prefs.sqlite3", "UPDATE prefs SET value = 7.0 WHERE key = 'PlayerMusicVolume';"
                                 "UPDATE prefs SET value = -40 WHERE key = 'PlayerSoftCurrency';");
    // With no lock file at the start, a reading tool that leaves one behind changes the listing.
    std::filesystem::remove(sound / "prefs.lock");
    TestSupport::TempFolder damaged;
    std::ofstream(damaged / "prefs.sqlite3", std::ios::binary) << std::string(4096, 'x');
    // The picture drawn by scene goes to a folder of its own, or it would itself count as a
    // change.
    TestSupport::TempFolder out;

    const std::vector<std::string> reading{
        "prefs",
        "analytics",
        "forecast --departure 1 --destination 2 --days 2",
        "sail --departure 1 --destination 2",
        "scene --weather Sunny --hour 12 --size 108x192 --out " + Quoted(out / "scene.png"),
    };
    for (const auto* folder : {&sound, &damaged})
    {
        // Taken once for each folder and compared after each command, so a change is reported at
        // the command that made it.
        const std::string before = FolderListing(folder->Path());
        for (const auto& command : reading)
        {
            const auto run = RunGame(command + " --data-dir " + Quoted(folder->Path()), true, env);
            // The loop goes over addresses, so this tells the two folders apart by identity. On
            // the damaged one the tools must fail and say why, and still change nothing.
            if (folder == &sound)
            {
                EXPECT_EQ(run.m_Status, 0) << command << "\n" << run.m_Output;
            }
            else
            {
                EXPECT_NE(run.m_Status, 0) << command << "\n" << run.m_Output;
                EXPECT_NE(run.m_Output.find("cannot be read"), std::string::npos) << command << run.m_Output;
            }
            EXPECT_EQ(FolderListing(folder->Path()), before) << command;
        }
    }
    // Every tool given --data-dir, writing ones too, leaves the player's own folder alone.
    ASSERT_EQ(RunGame("grant coins 5 --data-dir " + Quoted(sound.Path()), true, env).m_Status, 0);
    ASSERT_EQ(
        RunGame("sail --departure 1 --destination 2 --save --data-dir " + Quoted(sound.Path()), true, env)
            .m_Status,
        0);
    // The temporary home still holds the empty xdg folder and nothing else, which FolderListing
    // writes as a single line without a hash.
    EXPECT_EQ(FolderListing(home.Path()), "xdg\n");
}

// The test takes the lock itself and plays the part of a running game, so the refusals do not
// depend on the timing of two processes.
TEST(BadInput, OneGameAtATimeOnASavedGame)
{
    TestSupport::TempFolder data;
    ASSERT_EQ(RunGame("grant coins 500 --data-dir " + Quoted(data.Path())).m_Status, 0);
    std::string error;
    auto playing = Engine::PreferenceLock::Acquire(data.Path(), error);
    ASSERT_TRUE(playing) << error;
    // The game and two tools that write. Each must give up with status 1 instead of changing a
    // saved game in use.
    for (const std::string command :
         {"--headless --frames 3", "grant coins 509", "sail --departure 1 --destination 2 --save"})
    {
        const auto run = RunGame(command + " --data-dir " + Quoted(data.Path()));
        EXPECT_EQ(run.m_Status, 1) << command << "\n" << run.m_Output;
        EXPECT_NE(run.m_Output.find("already playing"), std::string::npos) << run.m_Output;
    }
    // Reading while a game plays is fine.
    EXPECT_EQ(RunGame("prefs --data-dir " + Quoted(data.Path())).m_Status, 0);
    // Releases the lock. The grant refused above now succeeds, which shows that the lock was what
    // stopped it.
    playing.reset();
    EXPECT_EQ(RunGame("grant coins 509 --data-dir " + Quoted(data.Path())).m_Status, 0);
}
