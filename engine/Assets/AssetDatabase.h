#pragma once

#include "engine/Json/JsonRecord.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

// A content problem, with the file, the field (a JSON path such as "m_Sections[2].m_Price", or a table
// position such as "line 4, cell 3") and the reason.
class AssetError : public std::runtime_error
{
public:
    AssetError(std::string file, std::string field, std::string reason);
    const std::string& File() const { return m_File; }
    const std::string& Field() const { return m_Field; }
    const std::string& Reason() const { return m_Reason; }

private:
    std::string m_File;
    std::string m_Field;
    std::string m_Reason;
};

// One JSON data asset: assets/data/<type>/<file>.json with a unique "name".
struct DataAsset
{
    std::string m_Type;
    std::string m_Name;
    std::filesystem::path m_File;
    nlohmann::ordered_json m_Json;
};

// One text asset: assets/tables/<name>.csv, read as raw text.
struct TextAsset
{
    std::string m_Name;
    std::filesystem::path m_File;
    std::string m_Text;
};

// Reads every asset under an assets folder. Data assets are listed per type in file-name order.
class AssetDatabase
{
public:
    // Throws AssetError for a file that is not JSON, lacks its "name", or repeats another asset's name.
    static AssetDatabase Load(const std::filesystem::path& root);

    const std::filesystem::path& Root() const { return m_Root; }
    const DataAsset* FindData(std::string_view type, std::string_view name) const;
    // Throws AssetError naming `fromFile` and `field` when the reference does not resolve.
    const DataAsset& RequireData(std::string_view type, std::string_view name, const std::string& fromFile,
                                 const std::string& field) const;
    std::vector<const DataAsset*> DataOfType(std::string_view type) const;
    std::vector<std::string> DataTypes() const;
    const TextAsset* FindText(std::string_view name) const;
    const TextAsset& RequireText(std::string_view name) const;

private:
    std::filesystem::path m_Root;
    std::map<std::string, std::vector<DataAsset>, std::less<>> m_Data;
    std::map<std::string, TextAsset, std::less<>> m_Texts;
};

// Typed reading of one data asset's fields with errors that say where. Nested objects and arrays are read
// through child readers, so an error deep inside names the whole path.
class AssetReader
{
public:
    AssetReader(const DataAsset& asset) : AssetReader(asset.m_File.string(), "", asset.m_Json) {}
    AssetReader(std::string file, std::string path, const nlohmann::ordered_json& json)
        : m_File(std::move(file)), m_Path(std::move(path)), m_Json(&json)
    {
    }

    bool Has(std::string_view field) const;
    AssetReader Child(std::string_view field) const;
    std::vector<AssetReader> Array(std::string_view field) const;
    // Array that may be missing (empty then).
    std::vector<AssetReader> OptionalArray(std::string_view field) const;

    template <typename T> T Get(std::string_view field) const
    {
        const auto& value = At(field);
        try
        {
            T result{};
            Json::Read(value, result);
            return result;
        }
        catch (const Json::RangeError& error)
        {
            throw AssetError(m_File, FieldPath(field), std::string("is out of range (") + error.what() + ")");
        }
        catch (const nlohmann::json::exception& error)
        {
            throw AssetError(m_File, FieldPath(field),
                             std::string("has the wrong type (") + error.what() + ")");
        }
    }

    template <typename T> T Get(std::string_view field, T fallback) const
    {
        return Has(field) ? Get<T>(field) : fallback;
    }

    template <typename T> std::vector<T> GetList(std::string_view field) const
    {
        return Get<std::vector<T>>(field);
    }

    template <typename T> std::vector<T> GetList(std::string_view field, std::vector<T> fallback) const
    {
        return Has(field) ? Get<std::vector<T>>(field) : fallback;
    }

    [[noreturn]] void Fail(std::string_view field, const std::string& reason) const;

    const std::string& File() const { return m_File; }
    const std::string& Path() const { return m_Path; }
    std::string FieldPath(std::string_view field) const;
    const nlohmann::ordered_json& Json() const { return *m_Json; }

private:
    const nlohmann::ordered_json& At(std::string_view field) const;

    std::string m_File;
    std::string m_Path;
    const nlohmann::ordered_json* m_Json;
};

} // namespace Engine
