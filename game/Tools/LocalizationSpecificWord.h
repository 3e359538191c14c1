#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Services/TextTarget.h"

#include <string>

namespace Brelto::Tidewake::Tools
{

// A text bound to one key: shown in the selected language, and shown again whenever the language changes
// while the component is active.
class LocalizationSpecificWord : public Engine::Component
{
public:
    void SetLocalizedText(Engine::Ref<Engine::TextTarget> text) { m_LocalizedText = std::move(text); }
    const std::string& Key() const { return m_Key; }

    virtual void Initialization(const std::string& key);
    // An empty key gives an empty text.
    virtual void ChangeLocalizedText();

    void OnEnable() override;
    void OnDisable() override;

protected:
    void ShowText(const std::string& text);
    // The text of `key` in the selected language.
    static std::string Localize(const std::string& key);

private:
    Engine::Ref<Engine::TextTarget> m_LocalizedText;
    std::string m_Key;
    Engine::Subscription m_LocaleSubscription;
};

} // namespace Brelto::Tidewake::Tools
