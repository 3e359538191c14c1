#pragma once

#include "engine/Core/Event.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine
{

// A key of the string tables with optional arguments. While something listens to OnStringChanged, the
// text is delivered again on every change of the selected locale and on RefreshString.
class LocalizedString
{
public:
    explicit LocalizedString(std::string key = {});
    LocalizedString(const LocalizedString&) = delete;
    LocalizedString& operator=(const LocalizedString&) = delete;

    void SetKey(std::string key) { m_Key = std::move(key); }
    const std::string& Key() const { return m_Key; }
    bool IsEmpty() const { return m_Key.empty(); }

    void SetArguments(std::vector<std::string> arguments) { m_Arguments = std::move(arguments); }
    // The argument list, created empty when missing.
    std::vector<std::string>& Arguments();
    bool HasArguments() const { return m_Arguments.has_value(); }

    // The text in the selected locale, arguments filled in; an empty key gives an empty text.
    std::string GetLocalizedString() const;
    // Delivers the current text to the listeners.
    void RefreshString();

    Event<const std::string&> OnStringChanged;

private:
    std::string m_Key;
    std::optional<std::vector<std::string>> m_Arguments;
    Subscription m_LocaleSubscription;
};

} // namespace Engine
