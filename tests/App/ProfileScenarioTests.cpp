/*
 * Checks the script commands that type text, first in the parser alone and then in a headless run
 * of the whole game. The scenario drives two runs over one data folder: the first has to fail for
 * want of a focused field, the second renames the player twice. What was typed is then looked for
 * in two places, the saved preferences and the pixels of the screenshots.
 */
#include "Support/GameProcess.h"
#include "Support/PlayedTutorial.h"
#include "Support/TempFolder.h"
#include "app/ScriptRunner.h"
#include "engine/Render/Image.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{

using TestSupport::Quoted;
using TestSupport::RunGame;

TEST(ScriptTyping, TheTypingCommandsAreCheckedWhenTheScriptIsRead)
{
    struct Case
    {
        const char* m_Script;
        // Empty when the script has to parse. Otherwise the whole message, led by the number of
        // the offending script line.
        const char* m_Error;
    };
    const Case cases[] = {
        {"type <sprite name=\"Coin\">  two  spaces \r\nkey enter\nkey backspace 3\nclear-field\n", ""},
        {"type \xC3\xA9\xE2\x9B\xB5\n", ""},
        {"type\n", "1: type wants the text to type"},
        {"frames 1\ntype \xC3\x28\n", "2: the text to type is not UTF-8"},
        {"key escape\n", "1: key wants backspace, enter or back, with an optional count"},
        {"key enter -1\n", "1: key wants backspace, enter or back, with an optional count"},
        {"clear-field now\n", "1: clear-field takes no argument"},
    };
    for (const Case& c : cases)
    {
        std::string error;
        const bool read = Tidewake::App::ScriptRunner::Parse(c.m_Script, error).has_value();
        EXPECT_EQ(read, std::string(c.m_Error).empty()) << c.m_Script;
        EXPECT_EQ(error, c.m_Error) << c.m_Script;
    }
}

// Pixels of the name field's box (540 x 960 screenshot) in the colours markup would bring: the coin's gold
// or the red of a colour tag. The field's own text is deep sea on a light background.
int MarkupColouredPixels(const Engine::Image& shot)
{
    int count = 0;
    for (int y = 140; y < 190; ++y)
    {
        for (int x = 172; x < 396; ++x)
        {
            const auto p = shot.GetPixel(x, y);
            // A pixel of (255, 200, 40) counts as gold and (255, 0, 0) as red. White passes
            // neither test: its blue is too high for gold and its channels do not differ.
            const bool gold = p.r > 200 && p.g > 140 && p.b < 90;
            const bool red = p.r > 180 && p.r - p.g > 70 && p.r - p.b > 70;
            count += gold || red ? 1 : 0;
        }
    }
    return count;
}

// The player renames themself in the profile by typing, twice, with names that are rich-text markup; the
// profile shows them as typed, and they are saved as typed.
TEST(ProfileScenario, AMarkupNameTypedInTheProfileIsShownAndSavedLiterally)
{
    TestSupport::TempFolder folder;
    TestSupport::MarkTutorialPlayed(folder / "data");
    const auto script = folder / "rename.txt";
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before the game reads it.
    std::ofstream(script) << "wait 3\ntap AcceptGTUButton\nwait 1.5\nexpect-screen Hangar\n"
                             "type too early\n";
    const auto unfocused = RunGame("--headless --size 540x960 --fixed-dt 0.0166667 --data-dir " +
                                   Quoted(folder / "data") + " --script " + Quoted(script));
    EXPECT_EQ(unfocused.m_Status, 1);
    EXPECT_NE(unfocused.m_Output.find("script line 5: no text field has the focus"), std::string::npos)
        << unfocused.m_Output;

    const auto sprite = folder / "sprite.png";
    const auto colour = folder / "colour.png";
    // The terms were accepted in the run before, in the same data folder, so this script expects
    // the hangar without tapping them away.
    std::ofstream(script) << "wait 3\nexpect-screen Hangar\ntap ProfilButton\nwait 1\n"
                             "tap ChangePseudoButton\nclear-field\ntype <sprite name=\"Coin\">\nkey enter\n"
                             "tap ChangePseudoButton\nwait 0.5\nscreenshot "
                          << sprite.string()
                          << "\ntap ChangePseudoButton\nclear-field\ntype <color=red>x\n"
                             "tap ChangePseudoButton\nwait 0.5\nscreenshot "
                          << colour.string() << "\ntap ClosePopupButton\nwait 1\n";
    const auto run = RunGame("--headless --size 540x960 --fixed-dt 0.0166667 --data-dir " +
                             Quoted(folder / "data") + " --script " + Quoted(script));
    ASSERT_EQ(run.m_Status, 0) << run.m_Output;

    const auto prefs = RunGame("prefs --data-dir " + Quoted(folder / "data"), false);
    ASSERT_EQ(prefs.m_Status, 0);
    // Only the second name is left in the preferences; the first is checked by its screenshot
    // alone.
    EXPECT_EQ(nlohmann::json::parse(prefs.m_Output)["PlayerName"], "<color=red>x");
    for (const auto& file : {sprite, colour})
    {
        const auto shot = Engine::Image::LoadPng(file.string());
        ASSERT_TRUE(shot) << file;
        EXPECT_EQ(MarkupColouredPixels(*shot), 0) << file << " shows the name as markup";
    }
}

} // namespace
