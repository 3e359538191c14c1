/*
 * Checks the profile screen from its arithmetic up to its effects on the saved game. The first
 * tests call static calculations with fixed numbers and start no game. The fixture's tests run the
 * game headless, open the profile popup and act through the same static events its buttons raise.
 * They then compare three places that must agree: the saved player, the engine service concerned
 * and the text on screen. Frames are run between an action and its check wherever an opening, a
 * closing or a redraw needs time.
 */
#include "Support/GameHarness.h"
#include "engine/Services/Haptics.h"
#include "engine/Services/Localization.h"
#include "engine/UI/InputField.h"
#include "engine/UI/RichText.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Interfaces/Hangar/HangarCanvas.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Kit/UITextTarget.h"
#include "game/Interfaces/Profile/ChangePseudoButton.h"
#include "game/Interfaces/Profile/ChangeUnitButton.h"
#include "game/Interfaces/Profile/FlagElementButton.h"
#include "game/Interfaces/Profile/LevelSystem.h"
#include "game/Interfaces/Profile/ProfilPopup.h"
#include "game/Interfaces/Profile/RankSystem.h"
#include "game/Interfaces/Profile/SettingsController.h"
#include "game/Interfaces/Profile/VibrationButton.h"
#include "game/Tools/LocalizationDynamic.h"
#include "game/Tools/LocalizationSpecificWord.h"
#include "game/Tools/LocalizationUnit.h"

#include <gtest/gtest.h>

namespace
{

using namespace Brelto::Tidewake;
using Engine::UI::RichText;
using Interfaces::LevelSystem;
using Interfaces::RankSystem;

// Parses with the label's own rich-text flag, so the answer follows how that label is set up and
// not the string alone. One segment of a kind other than Text is enough; a string giving no
// segments counts as free of markup.
bool HasMarkup(const Engine::UI::Text& text)
{
    for (const auto& segment : RichText::Parse(text.m_Text, text.m_RichText))
    {
        if (segment.m_Kind != RichText::Segment::Kind::Text)
        {
            return true;
        }
    }
    return false;
}

TEST(LevelSystemTest, ExperienceInTheLevelAndTheLastLevel)
{
    struct Case
    {
        int m_Level, m_Experience, m_Offset;
        std::string m_Text;
    };
    // A level needs level x offset, and starts at the sum of the needs before it. With offset 100,
    // level 3 starts at 100 + 200 = 300, so 350 reads 50 of 300. Level 374 with 0 experience lies
    // far under its start and still reads 0, not a negative number.
    for (const Case& c : {Case{3, 350, 100, "50 / 300"}, Case{1, 0, 4, "0 / 4"}, Case{2, 4, 4, "0 / 8"},
                          Case{374, 0, 4, "0 / 1496"}, Case{375, 10, 4, "MAX"}, Case{400, 10, 4, "MAX"}})
    {
        const auto progress = LevelSystem::Compute(c.m_Level, c.m_Experience, c.m_Offset);
        EXPECT_EQ(LevelSystem::ExperienceText(progress), c.m_Text) << "level " << c.m_Level;
        EXPECT_EQ(progress.m_IsMax, c.m_Level >= 375);
    }
    EXPECT_EQ(LevelSystem::Compute(375, 0, 4).m_InLevel, LevelSystem::Compute(375, 0, 4).m_Needed)
        << "full gauge";
}

TEST(RankSystemTest, GradesCycleWithinARankAndStopOnTheLastOne)
{
    // Offset 5 and three grades: levels 1-5 grade 0, 6-10 grade 1, 11-15 grade 2, 16 grade 0 of rank 1.
    using Pair = std::pair<int, int>;
    EXPECT_EQ(RankSystem::ComputeIndices(1, 3, 2, 5.0f), Pair(0, 0));
    EXPECT_EQ(RankSystem::ComputeIndices(5, 3, 2, 5.0f), Pair(0, 0));
    EXPECT_EQ(RankSystem::ComputeIndices(6, 3, 2, 5.0f), Pair(1, 0));
    EXPECT_EQ(RankSystem::ComputeIndices(15, 3, 2, 5.0f), Pair(2, 0));
    EXPECT_EQ(RankSystem::ComputeIndices(16, 3, 2, 5.0f), Pair(0, 1));
    // Two ranks of three grades, five levels each, cover 30 levels. Level 31 would begin a third
    // rank, so the result is held at the last grade of the last rank.
    EXPECT_EQ(RankSystem::ComputeIndices(31, 3, 2, 5.0f), Pair(2, 1)) << "past the last rank";
    EXPECT_EQ(RankSystem::ComputeIndices(1, 0, 0, 5.0f), Pair(0, 0)) << "no titles authored";
}

TEST(ProfilPopupTest, WinRateIsRoundedUp)
{
    EXPECT_EQ(Interfaces::ProfilPopup::ComputeWinRate(0.0f, 0.0f), 0);
    // 3 of 7 is 42.86 and gives 43. The last case tells rounding up from rounding to nearest: 1 of
    // 3 is 33.3 and must give 34.
    EXPECT_EQ(Interfaces::ProfilPopup::ComputeWinRate(3.0f, 7.0f), 43);
    EXPECT_EQ(Interfaces::ProfilPopup::ComputeWinRate(7.0f, 7.0f), 100);
    // The ceiling of the exact ratio: 0.55 x 100 is a hair above 55 in floating point.
    EXPECT_EQ(Interfaces::ProfilPopup::ComputeWinRate(11.0f, 20.0f), 55);
    EXPECT_EQ(Interfaces::ProfilPopup::ComputeWinRate(29.0f, 100.0f), 29);
    EXPECT_EQ(Interfaces::ProfilPopup::ComputeWinRate(1.0f, 3.0f), 34);
}

TEST(RichTextTest, ALiteralShowsEveryTagAsWritten)
{
    // The third name carries a closing noparse tag, which would end a plain wrapping early and let
    // the sprite after it through.
    for (const std::string name :
         {"<sprite name=\"Coin\">", "<color=red>", "a</noparse><sprite=Coin>", "plain"})
    {
        const auto segments =
            RichText::Parse("Captain " + RichText::Literal(name) + " <sprite name=\"Coin\">");
        // The name has to merge with the words around it into one text segment, followed by the
        // sentence's own sprite. The assertion also guards the indexing below.
        ASSERT_EQ(segments.size(), 2u) << name;
        EXPECT_EQ(segments[0].m_Value, "Captain " + name + " ") << "the name stays text";
        EXPECT_EQ(segments[1].m_Kind, RichText::Segment::Kind::Sprite)
            << "the sentence's own tags still work";
    }
}

class ProfileTest : public ::testing::Test
{
protected:
    // The accepted version is stored before the frames run, so the terms do not stand in front of
    // the profile. The accessors below dereference singletons and work only after Activate.
    void SetUp() override
    {
        m_Game.Activate();
        Player().SetGTUVersion(100);
        m_Game.Frames(200);
        Manager().OpenPopup(Data::PopupType::Profil);
        m_Game.Frames(30);
        ASSERT_TRUE(Popup().IsActive());
    }
    Data::SavePlayerManager& Player() { return *Data::SaveManager::Instance()->_SavePlayerManager(); }
    Interfaces::InterfaceManager& Manager() { return *Interfaces::InterfaceManager::Instance(); }
    Interfaces::ProfilPopup& Popup()
    {
        return *static_cast<Interfaces::ProfilPopup*>(Manager().GetPopup(Data::PopupType::Profil));
    }
    TestSupport::GameHarness m_Game;
};

TEST_F(ProfileTest, AMarkupNameIsSavedAndShownAsTyped)
{
    const std::string name = "<sprite name=\"Coin\">";
    Interfaces::ChangePseudoButton::OnButtonClicked.Invoke();
    ASSERT_TRUE(Popup().IsEditingName());
    auto& field = *Popup().m_PlayerName.Get();
    field.InsertText(name);
    // Closing the popup while editing ends the editing, which saves the name typed so far.
    Manager().CloseCurrentPopup();
    m_Game.Frames(30);
    EXPECT_EQ(Player().PlayerName(), name);

    Manager().OpenPopup(Data::PopupType::Profil);
    m_Game.Frames(30);
    const auto& text = *Popup().m_PlayerName.Get()->m_TextComponent.Get();
    EXPECT_EQ(text.m_Text, name);
    EXPECT_FALSE(HasMarkup(text));
    auto* hangar = static_cast<Interfaces::HangarCanvas*>(Manager().GetCanvas(Data::CanvasType::Hangar));
    // The name is written straight into the hangar's label, so this checks the label's rich-text
    // setting and not the way a name travels there.
    hangar->m_BoatName.Get()->m_Text = name;
    EXPECT_FALSE(HasMarkup(*hangar->m_BoatName.Get())) << "a boat's name is shown literally too";
}

TEST_F(ProfileTest, VolumesClickOncePerTenthAndEverySettingIsSaved)
{
    auto& settings = *Popup().m_SettingsController.Get();
    auto& slider = *settings.m_MasterVolumeSlider.Get();
    int clicks = 0;
    // Counts pulses through a pointer, because the haptics service takes ownership of the backend
    // while the count stays with the test.
    struct Counter : Engine::HapticsBackend
    {
        int* m_Count;
        explicit Counter(int* count) : m_Count(count) {}
        void Pulse(float, int) override { ++*m_Count; }
    };
    Engine::Haptics::SetBackend(std::make_unique<Counter>(&clicks));
    // Slider and controller are brought to the same start, 0.41, before anything is counted. Steps
    // are tenths rounded to nearest, so the border lies at 0.45: 4.4 stays on 4 and 4.6 goes to 5.
    slider.SetValueWithoutNotify(0.41f);
    settings.ManageMasterVolume(0.41f, false);
    slider.SetValue(0.44f);
    EXPECT_EQ(clicks, 0) << "0.41 to 0.44 stays on step 4";
    slider.SetValue(0.46f);
    EXPECT_EQ(clicks, 1) << "0.44 to 0.46 crosses to step 5";
    EXPECT_FLOAT_EQ(Player().PlayerMasterVolumeValue(), 0.46f);

    Interfaces::VibrationButton::OnButtonClicked.Invoke(false);
    EXPECT_FALSE(Player().PlayerVibrationEnabled());
    EXPECT_FALSE(Engine::Haptics::IsEnabled());
    Interfaces::VibrationButton::OnButtonClicked.Invoke(true);
    EXPECT_TRUE(Player().PlayerVibrationEnabled());
    // The backend points at a local of this test and has to go before that local does.
    Engine::Haptics::SetBackend(nullptr);
}

TEST_F(ProfileTest, ALanguageChosenByItsFlagRedrawsEveryKeyedTextAndTheUnitSwitches)
{
    Interfaces::FlagElementButton::OnButtonClicked.Invoke(1);
    m_Game.Frames(10);
    EXPECT_EQ(Player().PlayerLocalesCode(), "fr");
    int checked = 0;
    for (auto* word : m_Game.Scene().FindObjectsOfType<Tools::LocalizationSpecificWord>())
    {
        auto* target = word->GetGameObject().GetComponent<Interfaces::UITextTarget>();
        if (word->Key().empty() || target == nullptr || !word->GetGameObject().IsActiveInHierarchy())
        {
            continue;
        }
        // Both sides follow the current language, so this comparison alone would also pass if the
        // language had not changed. The saved code above and the French title below pin it down.
        EXPECT_EQ(target->GetText(), Engine::Localization::Instance().GetString(word->Key())) << word->Key();
        ++checked;
    }
    // Guards against a loop that skipped everything and so proved nothing.
    EXPECT_GT(checked, 10);
    EXPECT_EQ(Engine::Localization::Instance().GetString("Profil_Title"), "Profil");

    auto* unit = Popup().m_LocalizationDistanceUnit.Get();
    ASSERT_NE(unit, nullptr);
    // Reads the first active dynamic text under the unit's object. With none active it returns an
    // empty string, which fails the comparison instead of crashing.
    const auto shownDistance = [&]
    {
        for (auto* dynamic : unit->GetGameObject().GetComponentsInChildren<Tools::LocalizationDynamic>())
        {
            if (dynamic->GetGameObject().IsActiveInHierarchy())
            {
                return dynamic->GetGameObject().GetComponent<Interfaces::UITextTarget>()->GetText();
            }
        }
        return std::string();
    };
    EXPECT_EQ(shownDistance(), "0\u00a0MN");
    // No frame runs before the next read, so the event itself has to rewrite the distance.
    Interfaces::ChangeUnitButton::OnButtonClicked.Invoke();
    EXPECT_EQ(shownDistance(), "0\u00a0km");
}

} // namespace
