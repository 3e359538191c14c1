/*
 * Keeps one text in step with the selected language: the stored key is looked up and written to
 * the target on initialization, on enabling and on each locale change.
 */
#include "game/Tools/LocalizationSpecificWord.h"

#include "engine/Services/Localization.h"

namespace Brelto::Tidewake::Tools
{

void LocalizationSpecificWord::Initialization(const std::string& key)
{
    m_Key = key;
    ChangeLocalizedText();
}

void LocalizationSpecificWord::ChangeLocalizedText()
{
    ShowText(m_Key.empty() ? std::string() : Localize(m_Key));
}

void LocalizationSpecificWord::OnEnable()
{
    // Refreshed before subscribing, because OnDisable drops the subscription and a language change
    // made meanwhile went unheard.
    ChangeLocalizedText();
    m_LocaleSubscription = Engine::Localization::Instance().OnSelectedLocaleChanged.Subscribe(
        [this](const std::string&) { ChangeLocalizedText(); }, this);
}

void LocalizationSpecificWord::OnDisable()
{
    m_LocaleSubscription.Reset();
}

void LocalizationSpecificWord::ShowText(const std::string& text)
{
    if (Engine::TextTarget* target = m_LocalizedText.Get())
    {
        target->SetText(text);
    }
}

std::string LocalizationSpecificWord::Localize(const std::string& key)
{
    return Engine::Localization::Instance().GetString(key);
}

} // namespace Brelto::Tidewake::Tools
