/*
 * Reads and writes single values in the preference store. The Initialize methods return the stored
 * value when there is one and otherwise store the default and return it, so the key exists
 * afterwards in either case. Numbers are also forced into a range, and a correction is both
 * announced and saved. The Set methods write the value as given.
 */
#include "game/Data/SavePreferencesManager.h"

#include <algorithm>
#include <cmath>

namespace Brelto::Tidewake::Data
{

// A key stored with another type than asked (an older build, a hand-edited file) reads as absent and is
// rewritten with the default, rather than crashing or returning garbage.
int SavePreferencesManager::InitializeIntValue(const std::string& key, int value, int min, int max)
{
    auto& store = Engine::Preferences::Store();
    if (auto stored = store.GetInt(key))
    {
        // The caller must pass min no greater than max, as std::clamp requires.
        const int clamped = std::clamp(*stored, min, max);
        if (clamped != *stored)
        {
            // For a stored 5 with range 0 to 1, the notice carries "5 -> 1". Writing the clamped
            // value back keeps the same notice from appearing at the next start.
            Engine::Preferences::PostNotice({Engine::PreferenceNotice::Kind::ValueCorrected, key, "",
                                             std::to_string(*stored) + " -> " + std::to_string(clamped)});
            store.SetInt(key, clamped);
        }
        return clamped;
    }
    // The default is stored without clamping, so the caller must choose one inside the range.
    store.SetInt(key, value);
    return value;
}

float SavePreferencesManager::InitializeFloatValue(const std::string& key, float value, float min, float max)
{
    auto& store = Engine::Preferences::Store();
    if (auto stored = store.GetFloat(key))
    {
        // std::clamp would pass NaN through, because comparisons with it are false; the default
        // takes its place.
        const float clamped = std::isnan(*stored) ? value : std::clamp(*stored, min, max);
        // NaN is unequal to everything, itself included, so a stored NaN also enters this branch
        // and is replaced.
        if (!(clamped == *stored))
        {
            Engine::Preferences::PostNotice({Engine::PreferenceNotice::Kind::ValueCorrected, key, "",
                                             std::to_string(*stored) + " -> " + std::to_string(clamped)});
            store.SetFloat(key, clamped);
        }
        return clamped;
    }
    store.SetFloat(key, value);
    return value;
}

void SavePreferencesManager::SetAside(const std::string& key, const std::string& text,
                                      const std::string& reason)
{
    // The text is put aside first because the notice has to say where it went.
    const std::string where = Engine::Preferences::Store().KeepAside(key, text);
    Engine::Preferences::PostNotice({Engine::PreferenceNotice::Kind::RecordSetAside, key, where, reason});
}

std::string SavePreferencesManager::InitializeStringValue(const std::string& key, const std::string& value)
{
    auto& store = Engine::Preferences::Store();
    // A stored empty string counts as present and is returned in place of the default.
    if (auto stored = store.GetString(key))
    {
        return *stored;
    }
    store.SetString(key, value);
    return value;
}

void SavePreferencesManager::SetIntValue(const std::string& key, int value)
{
    Engine::Preferences::Store().SetInt(key, value);
}

void SavePreferencesManager::SetFloatValue(const std::string& key, float value)
{
    Engine::Preferences::Store().SetFloat(key, value);
}

void SavePreferencesManager::SetStringValue(const std::string& key, const std::string& value)
{
    Engine::Preferences::Store().SetString(key, value);
}

} // namespace Brelto::Tidewake::Data
