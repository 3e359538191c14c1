#pragma once

#include "engine/Prefs/PreferenceStore.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport
{

// A store that remembers what reaches the disk together: every set outside a batch is a commit of its own,
// every outermost batch one commit of all it set.
class CommitLogStore final : public Engine::PreferenceStore
{
public:
    explicit CommitLogStore(std::map<std::string, Engine::PreferenceValue> values)
        : m_Values(std::move(values))
    {
    }

    bool HasKey(const std::string& key) const override { return m_Values.contains(key); }
    std::optional<Engine::PreferenceValue> Get(const std::string& key) const override
    {
        const auto found = m_Values.find(key);
        return found != m_Values.end() ? std::optional(found->second) : std::nullopt;
    }
    void Set(const std::string& key, const Engine::PreferenceValue& value) override
    {
        m_Values[key] = value;
        m_Waiting.insert(key);
        if (!InBatch())
        {
            CommitBatch();
        }
    }
    std::map<std::string, Engine::PreferenceValue> Entries() const override { return m_Values; }

    std::vector<std::set<std::string>> m_Commits;

protected:
    void CommitBatch() override
    {
        if (!m_Waiting.empty())
        {
            m_Commits.push_back(std::exchange(m_Waiting, {}));
        }
    }

private:
    std::map<std::string, Engine::PreferenceValue> m_Values;
    std::set<std::string> m_Waiting;
};

// The commits `action` makes on the game's store (the saved values carry on unchanged around it).
inline std::vector<std::set<std::string>> Commits(const std::function<void()>& action)
{
    auto log = std::make_unique<CommitLogStore>(Engine::Preferences::Store().Entries());
    CommitLogStore* watched = log.get();
    Engine::Preferences::Install(std::move(log));
    action();
    auto commits = watched->m_Commits;
    auto values = std::make_unique<Engine::MemoryPreferenceStore>();
    for (const auto& [key, value] : watched->Entries())
    {
        values->Set(key, value);
    }
    Engine::Preferences::Install(std::move(values));
    return commits;
}

} // namespace TestSupport
