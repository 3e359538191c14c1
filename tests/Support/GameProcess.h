#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace TestSupport
{

struct CommandResult
{
    int m_Status = -1;
    std::string m_Output;
};

// The calendar instant every run of the game in a test sees, whatever the machine's date (the same as the
// in-process harness's, see TestClock.h).
inline constexpr const char* TEST_DATE = "2026-03-14 10:00";

// Runs the built game executable with `arguments` (already quoted where needed), behind `prefix` (a
// command that runs it, such as xvfb-run) when one is given, with its calendar stopped at `date`
// ("yyyy-MM-dd HH:mm"). Standard error is folded into the output unless `withErrors` is false.
inline CommandResult RunGame(const std::string& arguments, bool withErrors = true,
                             const std::string& prefix = "", const std::string& date = TEST_DATE)
{
    const std::string command = "TIDEWAKE_DATE='" + date + "' " + (prefix.empty() ? "" : prefix + " ") +
                                std::string(TIDEWAKE_BINARY_DIR) + "/tidewake " + arguments +
                                (withErrors ? " 2>&1" : " 2>/dev/null");
    CommandResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
    {
        return result;
    }
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr)
    {
        result.m_Output += buffer.data();
    }
    const int status = pclose(pipe);
    result.m_Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// A path as one shell word.
inline std::string Quoted(const std::filesystem::path& path)
{
    // Appended rather than `"'" + ...`: GCC 12 at -O3 takes that insertion at the front for an overlapping
    // copy (a false -Wrestrict).
    std::string word = "'";
    word += path.string();
    word += '\'';
    return word;
}

} // namespace TestSupport
