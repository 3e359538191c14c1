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

// Runs the built game executable with `arguments` (already quoted where needed), behind `prefix` (a
// command that runs it, such as xvfb-run) when one is given. Standard error is folded into the output
// unless `withErrors` is false.
inline CommandResult RunGame(const std::string& arguments, bool withErrors = true,
                             const std::string& prefix = "")
{
    const std::string command = (prefix.empty() ? "" : prefix + " ") + std::string(TIDEWAKE_BINARY_DIR) +
                                "/tidewake " + arguments + (withErrors ? " 2>&1" : " 2>/dev/null");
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
    return "'" + path.string() + "'";
}

} // namespace TestSupport
