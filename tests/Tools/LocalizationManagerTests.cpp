/*
 * Starts the game under a chosen device language or saved preferences and checks which language,
 * unit and vibration setting it ends up with. A test prepares that state first, then creates the
 * harness, activates it and runs a frame, and only then reads the managers. Results are read in up
 * to three places that must agree: the engine's current state, the saved preferences and the text
 * shown by real widgets. The selected locale and the haptics switch are reached through static
 * calls, so some tests first set them to the opposite of what they expect.
 */
#include "Support/GameHarness.h"
#include "engine/Services/Haptics.h"
#include "engine/Services/Localization.h"
#include "engine/UI/Text.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Tools/LocalizationCreationDate.h"
#include "game/Tools/LocalizationDynamic.h"
#include "game/Tools/LocalizationManager.h"
#include "game/Tools/LocalizationSpecificWord.h"
#include "game/Tools/LocalizationUnit.h"
#include "game/Tools/VibrationManager.h"

#include <gtest/gtest.h>

namespace
{
using namespace Brelto::Tidewake;
using Engine::Localization;

// The interface's own label, so a language change is seen re-rendering the real widget.
using TextBox = Engine::UI::Text;

// Builds a store that already holds a language and a vibration setting, so a harness given it
// starts like the game of a returning player. The code is written as given, which lets a test save
// one that has no table, such as "xx".
std::unique_ptr<Engine::PreferenceStore> StoreWith(const std::string& localeCode, int vibration = 1)
{
    auto store = std::make_unique<Engine::MemoryPreferenceStore>();
    store->SetString(Data::SavePlayerManager::PLAYER_LOCALES_CODE, localeCode);
    store->SetInt(Data::SavePlayerManager::PLAYER_VIBRATION_NAME, vibration);
    return store;
}

// Sets the device language for as long as the object lives. Declare it before the harness: locals
// are destroyed in reverse order, so the override then covers the game from start to shutdown. The
// destructor also runs when a failed ASSERT leaves the test early, so the next test does not
// inherit the language.
struct SystemLanguage
{
    explicit SystemLanguage(std::string language)
    {
        Localization::SetSystemLanguageOverride(std::move(language));
    }
    ~SystemLanguage() { Localization::SetSystemLanguageOverride(std::nullopt); }
};

// Dereferences the SaveManager instance, so it needs a harness that is alive and activated.
std::string SavedCode()
{
    return Data::SaveManager::Instance()->_SavePlayerManager()->PlayerLocalesCode();
}

// Pairs the address of the box with its alive token, in the form the localization components take
// their target.
Engine::Ref<Engine::TextTarget> RefTo(TextBox& box)
{
    return Engine::Ref<Engine::TextTarget>(&box, box.AliveToken());
}
} // namespace

TEST(LocalizationManager, FirstStartFollowsTheDeviceLanguage)
{
    struct Case
    {
        const char* m_Device;
        const char* m_Expected;
    };
    // "de" stands for a device language without a table and "" for an unknown one; both end in
    // English. Each case gets its own override and harness, and no saved store, so nothing was
    // chosen beforehand.
    for (const Case& c : {Case{"de", "en"}, Case{"fr", "fr"}, Case{"en", "en"}, Case{"", "en"}})
    {
        SystemLanguage device(c.m_Device);
        TestSupport::GameHarness game;
        game.Activate();
        game.Frames(1);
        EXPECT_EQ(Localization::Instance().SelectedLocale(), c.m_Expected) << "device " << c.m_Device;
        EXPECT_EQ(SavedCode(), c.m_Expected) << "device " << c.m_Device;
    }
}

TEST(LocalizationManager, SavedChoiceWinsAndUnknownCodesFallBack)
{
    SystemLanguage device("fr");
    {
        // Leaves French selected before the game starts, so the English found below must come from
        // the saved code and not from an earlier selection.
        Localization::Instance().SelectLocale("fr");
        TestSupport::GameHarness game(StoreWith("en"));
        game.Activate();
        game.Frames(1);
        EXPECT_EQ(Localization::Instance().SelectedLocale(), "en") << "the saved choice beats the device";
        EXPECT_EQ(SavedCode(), "en");
    }
    {
        // The block above ended in English, so French here shows that the start fell back to the
        // device language.
        TestSupport::GameHarness game(StoreWith("xx"));
        game.Activate();
        game.Frames(1);
        EXPECT_EQ(Localization::Instance().SelectedLocale(), "fr") << "an unknown code reads as no choice";
        EXPECT_EQ(SavedCode(), "fr") << "and is replaced, so the flag list matches the language";
    }
}

TEST(LocalizationManager, ChoiceDuringAPendingChangeIsDropped)
{
    SystemLanguage device("en");
    TestSupport::GameHarness game;
    game.Activate();
    game.Frames(1);
    auto& manager = *Tools::LocalizationManager::Instance();
    EXPECT_EQ(manager.LanguageCodes(), (std::vector<std::string>{"en", "fr"}));

    // Without its tables the manager cannot finish a change, which holds the next call in the
    // pending state the test needs.
    Localization::Instance().Clear();
    manager.ChangeLocales("fr", true);
    EXPECT_TRUE(manager.IsChanging()) << "waits for the tables";
    // Arrives while the change to "fr" is pending and is dropped, not queued: once the tables are
    // back, French is both selected and saved.
    manager.ChangeLocales("en", true);
    Tools::LocalizationManager::LoadTables(game.Assets());
    game.Frames(2);
    EXPECT_FALSE(manager.IsChanging());
    EXPECT_EQ(Localization::Instance().SelectedLocale(), "fr");
    EXPECT_EQ(SavedCode(), "fr");

    manager.ChangeLocales("de", true);
    EXPECT_EQ(Localization::Instance().SelectedLocale(), "fr") << "a code without a table selects nothing";
    EXPECT_EQ(SavedCode(), "fr");
}

TEST(LocalizedTexts, FollowTheLanguageWhileActive)
{
    SystemLanguage device("en");
    TestSupport::GameHarness game;
    game.Activate();
    game.Frames(1);
    auto& object = game.Scene().CreateGameObject("Texts");
    auto& wordBox = object.AddComponent<TextBox>();
    auto& word = object.AddComponent<Tools::LocalizationSpecificWord>();
    word.SetLocalizedText(RefTo(wordBox));
    word.Initialization("Settings_Title");
    EXPECT_EQ(wordBox.GetText(), "Settings");

    auto& sentenceBox = object.AddComponent<TextBox>();
    auto& sentence = object.AddComponent<Tools::LocalizationDynamic>();
    sentence.SetElementText(RefTo(sentenceBox));
    sentence.SetKey("Distance_Miles");
    // The component keeps this value: after the change to French below, the box shows "12" with
    // the French unit though ManageText is not called again.
    sentence.ManageText("12");
    EXPECT_EQ(sentenceBox.GetText(), "12 NM");

    auto& dateBox = object.AddComponent<TextBox>();
    auto& date = object.AddComponent<Tools::LocalizationCreationDate>();
    date.SetLocalizedText(RefTo(dateBox));
    date.SetCreationDateKey("Date_CreationFormat");
    Data::SaveManager::Instance()->_SavePlayerManager()->InitializeAllPreferences();
    const std::string created =
        Data::SaveManager::Instance()->_SavePlayerManager()->PlayerCreateAccountDate();
    date.ChangeLocalizedText();
    // The saved date puts the day first, in two digits with a separator. Swapping the first two
    // groups of three characters turns DD/MM/YYYY into MM/DD/YYYY, while French shows the saved
    // form unchanged.
    EXPECT_EQ(dateBox.GetText(), created.substr(3, 3) + created.substr(0, 3) + created.substr(6))
        << "English writes the month first";

    // The tables are loaded, so the change completes within the call and the boxes are checked
    // without running a frame.
    Tools::LocalizationManager::Instance()->ChangeLocales("fr", true);
    EXPECT_EQ(wordBox.GetText(), "Paramètres");
    EXPECT_EQ(sentenceBox.GetText(), "12\u00a0MN");
    EXPECT_EQ(dateBox.GetText(), created);

    word.SetEnabled(false);
    Tools::LocalizationManager::Instance()->ChangeLocales("en", true);
    EXPECT_EQ(wordBox.GetText(), "Paramètres") << "an inactive text does not listen";
    word.SetEnabled(true);
    EXPECT_EQ(wordBox.GetText(), "Settings") << "and catches up when shown again";

    word.Initialization("");
    EXPECT_EQ(wordBox.GetText(), "") << "an empty key shows an empty text";
}

TEST(LocalizedTexts, EveryUnitPairFollowsThePlayersOneSavedUnit)
{
    SystemLanguage device("en");
    TestSupport::GameHarness game;
    game.Activate();
    game.Frames(1);
    struct Pair
    {
        // The pointers refer to objects of the game's scene, so a Pair must not outlive the
        // harness.
        Tools::LocalizationUnit* m_Unit;
        Engine::GameObject* m_Miles;
        Engine::GameObject* m_Kilometers;
        TextBox* m_MilesText;
    };
    auto makePair = [&game](const char* name)
    {
        auto& root = game.Scene().CreateGameObject(name);
        auto& miles = game.Scene().CreateGameObject("Miles", &root);
        auto& kilometers = game.Scene().CreateGameObject("Kilometers", &root);
        auto& milesText = miles.AddComponent<TextBox>();
        auto& milesDynamic = miles.AddComponent<Tools::LocalizationDynamic>();
        milesDynamic.SetElementText(RefTo(milesText));
        milesDynamic.SetKey("Distance_Miles");
        // Gets a key but no text box: the tests look only at whether the kilometre object is
        // active, not at what it says.
        auto& kilometersDynamic = kilometers.AddComponent<Tools::LocalizationDynamic>();
        kilometersDynamic.SetKey("Distance_Kilometers");
        auto& unit = root.AddComponent<Tools::LocalizationUnit>();
        unit.SetElements(milesDynamic.SelfRef<Tools::LocalizationDynamic>(),
                         kilometersDynamic.SelfRef<Tools::LocalizationDynamic>(), miles.SelfRef(),
                         kilometers.SelfRef());
        return Pair{&unit, &miles, &kilometers, &milesText};
    };
    Pair first = makePair("First");
    Pair second = makePair("Second");
    // Takes both figures already worked out, miles first. The saved unit decides only which of the
    // two objects is active, and a new player starts with miles.
    first.m_Unit->ManageTexts(100.0f, 185.0f);
    second.m_Unit->ManageTexts(3.0f, 6.0f);
    EXPECT_EQ(first.m_MilesText->GetText(), "100 NM");
    EXPECT_TRUE(first.m_Miles->IsActiveSelf());
    EXPECT_FALSE(first.m_Kilometers->IsActiveSelf());

    // Called on the first pair alone. It flips the saved unit, and the second pair has to follow
    // without a call of its own.
    first.m_Unit->ChangeUnit();
    EXPECT_FALSE(first.m_Miles->IsActiveSelf());
    EXPECT_TRUE(first.m_Kilometers->IsActiveSelf());
    EXPECT_FALSE(second.m_Miles->IsActiveSelf()) << "the other pair follows: there is one unit";
    EXPECT_TRUE(second.m_Kilometers->IsActiveSelf());
    EXPECT_TRUE(Data::SaveManager::Instance()->_SavePlayerManager()->PlayerUsesKilometres()) << "saved";
    EXPECT_EQ(Tools::LocalizationUnit::FormatValue(1.5f), "1.5");
    // A float holds whole numbers exactly up to 2^24 = 16,777,216, so this value reaches the
    // formatter without rounding and every digit can be compared.
    EXPECT_EQ(Tools::LocalizationUnit::FormatValue(9999999.0f), "9,999,999")
        << "grouped as every number shown";
}

TEST(VibrationManager, StartFollowsTheSavedSetting)
{
    {
        TestSupport::GameHarness game(StoreWith("en", 0));
        game.Activate();
        game.Frames(1);
        EXPECT_FALSE(Tools::VibrationManager::Instance()->IsVibrationEnabled());
        EXPECT_FALSE(Engine::Haptics::IsEnabled());
    }
    // The game above ended with haptics off, so finding them on here shows that starting applies
    // the saved 1 as well as the saved 0.
    TestSupport::GameHarness game(StoreWith("en", 1));
    game.Activate();
    game.Frames(1);
    EXPECT_TRUE(Engine::Haptics::IsEnabled());
}
