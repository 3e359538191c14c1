/*
 * Loads an assets folder into memory and gives checked access to what it holds. Load reads JSON
 * files from one subfolder of data per type and CSV texts from tables, and throws an AssetError at
 * the first bad file, so a caller gets a complete database or none. Find methods answer a miss
 * with null, while Require methods throw. AssetReader walks the JSON of an asset, carrying the
 * file and the path of the current value so that errors can name the exact place. Lookups return
 * pointers and references into the database, which must outlive them.
 */
#include "engine/Assets/AssetDatabase.h"

#include "engine/Assets/BoundedFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Engine
{

// The base class is initialised first, so the message is built before the strings are moved into
// the members. An empty field leaves out its part: "a.json: name: is missing" becomes "a.json: is
// missing".
AssetError::AssetError(std::string file, std::string field, std::string reason)
    : std::runtime_error(file + (field.empty() ? std::string() : ": " + field) + ": " + reason),
      m_File(std::move(file)), m_Field(std::move(field)), m_Reason(std::move(reason))
{
}

namespace
{
// Turns a failed or over-limit read into an AssetError with no field, since the whole file is at
// fault.
std::string ReadFile(const std::filesystem::path& file)
{
    std::string error;
    auto text = BoundedFile::Read(file, BoundedFile::CONTENT_LIMIT, error);
    if (!text)
    {
        throw AssetError(file.string(), "", error);
    }
    return *text;
}

// A folder that does not exist gives an empty list, which makes the tables folder optional.
// Subfolders are not entered, and the extension includes its dot and must match exactly.
std::vector<std::filesystem::path> SortedFiles(const std::filesystem::path& folder,
                                               std::string_view extension)
{
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(folder))
    {
        return files;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        if (entry.is_regular_file() && entry.path().extension() == extension)
        {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting keeps the load order, and which error comes first,
    // the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}
} // namespace

AssetDatabase AssetDatabase::Load(const std::filesystem::path& root)
{
    if (!std::filesystem::is_directory(root))
    {
        throw AssetError(root.string(), "", "is not an assets folder");
    }
    AssetDatabase database;
    database.m_Root = root;

    const std::filesystem::path dataRoot = root / "data";
    if (std::filesystem::is_directory(dataRoot))
    {
        std::vector<std::filesystem::path> typeFolders;
        for (const auto& entry : std::filesystem::directory_iterator(dataRoot))
        {
            if (entry.is_directory())
            {
                typeFolders.push_back(entry.path());
            }
        }
        std::sort(typeFolders.begin(), typeFolders.end());
        for (const auto& folder : typeFolders)
        {
            const std::string type = folder.filename().string();
            // Creates the entry even when the folder holds no JSON file, so DataTypes also lists
            // empty types.
            auto& assets = database.m_Data[type];
            for (const auto& file : SortedFiles(folder, ".json"))
            {
                std::string parseError;
                auto parsed = Json::Parse(ReadFile(file), &parseError);
                if (!parsed)
                {
                    throw AssetError(file.string(), "", "is not valid JSON (" + parseError + ")");
                }
                auto json = std::move(*parsed);
                if (!json.is_object() || !json.contains("name") || !json["name"].is_string())
                {
                    throw AssetError(file.string(), "name",
                                     "is missing (every data asset needs a text name)");
                }
                // Copied out now because the JSON is moved into the asset below. The name comes
                // from the content, not from the file name.
                const std::string name = json["name"].get<std::string>();
                // Names need to be unique within a type only; assets of two types may share one.
                const bool repeated =
                    std::any_of(assets.begin(), assets.end(),
                                [&name](const DataAsset& other) { return other.m_Name == name; });
                if (repeated)
                {
                    throw AssetError(file.string(), "name",
                                     "\"" + name + "\" is used by another " + type + " asset");
                }
                assets.push_back(DataAsset{type, name, file, std::move(json)});
            }
        }
    }

    for (const auto& file : SortedFiles(root / "tables", ".csv"))
    {
        const std::string name = file.stem().string();
        // Keyed by the file name without its extension, so "ports.csv" is found as "ports". The
        // text is stored unparsed.
        database.m_Texts[name] = TextAsset{name, file, ReadFile(file)};
    }
    return database;
}

// An unknown type and an unknown name both give null, so a caller cannot tell them apart.
const DataAsset* AssetDatabase::FindData(std::string_view type, std::string_view name) const
{
    auto it = m_Data.find(type);
    if (it == m_Data.end())
    {
        return nullptr;
    }
    for (const auto& asset : it->second)
    {
        if (asset.m_Name == name)
        {
            return &asset;
        }
    }
    return nullptr;
}

// The file and field are those of the reference, not of the asset sought, so the error points to
// the place that names it.
const DataAsset& AssetDatabase::RequireData(std::string_view type, std::string_view name,
                                            const std::string& fromFile, const std::string& field) const
{
    if (const DataAsset* asset = FindData(type, name))
    {
        return *asset;
    }
    throw AssetError(fromFile, field,
                     "names the " + std::string(type) + " asset \"" + std::string(name) +
                         "\", which does not exist");
}

// Assets come in load order, sorted by file path; an unknown type gives an empty list.
std::vector<const DataAsset*> AssetDatabase::DataOfType(std::string_view type) const
{
    std::vector<const DataAsset*> result;
    if (auto it = m_Data.find(type); it != m_Data.end())
    {
        for (const auto& asset : it->second)
        {
            result.push_back(&asset);
        }
    }
    return result;
}

std::vector<std::string> AssetDatabase::DataTypes() const
{
    std::vector<std::string> types;
    for (const auto& [type, assets] : m_Data)
    {
        types.push_back(type);
    }
    return types;
}

const TextAsset* AssetDatabase::FindText(std::string_view name) const
{
    auto it = m_Texts.find(name);
    return it == m_Texts.end() ? nullptr : &it->second;
}

const TextAsset& AssetDatabase::RequireText(std::string_view name) const
{
    if (const TextAsset* text = FindText(name))
    {
        return *text;
    }
    // Rebuilds the path Load would have read, so the error shows which file to add.
    throw AssetError((m_Root / "tables" / (std::string(name) + ".csv")).string(), "", "is missing");
}

// Joins the reader's path and a field with a dot: "stops[2]" and "id" give "stops[2].id". If
// either is empty the other stands alone, so an empty field means the reader's own value.
std::string AssetReader::FieldPath(std::string_view field) const
{
    if (m_Path.empty())
    {
        return std::string(field);
    }
    if (field.empty())
    {
        return m_Path;
    }
    return m_Path + "." + std::string(field);
}

// Answers false for a value that is not an object, where At would throw. A field holding null
// counts as present.
bool AssetReader::Has(std::string_view field) const
{
    return m_Json->is_object() && m_Json->contains(field);
}

// A value of the wrong kind is reported at the reader's own path, a missing field at the path of
// that field.
const nlohmann::ordered_json& AssetReader::At(std::string_view field) const
{
    if (!m_Json->is_object())
    {
        throw AssetError(m_File, m_Path, "must be an object");
    }
    auto it = m_Json->find(field);
    if (it == m_Json->end())
    {
        throw AssetError(m_File, FieldPath(field), "is missing");
    }
    return *it;
}

AssetReader AssetReader::Child(std::string_view field) const
{
    return AssetReader(m_File, FieldPath(field), At(field));
}

std::vector<AssetReader> AssetReader::Array(std::string_view field) const
{
    const auto& value = At(field);
    if (!value.is_array())
    {
        throw AssetError(m_File, FieldPath(field), "must be a list");
    }
    std::vector<AssetReader> items;
    for (std::size_t i = 0; i < value.size(); ++i)
    {
        // Items are numbered from zero, so the third of "stops" reports its errors under
        // "stops[2]".
        items.emplace_back(m_File, FieldPath(field) + "[" + std::to_string(i) + "]", value[i]);
    }
    return items;
}

// Only absence is forgiven: a field that is present but not a list still throws.
std::vector<AssetReader> AssetReader::OptionalArray(std::string_view field) const
{
    return Has(field) ? Array(field) : std::vector<AssetReader>{};
}

// Lets calling code report a broken rule of its own with the same file and path as the built-in
// checks. It never returns normally.
void AssetReader::Fail(std::string_view field, const std::string& reason) const
{
    throw AssetError(m_File, FieldPath(field), reason);
}

} // namespace Engine
