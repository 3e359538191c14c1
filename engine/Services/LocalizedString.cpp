/*
 * Joins a key and its arguments to the Localization singleton and pushes the resulting text to
 * listeners.
 */
#include "engine/Services/LocalizedString.h"

#include "engine/Services/Localization.h"

namespace Engine
{

LocalizedString::LocalizedString(std::string key) : m_Key(std::move(key))
{
    m_LocaleSubscription = Localization::Instance().OnSelectedLocaleChanged.Subscribe(
        [this](const std::string&)
        {
            // Without listeners the lookup is skipped.
            if (OnStringChanged.HasSubscribers())
            {
                RefreshString();
            }
        },
        this);
}

std::vector<std::string>& LocalizedString::Arguments()
{
    if (!m_Arguments)
    {
        m_Arguments.emplace();
    }
    return *m_Arguments;
}

std::string LocalizedString::GetLocalizedString() const
{
    if (m_Key.empty())
    {
        return {};
    }
    const Localization& localization = Localization::Instance();
    // Without an argument list the pattern is not formatted, so "{{" stays doubled; an empty list
    // still formats it.
    return m_Arguments ? localization.GetString(m_Key, *m_Arguments) : localization.GetString(m_Key);
}

void LocalizedString::RefreshString()
{
    OnStringChanged.Invoke(GetLocalizedString());
}

} // namespace Engine
