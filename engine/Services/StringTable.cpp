/*
 * Turns a locale's JSON file into a lookup table: LoadJson reads the text, ParseJson checks it and
 * builds the map, and Find searches that map. A failed read, bad JSON or wrong shape throws
 * AssetError, so no partly filled table is returned.
 */
#include "engine/Services/StringTable.h"

#include "engine/Assets/AssetDatabase.h"
#include "engine/Assets/BoundedFile.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Engine
{

StringTable StringTable::LoadJson(const std::filesystem::path& file)
{
    std::string error;
    const auto text = BoundedFile::Read(file, BoundedFile::CONTENT_LIMIT, error);
    if (!text)
    {
        throw AssetError(file.string(), "", error);
    }
    return ParseJson(*text, file.string());
}

StringTable StringTable::ParseJson(const std::string& text, const std::string& file)
{
    std::string parseError;
    const auto parsed = Json::Parse(text, &parseError);
    if (!parsed)
    {
        throw AssetError(file, "", "is not valid JSON (" + parseError + ")");
    }
    const Json::Value& json = *parsed;
    if (!json.is_object())
    {
        throw AssetError(file, "", "must be an object of key -> text");
    }
    std::map<std::string, std::string, std::less<>> entries;
    for (const auto& [key, value] : json.items())
    {
        // Nothing is converted: {"A": 1} throws with key "A" rather than storing "1".
        if (!value.is_string())
        {
            throw AssetError(file, key, "must be a text");
        }
        entries.emplace(key, value.get<std::string>());
    }
    return StringTable(std::move(entries));
}

const std::string* StringTable::Find(std::string_view key) const
{
    const auto found = m_Entries.find(key);
    // The pointer refers into this table's map, so it must not outlive the table.
    return found != m_Entries.end() ? &found->second : nullptr;
}

} // namespace Engine
