/*
 * Turns command-line words into options and resolves the folders they name. ParseGameOptions walks
 * the words of a game run and stops at the first bad one, while OptionReader keeps the words of a
 * sub-command and searches them on each question. The two differ on a repeated option: the last
 * one counts in a game run, the first one in OptionReader::Value.
 */
#include "app/CommandLine.h"

#include "engine/Services/UserPaths.h"
#include "game/Game/GameIdentity.h"

#include <algorithm>
#include <charconv>

namespace Tidewake::App
{

namespace
{
// Succeeds only when the whole text is a number that fits the type, so "", "12x" and " 12" all
// fail. After a failure the value may still have changed: "12x" leaves 12 in an int.
template <typename T> bool ParseNumber(const std::string& text, T& value)
{
    const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && last == text.data() + text.size();
}
} // namespace

// The error text must be empty on entry, because the --frames and --fixed-dt branches keep a
// message that is already there.
std::optional<GameOptions> ParseGameOptions(const std::vector<std::string>& args, std::string& error)
{
    GameOptions options;
    bool sizeGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i)
    {
        const std::string& arg = args[i];
        // Moves i onto the value, so the loop goes on after it. The name in arg stays valid for
        // messages, as the reference was bound before i moved.
        auto next = [&](std::string& value)
        {
            if (i + 1 >= args.size())
            {
                error = arg + " needs a value";
                return false;
            }
            value = args[++i];
            return true;
        };
        std::string value;
        if (arg == "--headless")
        {
            options.m_Headless = true;
        }
        else if (arg == "--frames")
        {
            int frames = 0;
            if (!next(value) || !ParseNumber(value, frames) || frames < 0)
            {
                // A message is already set when the value was missing; it is kept, since quoting
                // an empty value would say less.
                error =
                    error.empty() ? "--frames needs a whole number of frames, not \"" + value + "\"" : error;
                return std::nullopt;
            }
            options.m_Frames = frames;
        }
        else if (arg == "--fixed-dt")
        {
            float seconds = 0.0f;
            // Written as a negated comparison so that "nan", which from_chars accepts, is refused
            // too. Exactly 10 is allowed.
            if (!next(value) || !ParseNumber(value, seconds) || !(seconds > 0.0f) || seconds > 10.0f)
            {
                error = error.empty() ? "--fixed-dt needs seconds between 0 and 10, not \"" + value + "\""
                                      : error;
                return std::nullopt;
            }
            options.m_FixedDeltaTime = seconds;
        }
        else if (arg == "--data-dir")
        {
            if (!next(value))
            {
                return std::nullopt;
            }
            options.m_DataDir = value;
        }
        else if (arg == "--assets")
        {
            if (!next(value))
            {
                return std::nullopt;
            }
            options.m_AssetsDir = value;
        }
        else if (arg == "--script")
        {
            if (!next(value))
            {
                return std::nullopt;
            }
            options.m_Script = value;
        }
        else if (arg == "--size")
        {
            if (!next(value))
            {
                return std::nullopt;
            }
            int width = 0;
            int height = 0;
            if (!ParseSize(value, width, height))
            {
                error = "--size needs WIDTHxHEIGHT in pixels (64 to 8192), not \"" + value + "\"";
                return std::nullopt;
            }
            options.m_Width = width;
            options.m_Height = height;
            sizeGiven = true;
        }
        else
        {
            error = "unknown option \"" + arg + "\"";
            return std::nullopt;
        }
    }
    // Headless frames are for screenshots and tests: they default to the interface's reference size.
    if (options.m_Headless && !sizeGiven)
    {
        options.m_Width = 1080;
        options.m_Height = 1920;
    }
    return options;
}

// Splits at the first x: "1080x1920" gives 1080 and 1920, while "1080x1920x2" fails because
// "1920x2" is not a number. The outputs may be written even when the result is false, so use them
// only on success.
bool ParseSize(const std::string& text, int& width, int& height)
{
    const auto cross = text.find('x');
    return cross != std::string::npos && ParseNumber(text.substr(0, cross), width) &&
           ParseNumber(text.substr(cross + 1), height) && width >= 64 && height >= 64 && width <= 8192 &&
           height <= 8192;
}

// Writes the shortest text that reads back as the same float, then reads that text as a double.
// The text has no terminating zero; result.ptr marks its end.
double ShortestDouble(float value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof(text), value);
    double widened = 0.0;
    std::from_chars(text, result.ptr, widened);
    return widened;
}

std::filesystem::path ResolveDataDir(const std::filesystem::path& requested)
{
    std::filesystem::path folder =
        requested.empty() ? Engine::UserPaths::DataFolder(Brelto::Tidewake::Game::GameIdentity::ORGANISATION,
                                                          Brelto::Tidewake::Game::GameIdentity::NAME)
                          : requested;
    // A failure to create the folder is not reported here: the path is returned all the same, and
    // the caller finds out on using it.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

std::filesystem::path ResolveAssetsDir(const std::filesystem::path& requested)
{
    return requested.empty() ? Engine::UserPaths::AssetsFolder() : requested;
}

std::optional<std::string> OptionReader::Value(const std::string& name) const
{
    // Stops one word before the end, so a name in last place, with no value after it, gives
    // nothing.
    for (std::size_t i = 0; i + 1 < m_Args.size(); ++i)
    {
        if (m_Args[i] == name)
        {
            return m_Args[i + 1];
        }
    }
    return std::nullopt;
}

std::optional<std::string> OptionReader::Problem(const std::vector<std::string>& valued,
                                                 const std::vector<std::string>& flags) const
{
    for (std::size_t i = 0; i < m_Args.size(); ++i)
    {
        // Runs before Unknown, which would take the next option for the value: for "--out --assets
        // x" it would skip --assets and call x unknown. A value such as -1 passes, as only two
        // dashes mark an option.
        if (std::find(valued.begin(), valued.end(), m_Args[i]) != valued.end() &&
            (i + 1 >= m_Args.size() || m_Args[i + 1].starts_with("--")))
        {
            return m_Args[i] + " needs a value";
        }
    }
    if (auto unknown = Unknown(valued, flags))
    {
        return "unknown option \"" + *unknown + "\"";
    }
    return std::nullopt;
}

bool OptionReader::Flag(const std::string& name) const
{
    return std::find(m_Args.begin(), m_Args.end(), name) != m_Args.end();
}

std::optional<std::string> OptionReader::Unknown(const std::vector<std::string>& valued,
                                                 const std::vector<std::string>& flags) const
{
    for (std::size_t i = 0; i < m_Args.size(); ++i)
    {
        if (std::find(valued.begin(), valued.end(), m_Args[i]) != valued.end())
        {
            // Skips the value whatever it says, so it is not judged as an option.
            ++i;
            continue;
        }
        if (std::find(flags.begin(), flags.end(), m_Args[i]) == flags.end())
        {
            return m_Args[i];
        }
    }
    return std::nullopt;
}

} // namespace Tidewake::App
