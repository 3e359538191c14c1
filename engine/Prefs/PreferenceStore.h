#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace Engine
{

// One stored preference: an int, a float or a string.
using PreferenceValue = std::variant<int, float, std::string>;

// Persistent key-value store of the player's state. Every set is durable when it returns.
class PreferenceStore
{
public:
    virtual ~PreferenceStore() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::optional<PreferenceValue> Get(const std::string& key) const = 0;
    virtual void Set(const std::string& key, const PreferenceValue& value) = 0;
    virtual std::map<std::string, PreferenceValue> Entries() const = 0;

    std::optional<int> GetInt(const std::string& key) const;
    std::optional<float> GetFloat(const std::string& key) const;
    std::optional<std::string> GetString(const std::string& key) const;
    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, const std::string& value) { Set(key, value); }
};

// Keeps everything in memory: for tests and tools.
class MemoryPreferenceStore final : public PreferenceStore
{
public:
    bool HasKey(const std::string& key) const override { return m_Values.contains(key); }
    std::optional<PreferenceValue> Get(const std::string& key) const override;
    void Set(const std::string& key, const PreferenceValue& value) override { m_Values[key] = value; }
    std::map<std::string, PreferenceValue> Entries() const override { return m_Values; }

private:
    std::map<std::string, PreferenceValue> m_Values;
};

// SQLite file `prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)` in WAL mode; every set is one
// committed statement. Reads come from a copy kept in memory.
class SqlitePreferenceStore final : public PreferenceStore
{
public:
    struct OpenResult
    {
        std::unique_ptr<SqlitePreferenceStore> m_Store;
        // Set when the file could not be read and was moved aside: what happened, for the player.
        std::string m_RecoveryMessage;
        std::filesystem::path m_MovedAsidePath;
    };

    // Opens or creates the store. A file that is not a readable store is renamed (never deleted) and a new
    // store is started in its place. Throws std::runtime_error only when no store can be created at all.
    static OpenResult Open(const std::filesystem::path& file);

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    bool HasKey(const std::string& key) const override { return m_Values.contains(key); }
    std::optional<PreferenceValue> Get(const std::string& key) const override;
    void Set(const std::string& key, const PreferenceValue& value) override;
    std::map<std::string, PreferenceValue> Entries() const override { return m_Values; }
    const std::filesystem::path& File() const { return m_File; }

private:
    struct Handles;
    SqlitePreferenceStore(std::filesystem::path file, std::unique_ptr<Handles> handles,
                          std::map<std::string, PreferenceValue> values);

    std::filesystem::path m_File;
    std::unique_ptr<Handles> m_Handles;
    std::map<std::string, PreferenceValue> m_Values;
};

// The store the game reads and writes. The application installs one before the game wakes.
class Preferences
{
public:
    static void Install(std::unique_ptr<PreferenceStore> store) { s_Store = std::move(store); }
    static bool IsInstalled() { return s_Store != nullptr; }
    // Installs an in-memory store first if none is installed, so that tools and tests never crash.
    static PreferenceStore& Store();
    // A message for the player about the store (for instance that a damaged file was moved aside).
    static const std::string& Notice() { return s_Notice; }
    static void SetNotice(std::string notice) { s_Notice = std::move(notice); }

private:
    static inline std::unique_ptr<PreferenceStore> s_Store;
    static inline std::string s_Notice;
};

} // namespace Engine
