#include "game/Data/SavePreferencesManager.h"

namespace Brelto::Tidewake::Data
{

// A key stored with another type than asked (an older build, a hand-edited file) reads as absent and is
// rewritten with the default, rather than crashing or returning garbage.
int SavePreferencesManager::InitializeIntValue(const std::string& key, int value)
{
    auto& store = Engine::Preferences::Store();
    if (auto stored = store.GetInt(key))
    {
        return *stored;
    }
    store.SetInt(key, value);
    return value;
}

float SavePreferencesManager::InitializeFloatValue(const std::string& key, float value)
{
    auto& store = Engine::Preferences::Store();
    if (auto stored = store.GetFloat(key))
    {
        return *stored;
    }
    store.SetFloat(key, value);
    return value;
}

std::string SavePreferencesManager::InitializeStringValue(const std::string& key, const std::string& value)
{
    auto& store = Engine::Preferences::Store();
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
