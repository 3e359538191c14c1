/*
 * Holds the parts of a sentence with one inserted value: the key and arguments in the localized
 * string, the value itself, and the target that shows the result. The target and key are set from
 * outside, and ManageText supplies the value.
 */
#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Services/LocalizedString.h"
#include "engine/Services/TextTarget.h"

#include <string>

namespace Brelto::Tidewake::Tools
{

// A localized sentence with one value inserted at its {0}, kept up to date while the component is active.
class LocalizationDynamic : public Engine::Component
{
public:
    void SetElementText(Engine::Ref<Engine::TextTarget> text) { m_ElementText = std::move(text); }
    void SetKey(std::string key) { m_ElementLocalizedString.SetKey(std::move(key)); }
    const std::string& Key() const { return m_ElementLocalizedString.Key(); }
    const std::string& ElementValue() const { return m_ElementValue; }

    void ManageText(const std::string& value);

    void OnEnable() override;
    void OnDisable() override;

private:
    void LocalizedString_OnStringChanged(const std::string& text);

    Engine::Ref<Engine::TextTarget> m_ElementText;
    Engine::LocalizedString m_ElementLocalizedString;
    std::string m_ElementValue;
    // Held from OnEnable to OnDisable. The callback captures this component, so it must not stay
    // subscribed beyond its life.
    Engine::Subscription m_StringSubscription;
};

} // namespace Brelto::Tidewake::Tools
