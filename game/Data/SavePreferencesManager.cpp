/*
 * Reads and writes single preferences for the save managers. The Initialize functions look a key
 * up, correct a value that breaks its limits, store the correction and post a notice, or create
 * the key with its default when it is absent. The Set functions write straight through with no
 * check, so limits take effect at the next load. No state is held here; it all lives in the shared
 * preference store.
 */
#include "game/Data/SavePreferencesManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace Brelto::Tidewake::Data
{

// A key stored with another type than asked (an older build, a hand-edited file) reads as absent and is
// rewritten with the default, rather than crashing or returning garbage.
namespace
{
// Only posts the notice; the caller has to write the corrected value itself.
void Corrected(const std::string& key, const std::string& stored, const std::string& now)
{
    Engine::Preferences::PostNotice(
        {Engine::PreferenceNotice::Kind::ValueCorrected, key, "", stored + " -> " + now});
}

// A whole number written as a real (250000.0) or as a text ("250000") by an older build or by hand.
std::optional<int> WholeNumberOfAnotherType(const Engine::PreferenceStore& store, const std::string& key)
{
    if (auto real = store.GetFloat(key))
    {
        // Double holds both int limits exactly, whereas float would round the upper one up to
        // 2147483648 and let that through to an overflowing cast. The isfinite test keeps out
        // infinity, which the trunc comparison would pass.
        const double number = static_cast<double>(*real);
        if (std::isfinite(number) && std::trunc(number) == number &&
            number >= static_cast<double>(std::numeric_limits<int>::min()) &&
            number <= static_cast<double>(std::numeric_limits<int>::max()))
        {
            return static_cast<int>(number);
        }
    }
    if (auto text = store.GetString(key))
    {
        int number = 0;
        const char* first = text->data();
        const char* last = first + text->size();
        // The whole text must be used up: "250000" is accepted, but "12abc" stops at the "a" and
        // is refused. Empty text and numbers too large for int return an error.
        if (const auto [end, error] = std::from_chars(first, last, number);
            error == std::errc() && end == last)
        {
            return number;
        }
    }
    return std::nullopt;
}
} // namespace

int SavePreferencesManager::InitializeIntValue(const std::string& key, int value, int min, int max)
{
    auto& store = Engine::Preferences::Store();
    // No integer although the key exists means the value has another type. Both branches store an
    // integer, so the range check below applies to the converted number too.
    if (!store.GetInt(key) && store.HasKey(key))
    {
        // Another type: read when it holds a whole number, otherwise said and started again from the default.
        if (auto whole = WholeNumberOfAnotherType(store, key))
        {
            Corrected(key, "a whole number of another type (" + std::to_string(*whole) + ")",
                      std::to_string(*whole));
            store.SetInt(key, *whole);
        }
        else
        {
            Corrected(key, "not a whole number", std::to_string(value));
            store.SetInt(key, value);
        }
    }
    if (auto stored = store.GetInt(key))
    {
        const int clamped = std::clamp(*stored, min, max);
        if (clamped != *stored)
        {
            Engine::Preferences::PostNotice({Engine::PreferenceNotice::Kind::ValueCorrected, key, "",
                                             std::to_string(*stored) + " -> " + std::to_string(clamped)});
            store.SetInt(key, clamped);
        }
        return clamped;
    }
    // Reached only when the key is absent. The default is stored without clamping, so callers must
    // pass one inside their own range.
    store.SetInt(key, value);
    return value;
}

int SavePreferencesManager::InitializeSwitchValue(const std::string& key, int value)
{
    auto& store = Engine::Preferences::Store();
    // This must come before InitializeIntValue, whose clamp to 0..1 would turn a stored 5 into 1,
    // which is on.
    if (auto stored = store.GetInt(key); stored && *stored != 0 && *stored != 1)
    {
        // Anything but a clear "on" is "off": a damaged consent never starts what the player did not allow.
        Corrected(key, std::to_string(*stored), "0");
        store.SetInt(key, 0);
    }
    return InitializeIntValue(key, value, 0, 1);
}

float SavePreferencesManager::InitializeFloatValue(const std::string& key, float value, float min, float max)
{
    auto& store = Engine::Preferences::Store();
    if (auto stored = store.GetFloat(key))
    {
        // NaN is replaced by the default, as clamping cannot bring it into a range: every ordering
        // comparison with NaN is false.
        const float clamped = std::isnan(*stored) ? value : std::clamp(*stored, min, max);
        // Written as a negated equality so that a stored NaN, which equals nothing, counts as
        // changed and is overwritten.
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
    // The copy is made first because the notice carries the place where it was kept. The key
    // itself is not reset here; that is left to the caller.
    const std::string where = Engine::Preferences::Store().KeepAside(key, text);
    Engine::Preferences::PostNotice({Engine::PreferenceNotice::Kind::RecordSetAside, key, where, reason});
}

std::string SavePreferencesManager::InitializeStringValue(const std::string& key, const std::string& value)
{
    auto& store = Engine::Preferences::Store();
    // A stored empty string counts as present and is returned as it is; the default is used only
    // when no string is found.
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
