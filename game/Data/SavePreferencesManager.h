#pragma once

#include "engine/Json/JsonRecord.h"
#include "engine/Prefs/PreferenceStore.h"

#include <optional>
#include <string>
#include <vector>

namespace Brelto::Tidewake::Data
{

// The game's only door to the preference store. A value read for the first time is created with its
// default, so every default becomes part of the saved state from the first run on.
class SavePreferencesManager
{
public:
    struct IntArrayWrapper
    {
        std::vector<int> m_Array;
        bool operator==(const IntArrayWrapper&) const = default;
        ENGINE_JSON_RECORD(IntArrayWrapper, m_Array)
    };

    static int InitializeIntValue(const std::string& key, int value);
    static float InitializeFloatValue(const std::string& key, float value);
    static std::string InitializeStringValue(const std::string& key, const std::string& value);

    // Creates the key with the record's JSON when absent, then reads it back. Empty text gives nothing;
    // text that is not the record's JSON also gives nothing (the caller starts from its default).
    template <typename T> static std::optional<T> InitializeClassValue(const std::string& key, const T& value)
    {
        auto& store = Engine::Preferences::Store();
        if (!store.HasKey(key))
        {
            store.SetString(key, Engine::Json::ToText(value));
        }
        const std::string text = store.GetString(key).value_or(std::string());
        if (text.empty())
        {
            return std::nullopt;
        }
        return Engine::Json::FromText<T>(text);
    }

    static void SetIntValue(const std::string& key, int value);
    static void SetFloatValue(const std::string& key, float value);
    static void SetStringValue(const std::string& key, const std::string& value);
    template <typename T> static void SetClassValue(const std::string& key, const T& value)
    {
        Engine::Preferences::Store().SetString(key, Engine::Json::ToText(value));
    }
};

} // namespace Brelto::Tidewake::Data
