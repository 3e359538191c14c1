/*
 * Passes a value into the localized string and writes the resulting text to the target while the
 * component is enabled.
 */
#include "game/Tools/LocalizationDynamic.h"

namespace Brelto::Tidewake::Tools
{

void LocalizationDynamic::ManageText(const std::string& value)
{
    // Stored as well as passed on, so that OnEnable can put the latest value back into the
    // arguments.
    m_ElementValue = value;
    auto& arguments = m_ElementLocalizedString.Arguments();
    if (arguments.empty())
    {
        arguments.push_back(value);
    }
    else
    {
        arguments[0] = value;
    }
    m_ElementLocalizedString.RefreshString();
}

void LocalizationDynamic::OnEnable()
{
    m_ElementLocalizedString.SetArguments({m_ElementValue});
    // Subscribed before the refresh below, so that a change raised by that refresh already reaches
    // the text target.
    m_StringSubscription = m_ElementLocalizedString.OnStringChanged.Subscribe(
        [this](const std::string& text) { LocalizedString_OnStringChanged(text); }, this);
    m_ElementLocalizedString.RefreshString();
}

void LocalizationDynamic::OnDisable()
{
    m_StringSubscription.Reset();
}

void LocalizationDynamic::LocalizedString_OnStringChanged(const std::string& text)
{
    if (Engine::TextTarget* target = m_ElementText.Get())
    {
        target->SetText(text);
    }
}

} // namespace Brelto::Tidewake::Tools
