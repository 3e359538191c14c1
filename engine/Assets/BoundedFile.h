#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace Engine
{

// Reads a whole file the game was given (content, a table, a script), refusing one larger than `limit`
// bytes: a damaged or endless file (a device, a pipe) never fills the memory. A file is read only up to
// one byte past the limit.
class BoundedFile
{
public:
    // Content and tables: the largest shipped file is well under a megabyte.
    static constexpr std::size_t CONTENT_LIMIT = 16 * 1024 * 1024;

    // The text, or nothing with `error` saying why ("cannot be read", "is larger than 16 MB").
    static std::optional<std::string> Read(const std::filesystem::path& file, std::size_t limit,
                                           std::string& error);
};

} // namespace Engine
