/*
 * Parses a script of one command a line and plays it against the running game, frame by frame.
 * Parse passes each command through CheckCommand before the first one runs, so Advance can read
 * arguments without testing them again. On each frame BeforeUpdate first serves a wait that is
 * still open (frames, seconds, a screen, a gesture, the monkey) and only then lets Advance run
 * commands until one needs frames to pass. A screenshot stays pending until AfterRender takes it,
 * so the caller has to call BeforeUpdate ahead of the game's update and AfterRender once the frame
 * is drawn. The first failure goes through Fail and ends the script.
 */
#include "app/ScriptRunner.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Input/Input.h"
#include "engine/Time/Time.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/InputField.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "engine/UI/Utf8.h"
#include "game/Data/EnumerationNames.h"
#include "game/Data/Enumerations.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Tutorial/IndicatorController.h"
#include "game/Tutorial/TutorialManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <utility>

namespace Tidewake::App
{

namespace
{
using Brelto::Tidewake::Data::CanvasType;

// Scripts name screens by the text in the enumeration table, so screens are compared as names. A
// value that is not in the table becomes "?", which keeps failure messages printable.
std::string CanvasName(CanvasType type)
{
    for (const auto& [value, name] : Brelto::Tidewake::Data::EnumerationNames::Table<CanvasType>())
    {
        if (value == type)
        {
            return std::string(name);
        }
    }
    return "?";
}

bool IsCanvasName(const std::string& name)
{
    return Brelto::Tidewake::Data::EnumerationNames::Parse<CanvasType>(name).has_value();
}

// The whole text has to be a number: "1.5s" is refused because parsing stops at the "s". Unlike
// stream input, from_chars neither skips leading spaces nor depends on the locale.
std::optional<float> ToFloat(const std::string& text)
{
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "inf" and "nan" parse as floats but make no sense as seconds or pixels: a wait would never end.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    {
        return std::nullopt;
    }
    return value;
}

// Takes whole numbers from 0 up, for counts, indexes and seeds. "-1" parses but is refused by the
// sign test, "2.5" because text is left over, and a number too large for an int by the error code.
std::optional<int> ToInt(const std::string& text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
    {
        return std::nullopt;
    }
    return value;
}

// True for an empty list as well, so callers test the number of arguments alongside it.
bool AllFloats(const std::vector<std::string>& arguments)
{
    for (const auto& argument : arguments)
    {
        if (!ToFloat(argument))
        {
            return false;
        }
    }
    return true;
}

// Script pixels (origin top-left, y down) to the input's reference pixels (origin bottom-left, y up).
glm::vec2 ScriptToReference(float x, float y)
{
    // The flip turns the script's top edge, y = 0, into the full reference height, and a y of 100
    // into that height less 100.
    return glm::vec2(x, Engine::Input::REFERENCE_SIZE.y - y);
}

// CheckCommand refuses names that give nothing here, which is why Advance can dereference the
// result.
std::optional<Engine::Key> KeyNamed(const std::string& name)
{
    if (name == "backspace")
    {
        return Engine::Key::Backspace;
    }
    if (name == "enter")
    {
        return Engine::Key::Return;
    }
    if (name == "back")
    {
        return Engine::Key::Back;
    }
    return std::nullopt;
}

// A text that really contains U+FFFD still passes, because that character encodes back to the same
// bytes.
bool IsUtf8(const std::string& text)
{
    // Decoding turns every malformed byte into U+FFFD, so only a well-formed text encodes back the same.
    return Engine::UI::Utf8::Encode(Engine::UI::Utf8::Decode(text)) == text;
}

// The text field that has the event system's focus, or null.
const Engine::UI::InputField* FocusedField()
{
    const Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current();
    const Engine::GameObject* selected = events != nullptr ? events->Selected() : nullptr;
    const auto* field = selected != nullptr ? selected->GetComponent<Engine::UI::InputField>() : nullptr;
    // Being selected is not enough: the field must also report the focus itself, or typed text
    // would have no field to go to.
    return field != nullptr && field->IsFocused() ? field : nullptr;
}

// Returns what is wrong with a command, or an empty string when it can run. Advance dereferences
// ToFloat, ToInt and KeyNamed on the strength of these tests, so loosening one here means changing
// the matching branch there. A new command needs a branch in both places; without one here Parse
// refuses it as unknown.
std::string CheckCommand(const ScriptRunner::Command& command)
{
    const auto& args = command.m_Arguments;
    const std::string& name = command.m_Name;
    if (name == "tap")
    {
        // Two numbers are a position and anything else is a button. "tap 300 500" taps a point,
        // "tap ShopButton 1" a button by index, and "tap 300" falls through to the usage message.
        if (args.size() == 2 && AllFloats(args))
        {
            return {};
        }
        if ((args.size() == 1 || args.size() == 2) && !ToFloat(args[0]))
        {
            return args.size() == 2 && !ToInt(args[1]) ? "the button index must be a whole number from 0"
                                                       : "";
        }
        return "tap wants a button class name with an optional index, or X Y";
    }
    if (name == "tap-pointer")
    {
        return args.empty() ? "" : "tap-pointer takes no argument";
    }
    if (name == "drag")
    {
        // The order of the tests matters: the count and AllFloats come first, so that the
        // dereferences after them always have a value. The coordinate limit covers the first four
        // arguments only, as the fifth is the duration. The casts print the limits without
        // decimals.
        return args.size() == 5 && AllFloats(args) && *ToFloat(args[4]) >= 0.0f &&
                       *ToFloat(args[4]) <= ScriptRunner::MAX_GESTURE_SECONDS &&
                       std::all_of(args.begin(), args.begin() + 4,
                                   [](const std::string& coordinate)
                                   { return std::abs(*ToFloat(coordinate)) <= ScriptRunner::MAX_COORDINATE; })
                   ? ""
                   : "drag wants X1 Y1 X2 Y2 SECONDS (coordinates within " +
                         std::to_string(static_cast<int>(ScriptRunner::MAX_COORDINATE)) + ", at most " +
                         std::to_string(static_cast<int>(ScriptRunner::MAX_GESTURE_SECONDS)) + " s)";
    }
    if (name == "pinch")
    {
        return args.size() == 1 && AllFloats(args) ? "" : "pinch wants one amount";
    }
    if (name == "wait")
    {
        return args.size() == 1 && AllFloats(args) && *ToFloat(args[0]) >= 0.0f &&
                       *ToFloat(args[0]) <= ScriptRunner::MAX_WAIT_SECONDS
                   ? ""
                   : "wait wants SECONDS from 0 to " +
                         std::to_string(static_cast<int>(ScriptRunner::MAX_WAIT_SECONDS));
    }
    if (name == "frames")
    {
        return args.size() == 1 && ToInt(args[0]) && *ToInt(args[0]) <= ScriptRunner::MAX_FRAMES
                   ? ""
                   : "frames wants a whole number from 0 to " + std::to_string(ScriptRunner::MAX_FRAMES);
    }
    if (name == "screenshot")
    {
        // The length test refuses a bare ".png" that has no name in front of it.
        return args.size() == 1 && args[0].size() > 4 && args[0].ends_with(".png")
                   ? ""
                   : "screenshot wants FILE.png";
    }
    if (name == "expect-screen")
    {
        return args.size() == 1 && IsCanvasName(args[0]) ? "" : "expect-screen wants a screen type";
    }
    if (name == "expect-message-clear")
    {
        return args.empty() ? "" : "expect-message-clear takes no argument";
    }
    if (name == "wait-screen")
    {
        return args.size() == 2 && IsCanvasName(args[0]) && ToFloat(args[1]) && *ToFloat(args[1]) >= 0.0f
                   ? ""
                   : "wait-screen wants a screen type and SECONDS";
    }
    if (name == "print-text")
    {
        return args.size() == 1 ? "" : "print-text wants an object name or path";
    }
    if (name == "type")
    {
        if (args.size() != 1 || args[0].empty())
        {
            return "type wants the text to type";
        }
        return IsUtf8(args[0]) ? "" : "the text to type is not UTF-8";
    }
    if (name == "key")
    {
        // The key name comes first and the count is optional. A count of 0 is accepted and sends
        // no key.
        return (args.size() == 1 || args.size() == 2) && KeyNamed(args[0]) &&
                       (args.size() == 1 ||
                        (ToInt(args[1]) && *ToInt(args[1]) <= ScriptRunner::MAX_KEY_COUNT))
                   ? ""
                   : "key wants backspace, enter or back, with an optional count";
    }
    if (name == "clear-field")
    {
        return args.empty() ? "" : "clear-field takes no argument";
    }
    if (name == "quit")
    {
        return args.empty() ? "" : "quit takes no argument";
    }
    if (name == "monkey")
    {
        // The seed only has to be a whole number from 0, so the cast to an unsigned value in
        // Advance keeps it unchanged.
        return args.size() == 2 && ToInt(args[0]) && *ToInt(args[0]) <= ScriptRunner::MAX_MONKEY_ACTIONS &&
                       ToInt(args[1])
                   ? ""
                   : "monkey wants ACTIONS SEED (at most " +
                         std::to_string(ScriptRunner::MAX_MONKEY_ACTIONS) + " actions)";
    }
    return "unknown command '" + name + "'";
}
} // namespace

std::optional<ScriptRunner> ScriptRunner::Load(const std::filesystem::path& file, std::string& error)
{
    std::error_code ignored;
    // Tested first because on some systems a folder can be opened as a stream, which would then
    // look like an empty script.
    if (std::filesystem::is_directory(file, ignored))
    {
        error = "the script " + file.string() + " is a folder, not a file";
        return std::nullopt;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
    {
        error = "cannot read the script " + file.string();
        return std::nullopt;
    }
    // Read at most one byte past the limit: a script that never ends (a device, a pipe) is refused too.
    std::string text(MAX_SCRIPT_BYTES + 1, '\0');
    stream.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Cuts the buffer down to the bytes that were read. A length of exactly MAX_SCRIPT_BYTES is
    // still allowed; the one extra byte shows that there was more.
    text.resize(static_cast<std::size_t>(stream.gcount()));
    if (text.size() > MAX_SCRIPT_BYTES)
    {
        error = "the script " + file.string() + " is larger than " + std::to_string(MAX_SCRIPT_BYTES / 1024) +
                " KB";
        return std::nullopt;
    }
    auto runner = Parse(text, error);
    if (!runner)
    {
        // Parse starts its message with the line number, so the result reads like "play.txt:3:
        // unknown command 'tpa'".
        error = file.string() + ":" + error;
    }
    return runner;
}

std::optional<ScriptRunner> ScriptRunner::Parse(const std::string& text, std::string& error)
{
    std::vector<Command> commands;
    // Editors on some systems start a text file with a byte-order mark; it is not part of the first line.
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    std::istringstream lines(text.starts_with(BYTE_ORDER_MARK) ? text.substr(BYTE_ORDER_MARK.size()) : text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line))
    {
        // Counted before blank lines and comments are skipped, so that messages give the line an
        // editor shows.
        ++number;
        std::istringstream words(line);
        Command command;
        command.m_Line = number;
        // A line counts as a comment only if its first word starts with "#"; after a command, a
        // "#" is an ordinary argument. A blank line of a CR-LF file is skipped too, because the
        // carriage return is read as white space.
        if (!(words >> command.m_Name) || command.m_Name.starts_with('#'))
        {
            continue;
        }
        if (command.m_Name == "type")
        {
            // The text is taken as written, spaces included; only the line end of a CR-LF file is not.
            std::string rest;
            std::getline(words, rest);
            if (rest.ends_with('\r'))
            {
                rest.pop_back();
            }
            // Only the one separator after the command goes. "type" followed by two spaces and "a"
            // types a space and then "a".
            if (rest.starts_with(' ') || rest.starts_with('\t'))
            {
                rest.erase(0, 1);
            }
            command.m_Arguments.push_back(rest);
        }
        else
        {
            for (std::string word; words >> word;)
            {
                command.m_Arguments.push_back(word);
            }
        }
        // The first bad line refuses the whole script, so a typing mistake near the end is found
        // before the game has been touched.
        if (const std::string problem = CheckCommand(command); !problem.empty())
        {
            error = std::to_string(number) + ": " + problem;
            return std::nullopt;
        }
        commands.push_back(std::move(command));
    }
    return ScriptRunner(std::move(commands));
}

void ScriptRunner::Fail(const Command& command, const std::string& message)
{
    m_Finished = true;
    m_Status = 1;
    m_Message = "script line " + std::to_string(command.m_Line) + ": " + message;
}

// Returns false once the script has ended, by success, failure or quit. The waits are served one
// at a time in the order below, and Advance is reached only when none of them holds the frame.
bool ScriptRunner::BeforeUpdate(Engine::Scene& scene, Engine::Input& input)
{
    if (m_Finished)
    {
        return false;
    }
    // The frame that sets the count runs as well. After "frames 2" the next two calls bring it to
    // 1 and 0, and the third goes on to the next command.
    if (m_FramesToWait > 0)
    {
        --m_FramesToWait;
        return true;
    }
    if (m_SecondsToWait > 0.0f)
    {
        // With a fixed frame time the wait takes the same number of frames on a slow and a fast
        // machine: "wait 1" at 0.25 s a frame holds four calls. Otherwise the measured frame time
        // counts.
        m_SecondsToWait -= Engine::Time::FixedFrameDelta().value_or(Engine::Time::DeltaTime());
        return true;
    }
    if (m_WaitScreen)
    {
        const auto* interfaces = Brelto::Tidewake::Interfaces::InterfaceManager::Instance();
        const CanvasType current = interfaces != nullptr ? interfaces->CurrentCanvasType() : CanvasType::Null;
        // The screen is compared before the time is looked at, so a wait of 0 seconds passes if
        // the screen is already there. On a match control falls through, and the next command can
        // run in this same frame.
        if (m_WaitScreen->m_Arguments[0] == CanvasName(current))
        {
            m_WaitScreen.reset();
        }
        else if (m_WaitScreenSeconds <= 0.0f)
        {
            Fail(*m_WaitScreen, "expected the screen " + m_WaitScreen->m_Arguments[0] + " within " +
                                    m_WaitScreen->m_Arguments[1] + " s, the game shows " +
                                    CanvasName(current));
            return false;
        }
        else
        {
            m_WaitScreenSeconds -= Engine::Time::FixedFrameDelta().value_or(Engine::Time::DeltaTime());
            return true;
        }
    }
    if (m_WaitGesture)
    {
        // A drag is spread over several frames, so commands hold until the input has played it to
        // the end.
        if (input.IsInjecting())
        {
            return true;
        }
        m_WaitGesture = false;
        // The frame after the finger lifts reports the release.
        m_FramesToWait = 1;
        return true;
    }
    if (m_Monkey)
    {
        if (!m_Monkey->IsDone())
        {
            // One action for each turn. Its pause goes into the same fields that script commands
            // use, so the waits above have to run out before the next action.
            const MonkeyPlayer::Pause pause = m_Monkey->Act(scene, input);
            if (m_Monkey->IsProgressDue())
            {
                std::cerr << m_Monkey->Progress() << std::endl;
            }
            m_FramesToWait = pause.m_Frames;
            m_SecondsToWait = pause.m_Seconds;
            m_WaitGesture = pause.m_Gesture;
            return true;
        }
        // Once the monkey is done its summary is printed and the script goes on with the following
        // command in this frame.
        std::cerr << m_Monkey->Summary() << "\n";
        m_Monkey.reset();
    }
    Advance(scene, input);
    return !m_Finished;
}

// For a run that is stopped while the monkey is still playing: prints how far it got. Dropping the
// player keeps a second call from printing the summary again.
void ScriptRunner::Interrupted()
{
    if (m_Monkey)
    {
        std::cerr << "monkey: stopped after " << m_Monkey->ActionsDone() << " of " << m_Monkey->Actions()
                  << " actions\n"
                  << m_Monkey->Summary() << std::endl;
        m_Monkey.reset();
    }
}

// Runs commands until one has to let frames pass. Those that only look at the game (the expect
// commands and print-text) continue the loop, so several can check the same frame; the others
// return after setting their wait.
void ScriptRunner::Advance(Engine::Scene& scene, Engine::Input& input)
{
    while (m_Next < m_Commands.size() && !m_Finished && !m_PendingScreenshot)
    {
        // The position moves on before the command runs, so a command that returns to wait is not
        // run again on the next turn.
        const Command& command = m_Commands[m_Next++];
        const auto& args = command.m_Arguments;
        if (command.m_Name == "tap")
        {
            if (args.size() == 2 && AllFloats(args))
            {
                input.InjectTap(ScriptToReference(*ToFloat(args[0]), *ToFloat(args[1])));
                m_FramesToWait = 2;
                return;
            }
            const int index = args.size() == 2 ? *ToInt(args[1]) : 0;
            int seen = 0;
            for (auto* button : scene.FindObjectsOfType<Brelto::Tidewake::Interfaces::BaseInterfaceButton>())
            {
                // Hidden, disabled or handlerless buttons are passed over before counting, so the
                // index refers only to buttons that can be pressed.
                if (button->ClassName() != args[0] || !button->GetGameObject().IsActiveInHierarchy() ||
                    !button->IsInteractable() || !button->IsHandlerRegistered())
                {
                    continue;
                }
                // Counts the matches from 0. With index 1 the first match compares 0 with 1 and is
                // skipped, and the second compares 1 with 1 and is tapped.
                if (seen++ != index)
                {
                    continue;
                }
                TapObject(button->GetGameObject(), input);
                return;
            }
            Fail(command, "no visible, interactable button " + args[0] +
                              (args.size() == 2 ? " with index " + args[1] : std::string()));
            return;
        }
        if (command.m_Name == "tap-pointer")
        {
            const auto* pointer = scene.FindObjectOfType<Brelto::Tidewake::Tutorial::IndicatorController>();
            // A pointer that exists but is not shown counts as having no target, so the command
            // cannot tap a button the player is not being pointed to.
            const Engine::GameObject* target =
                pointer != nullptr && pointer->IsShown() ? pointer->Target() : nullptr;
            if (target == nullptr || !target->IsActiveInHierarchy())
            {
                Fail(command, "the tutorial's pointer shows no button");
                return;
            }
            TapObject(*target, input);
            return;
        }
        if (command.m_Name == "drag")
        {
            input.InjectDrag(ScriptToReference(*ToFloat(args[0]), *ToFloat(args[1])),
                             ScriptToReference(*ToFloat(args[2]), *ToFloat(args[3])), *ToFloat(args[4]));
            m_WaitGesture = true;
            return;
        }
        if (command.m_Name == "pinch")
        {
            const float reference = *ToFloat(args[0]);
            // Scales the amount from reference pixels to screen pixels by height, so a script
            // pinches alike at different window sizes: 100 becomes 50 on a screen half the
            // reference height.
            input.InjectPinch(reference * static_cast<float>(input.GetScreenSize().y) /
                              Engine::Input::REFERENCE_SIZE.y);
            m_FramesToWait = 1;
            return;
        }
        if (command.m_Name == "wait")
        {
            m_SecondsToWait = *ToFloat(args[0]);
            return;
        }
        if (command.m_Name == "frames")
        {
            m_FramesToWait = *ToInt(args[0]);
            return;
        }
        if (command.m_Name == "screenshot")
        {
            // Only noted here. The loop stops at a pending screenshot, so no later command can
            // change the game before AfterRender has saved this frame.
            m_PendingScreenshot = command;
            return;
        }
        if (command.m_Name == "expect-screen")
        {
            const auto* interfaces = Brelto::Tidewake::Interfaces::InterfaceManager::Instance();
            const CanvasType current =
                interfaces != nullptr ? interfaces->CurrentCanvasType() : CanvasType::Null;
            // On a mismatch Fail marks the script finished, and the loop condition ends it after
            // the continue.
            if (args[0] != CanvasName(current))
            {
                Fail(command, std::string("expected the screen ") + args[0] + ", the game shows " +
                                  CanvasName(current));
            }
            continue;
        }
        if (command.m_Name == "expect-message-clear")
        {
            const auto* tutorial = Brelto::Tidewake::Tutorial::TutorialManager::Instance();
            std::string covered;
            for (const auto* button :
                 tutorial != nullptr
                     ? tutorial->ControlsUnderMessage()
                     : std::vector<const Brelto::Tidewake::Interfaces::BaseInterfaceButton*>{})
            {
                covered += (covered.empty() ? "" : ", ") + std::string(button->ClassName());
            }
            if (!covered.empty())
            {
                Fail(command, "the tutorial's message covers " + covered);
            }
            continue;
        }
        // Has to come before the shared branch for typing and keys, which fails when no text field
        // has the focus.
        if (command.m_Name == "key" && args[0] == "back")
        {
            // The phone's back key needs no text field.
            const int count = args.size() == 2 ? *ToInt(args[1]) : 1;
            for (int i = 0; i < count; ++i)
            {
                input.OnKey(Engine::Key::Back);
            }
            m_FramesToWait = 1;
            return;
        }
        if (command.m_Name == "wait-screen")
        {
            // Only the wait is set up here; the first comparison is made by BeforeUpdate on the
            // next frame.
            m_WaitScreen = command;
            m_WaitScreenSeconds = *ToFloat(args[1]);
            return;
        }
        if (command.m_Name == "print-text")
        {
            int printed = 0;
            for (const auto* label : scene.FindObjectsOfType<Engine::UI::Text>())
            {
                const Engine::GameObject& object = label->GetGameObject();
                if (!object.IsActiveInHierarchy())
                {
                    continue;
                }
                std::string path = object.GetName();
                for (const auto* parent = object.GetTransform().GetParent(); parent != nullptr;
                     parent = parent->GetParent())
                {
                    path = parent->GetGameObject().GetName() + "/" + path;
                }
                // Matches the full path or its end at a whole name. For Canvas/Header/Title,
                // "Title" and "Header/Title" match but "itle" does not. Each shown label that
                // matches is printed.
                if (path == args[0] || path.ends_with("/" + args[0]))
                {
                    std::cout << "text " << path << ": " << label->m_Text << "\n";
                    ++printed;
                }
            }
            std::cout.flush();
            if (printed == 0)
            {
                Fail(command, "no shown label at " + args[0]);
                return;
            }
            continue;
        }
        if (command.m_Name == "type" || command.m_Name == "key" || command.m_Name == "clear-field")
        {
            if (!input.IsTextInputActive() || FocusedField() == nullptr)
            {
                Fail(command, "no text field has the focus (tap the field or its edit button first)");
                return;
            }
            if (command.m_Name == "type")
            {
                input.OnText(args[0]);
            }
            else
            {
                // clear-field sends one Backspace for each code point, not each byte: "é1" takes
                // two presses although it is three bytes long. The count is fixed before the first
                // key goes out.
                const int count =
                    command.m_Name == "clear-field"
                        ? static_cast<int>(Engine::UI::Utf8::CountCodePoints(FocusedField()->GetText()))
                    : args.size() == 2 ? *ToInt(args[1])
                                       : 1;
                const Engine::Key key =
                    command.m_Name == "clear-field" ? Engine::Key::Backspace : *KeyNamed(args[0]);
                for (int i = 0; i < count; ++i)
                {
                    input.OnKey(key);
                }
            }
            m_FramesToWait = 1;
            return;
        }
        if (command.m_Name == "quit")
        {
            m_Finished = true;
            return;
        }
        if (command.m_Name == "monkey")
        {
            m_Monkey =
                std::make_unique<MonkeyPlayer>(*ToInt(args[0]), static_cast<std::uint32_t>(*ToInt(args[1])));
            return;
        }
    }
    // Reached when the commands run out, either straight after a check or on the call after the
    // last wait. A pending screenshot keeps the script open until AfterRender has had its turn.
    if (m_Next >= m_Commands.size() && !m_PendingScreenshot && !m_Monkey && !m_WaitScreen &&
        m_FramesToWait == 0 && m_SecondsToWait <= 0.0f)
    {
        m_Finished = true;
    }
}

void ScriptRunner::TapObject(const Engine::GameObject& object, Engine::Input& input)
{
    const auto* rect = object.GetComponent<Engine::UI::RectTransform>();
    if (rect != nullptr)
    {
        const glm::vec2 screen = rect->LocalToScreen(rect->LocalRect().Center());
        // LocalToScreen and ScreenToReference count y from opposite edges, hence the flip: on a
        // screen 1920 pixels high a centre at 500 becomes 1420.
        const glm::vec2 window(screen.x, static_cast<float>(input.GetScreenSize().y) - screen.y);
        input.InjectTap(input.ScreenToReference(window));
    }
    m_FramesToWait = 2;
}

void ScriptRunner::AfterRender(const std::function<bool(const std::string&, std::string&)>& saveScreenshot)
{
    if (!m_PendingScreenshot)
    {
        return;
    }
    // Copied before the reset, because the file name and the line number are still needed
    // afterwards. The reset lets Advance go on with the next frame.
    const Command command = *m_PendingScreenshot;
    m_PendingScreenshot.reset();
    std::string error;
    if (!saveScreenshot(command.m_Arguments[0], error))
    {
        Fail(command, "cannot write the screenshot: " + error);
    }
}

} // namespace Tidewake::App
