#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Engine
{

// The texts of one locale: key -> text, read from a flat JSON object.
class StringTable
{
public:
    StringTable() = default;
    explicit StringTable(std::map<std::string, std::string, std::less<>> entries)
        : m_Entries(std::move(entries))
    {
    }

    // Throws AssetError naming the file (and the key) for anything but an object of strings.
    static StringTable LoadJson(const std::filesystem::path& file);
    // The same from text already read; `file` only names it in errors.
    static StringTable ParseJson(const std::string& text, const std::string& file);

    const std::string* Find(std::string_view key) const;
    const std::map<std::string, std::string, std::less<>>& Entries() const { return m_Entries; }

private:
    std::map<std::string, std::string, std::less<>> m_Entries;
};

} // namespace Engine
