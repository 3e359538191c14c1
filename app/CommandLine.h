#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Tidewake::App
{

// Options of a game run.
struct GameOptions
{
    bool m_Headless = false;
    std::optional<int> m_Frames;
    std::optional<float> m_FixedDeltaTime;
    std::filesystem::path m_DataDir;
    std::filesystem::path m_AssetsDir;
    int m_Width = 450;
    int m_Height = 800;
    std::filesystem::path m_Script;
    // The game runs on the store already installed (a copy in memory) instead of opening the data folder's.
    bool m_UseInstalledStore = false;
};

// Reads `args` (without the program name); on a bad option returns nothing and sets `error`.
std::optional<GameOptions> ParseGameOptions(const std::vector<std::string>& args, std::string& error);

// The data folder asked for with --data-dir, or the player's own one.
std::filesystem::path ResolveDataDir(const std::filesystem::path& requested);
// The assets folder asked for with --assets, or the one next to the executable.
std::filesystem::path ResolveAssetsDir(const std::filesystem::path& requested);

// "WIDTHxHEIGHT" in pixels, each from 64 to 8192.
bool ParseSize(const std::string& text, int& width, int& height);

// A float as the double of its shortest single-precision text (0.5, 21600, 0.1 rather than
// 0.10000000149011612), so JSON output reads cleanly and is the same on every run.
double ShortestDouble(float value);

// Small reader for sub-command options of the form --name value and --flag.
class OptionReader
{
public:
    explicit OptionReader(std::vector<std::string> args) : m_Args(std::move(args)) {}
    std::optional<std::string> Value(const std::string& name) const;
    bool Flag(const std::string& name) const;
    // The first option that is not in `known` (names of valued options then flags), if any.
    std::optional<std::string> Unknown(const std::vector<std::string>& valued,
                                       const std::vector<std::string>& flags) const;
    // What is wrong with the options, as a message: an unknown option, or a valued option without its
    // value (the next word is missing or is itself an option).
    std::optional<std::string> Problem(const std::vector<std::string>& valued,
                                       const std::vector<std::string>& flags) const;

private:
    std::vector<std::string> m_Args;
};

} // namespace Tidewake::App
