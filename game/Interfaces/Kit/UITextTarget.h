/*
 * Forwards text to the label that m_Text refers to, looking it up on each call; without a label,
 * writes are dropped and reads give an empty string.
 */
#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Services/TextTarget.h"
#include "engine/UI/Text.h"

namespace Brelto::Tidewake::Interfaces
{

// Lets the localized text components write into an interface label.
class UITextTarget : public Engine::Component, public Engine::TextTarget
{
public:
    Engine::Ref<Engine::UI::Text> m_Text;

    void SetText(const std::string& text) override
    {
        if (Engine::UI::Text* label = m_Text.Get())
        {
            label->m_Text = text;
        }
    }
    const std::string& GetText() const override
    {
        // Static because the function returns a reference, which must outlive the call.
        static const std::string EMPTY;
        const Engine::UI::Text* label = m_Text.Get();
        return label != nullptr ? label->m_Text : EMPTY;
    }
};

} // namespace Brelto::Tidewake::Interfaces
