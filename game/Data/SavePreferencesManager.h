#pragma once

#include "engine/Json/JsonRecord.h"
#include "engine/Prefs/PreferenceStore.h"

#include <limits>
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

    // Every stored number is read through these: a value outside [min, max] (a hand-edited or damaged
    // store) is clamped into it, written back and announced as a correction. A whole number stored as
    // another type (250000.0, "250000") is read as that number; any other value of another type starts
    // again from the default; both are announced.
    static int InitializeIntValue(const std::string& key, int value,
                                  int min = std::numeric_limits<int>::min(),
                                  int max = std::numeric_limits<int>::max());
    // An on/off value (1 or 0) where anything else stored means off, said as a correction.
    static int InitializeSwitchValue(const std::string& key, int value);
    static float InitializeFloatValue(const std::string& key, float value,
                                      float min = std::numeric_limits<float>::lowest(),
                                      float max = std::numeric_limits<float>::max());
    static std::string InitializeStringValue(const std::string& key, const std::string& value);

    // Creates the key with the record's JSON when absent, then reads it back. Empty text gives nothing.
    // Text that is not the record's JSON is kept aside (never lost), the player is told, and the key
    // starts again from `value`.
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
        std::string error;
        if (auto record = Engine::Json::FromText<T>(text, &error))
        {
            return record;
        }
        SetAside(key, text, error);
        store.SetString(key, Engine::Json::ToText(value));
        return value;
    }

    static void SetIntValue(const std::string& key, int value);
    static void SetFloatValue(const std::string& key, float value);
    static void SetStringValue(const std::string& key, const std::string& value);
    // Keeps a stored text that cannot be read where the player can find it, and tells them.
    static void SetAside(const std::string& key, const std::string& text, const std::string& reason);
    template <typename T> static void SetClassValue(const std::string& key, const T& value)
    {
        Engine::Preferences::Store().SetString(key, Engine::Json::ToText(value));
    }
};

} // namespace Brelto::Tidewake::Data
