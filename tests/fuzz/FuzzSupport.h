#pragma once

#include "engine/Assets/AssetDatabase.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <streambuf>
#include <string>
#include <unistd.h>

namespace FuzzSupport
{

// The shipped content, as the build copied it next to the game.
inline std::filesystem::path ShippedAssets()
{
    return std::filesystem::path(TIDEWAKE_BINARY_DIR) / "assets";
}

inline std::string Text(const std::uint8_t* data, std::size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The loaders say what they skip on the standard error stream; a fuzzer's millions of runs need silence
// there (sanitizer reports go to the file descriptor and still show).
class QuietErrors
{
public:
    QuietErrors() : m_Saved(std::cerr.rdbuf(&m_Null)) {}
    ~QuietErrors() { std::cerr.rdbuf(m_Saved); }

private:
    struct NullBuffer : std::streambuf
    {
        int overflow(int c) override { return c; }
    } m_Null;
    std::streambuf* m_Saved;
};

// A private folder for files a target writes, one per fuzzing process.
inline const std::filesystem::path& Scratch()
{
    static const std::filesystem::path folder = []
    {
        auto path = std::filesystem::temp_directory_path() / ("tidewake-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

inline void Write(const std::filesystem::path& file, const std::string& text)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

} // namespace FuzzSupport
