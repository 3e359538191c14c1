#pragma once

#include "app/MonkeyPlayer.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{
class GameObject;
class Input;
class Scene;
} // namespace Engine

namespace Tidewake::App
{

// Plays a script of input commands against the running game, one command a line:
//   tap NAME [INDEX]          a visible, interactable button by its class name (INDEX-th of them, from 0)
//   tap X Y                   a tap at reference pixels
//   tap-pointer               a tap on the button the tutorial's pointer shows
//   drag X1 Y1 X2 Y2 SECONDS  a one-finger drag
//   pinch AMOUNT              a pinch of that many reference pixels (positive: fingers together)
//   wait SECONDS | frames N   let the game run
//   screenshot FILE.png       what the window shows
//   expect-screen TYPE        the interface manager's current screen
//   wait-screen TYPE SECONDS  lets the game run until that screen shows, failing after SECONDS
//   print-text NAME           prints "text PATH: TEXT" for every shown label whose object path (names
//                             joined by "/") ends with NAME
//   type TEXT                 types TEXT (UTF-8, everything after "type " to the end of the line) into the
//                             focused text field
//   key NAME [COUNT]          presses a key COUNT times (1): backspace, or enter (ends the edit)
//   clear-field               erases the focused text field, one backspace a character
//   quit
//   monkey ACTIONS SEED       that many random actions aimed at the buttons on screen (see MonkeyPlayer)
// Blank lines and lines starting with # are skipped. Coordinates are reference pixels of the 1080 x 1920
// portrait canvas, origin at the top-left, y down, as a designer reads a screenshot.
class ScriptRunner
{
public:
    struct Command
    {
        int m_Line = 0;
        std::string m_Name;
        std::vector<std::string> m_Arguments;
    };

    // Bounds on what a script may ask for, so that no script makes a run without end or fills the memory.
    static constexpr std::size_t MAX_SCRIPT_BYTES = 1024 * 1024;
    static constexpr float MAX_WAIT_SECONDS = 3600.0f;
    static constexpr float MAX_GESTURE_SECONDS = 60.0f;
    static constexpr float MAX_COORDINATE = 100000.0f;
    static constexpr int MAX_FRAMES = 1000000;
    static constexpr int MAX_KEY_COUNT = 10000;
    static constexpr int MAX_MONKEY_ACTIONS = 10000000;

    // Reads and checks the whole script (at most MAX_SCRIPT_BYTES); on a bad line returns nothing and sets
    // `error`.
    static std::optional<ScriptRunner> Load(const std::filesystem::path& file, std::string& error);
    static std::optional<ScriptRunner> Parse(const std::string& text, std::string& error);

    // Called once per frame before the game's update. Returns false once the run must end; then Status()
    // is the exit status and Message() says why when it failed.
    bool BeforeUpdate(Engine::Scene& scene, Engine::Input& input);
    // Called once per frame after the frame is drawn, with a way to save it.
    void AfterRender(const std::function<bool(const std::string&, std::string&)>& saveScreenshot);

    // The run ends before the script does (the window closed, the game was told to stop by a signal, the
    // frame limit): a monkey still playing says how far it got and what it did.
    void Interrupted();

    // Whether the frame about to be drawn is looked at: not while the monkey plays (it reads the interface,
    // never the pixels), unless a screenshot is waiting for it.
    bool NeedsPixels() const { return !m_Monkey || m_PendingScreenshot.has_value(); }

    bool IsFinished() const { return m_Finished; }
    int Status() const { return m_Status; }
    const std::string& Message() const { return m_Message; }

private:
    explicit ScriptRunner(std::vector<Command> commands) : m_Commands(std::move(commands)) {}
    void Fail(const Command& command, const std::string& message);
    // Runs commands until one needs frames to pass.
    void Advance(Engine::Scene& scene, Engine::Input& input);
    // Taps the middle of an interface object, as a finger would.
    void TapObject(const Engine::GameObject& object, Engine::Input& input);

    std::vector<Command> m_Commands;
    std::size_t m_Next = 0;
    int m_FramesToWait = 0;
    float m_SecondsToWait = 0.0f;
    bool m_WaitGesture = false;
    std::optional<Command> m_PendingScreenshot;
    // A wait-screen in progress, with the seconds it has left.
    std::optional<Command> m_WaitScreen;
    float m_WaitScreenSeconds = 0.0f;
    // Held apart: its subscriptions point at it, and the runner itself moves.
    std::unique_ptr<MonkeyPlayer> m_Monkey;
    bool m_Finished = false;
    int m_Status = 0;
    std::string m_Message;
};

} // namespace Tidewake::App
