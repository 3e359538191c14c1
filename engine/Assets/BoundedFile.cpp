/*
 * Reads a whole file into a string in 64 KB blocks, giving up as soon as the text passes the
 * limit.
 */
#include "engine/Assets/BoundedFile.h"

#include <fstream>

namespace Engine
{

std::optional<std::string> BoundedFile::Read(const std::filesystem::path& file, std::size_t limit,
                                             std::string& error)
{
    std::error_code ignored;
    if (std::filesystem::is_directory(file, ignored))
    {
        error = "is a folder, not a file";
        return std::nullopt;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
    {
        error = "cannot be read";
        return std::nullopt;
    }
    std::string text;
    char buffer[65536];
    // The last block is usually short: read() then fails, but gcount() still counts its bytes. A
    // 70000-byte file gives 65536, then 4464, then 0, which ends the loop.
    while (stream.read(buffer, sizeof(buffer)) || stream.gcount() > 0)
    {
        text.append(buffer, static_cast<std::size_t>(stream.gcount()));
        if (text.size() > limit)
        {
            error = limit >= 1024 * 1024 ? "is larger than " + std::to_string(limit / (1024 * 1024)) + " MB"
                                         : "is larger than " + std::to_string(limit / 1024) + " KB";
            return std::nullopt;
        }
    }
    return text;
}

} // namespace Engine
