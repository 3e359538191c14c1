#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Engine
{

// One stored preference: an int, a float or a string.
using PreferenceValue = std::variant<int, float, std::string>;

// Something about the saved game that the player is told on screen (and that goes to the log).
struct PreferenceNotice
{
    enum class Kind
    {
        StoreMovedAside, // the whole saved game could not be read; m_Where is where it was kept
        RecordSetAside,  // one saved record could not be read; m_Key is the record, m_Where where it went
        ValueCorrected,  // a saved value was out of range; m_Key, m_Detail is "stored -> now"
        SaveFailing,     // writing fails; m_Detail is why (the game keeps running and retries)
        SaveRecovered,   // writing works again and everything waiting was saved
    };
    Kind m_Kind = Kind::StoreMovedAside;
    std::string m_Key;
    std::string m_Where;
    std::string m_Detail;
};

// Persistent key-value store of the player's state. Every set is durable when it returns, unless writing
// fails: then the value is kept in memory, the failure is announced once and the write is retried. Inside a
// `PreferenceBatch` the sets wait and are committed together when the batch ends.
class PreferenceStore
{
public:
    virtual ~PreferenceStore() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::optional<PreferenceValue> Get(const std::string& key) const = 0;
    virtual void Set(const std::string& key, const PreferenceValue& value) = 0;
    virtual std::map<std::string, PreferenceValue> Entries() const = 0;
    // Retries writes that failed (at most every few seconds); true when nothing waits to be saved.
    virtual bool Flush() { return true; }
    // Keeps a copy of a stored text that could not be read where the player can find it, and says where.
    virtual std::string KeepAside(const std::string& key, const std::string& text);

    std::optional<int> GetInt(const std::string& key) const;
    std::optional<float> GetFloat(const std::string& key) const;
    std::optional<std::string> GetString(const std::string& key) const;
    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, const std::string& value) { Set(key, value); }

    bool InBatch() const { return m_BatchDepth > 0; }

protected:
    // Called when the outermost batch ends: what it set is committed in one transaction.
    virtual void CommitBatch() {}

private:
    friend class PreferenceBatch;
    int m_BatchDepth = 0;
};

// Everything set on the store while a batch lives (batches nest; the outermost one counts) is committed
// once, when it ends: a game killed at any instant keeps all of it or none of it. What was set stays set in
// memory whatever happens, so the batch commits also when it ends by an exception.
class PreferenceBatch
{
public:
    // A batch on the game's store.
    PreferenceBatch();
    explicit PreferenceBatch(PreferenceStore& store);
    ~PreferenceBatch();
    PreferenceBatch(const PreferenceBatch&) = delete;
    PreferenceBatch& operator=(const PreferenceBatch&) = delete;

private:
    PreferenceStore& m_Store;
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

    // Opens or creates the store. A file that SQLite reports as no database or as corrupt is renamed (never
    // deleted) and a new store is started in its place. A sound file that cannot be written now (busy,
    // locked, a full disk, a read-only folder) is read and left where it is: the store plays on in memory,
    // announces it, and its writes are retried. Throws std::runtime_error, changing nothing, when the file
    // can be neither written nor read, or when no store can be created at all.
    static OpenResult Open(const std::filesystem::path& file);
    // Opens an existing store to read it, changing nothing on disk. Throws std::runtime_error with the
    // reason when the file is not a readable store. A missing file reads as an empty store.
    static std::unique_ptr<SqlitePreferenceStore> OpenToRead(const std::filesystem::path& file);

    // How long a failed write waits before it is tried again.
    static constexpr std::chrono::milliseconds RETRY_INTERVAL{3000};

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    bool HasKey(const std::string& key) const override { return m_Values.contains(key); }
    std::optional<PreferenceValue> Get(const std::string& key) const override;
    void Set(const std::string& key, const PreferenceValue& value) override;
    std::map<std::string, PreferenceValue> Entries() const override { return m_Values; }
    bool Flush() override;
    std::string KeepAside(const std::string& key, const std::string& text) override;
    const std::filesystem::path& File() const { return m_File; }
    bool IsFailing() const { return m_Failing; }

protected:
    void CommitBatch() override;

private:
    struct Handles;
    SqlitePreferenceStore(std::filesystem::path file, std::unique_ptr<Handles> handles,
                          std::map<std::string, PreferenceValue> values);
    // Writes every waiting value in one transaction; false (and nothing written) on failure.
    bool WritePending(std::string& error);
    // Opens the file for writing in place of the connection held; false with `error` when it cannot.
    bool OpenForWriting(std::string& error);

    std::filesystem::path m_File;
    std::unique_ptr<Handles> m_Handles;
    std::map<std::string, PreferenceValue> m_Values;
    std::map<std::string, PreferenceValue> m_Pending;
    bool m_Failing = false;
    bool m_ReadOnly = false;
    std::chrono::steady_clock::time_point m_NextRetry{};
};

// The store the game reads and writes. The application installs one before the game wakes.
class Preferences
{
public:
    static void Install(std::unique_ptr<PreferenceStore> store) { s_Store = std::move(store); }
    static bool IsInstalled() { return s_Store != nullptr; }
    // Installs an in-memory store first if none is installed, so that tools and tests never crash.
    static PreferenceStore& Store();
    // Notices for the player about the saved game, in the order they happened; also written to the log.
    static void PostNotice(PreferenceNotice notice);
    static std::vector<PreferenceNotice> TakeNotices();
    static bool HasNotices() { return !s_Notices.empty(); }
    static std::size_t NoticeCount() { return s_Notices.size(); }

private:
    static inline std::unique_ptr<PreferenceStore> s_Store;
    static inline std::vector<PreferenceNotice> s_Notices;
};

} // namespace Engine
