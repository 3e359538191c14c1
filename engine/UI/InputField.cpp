/*
 * Runs a single-line text edit from focus to submit. Incoming text passes through Sanitize and
 * then Change, which stores it, redraws and notifies. m_IsFocused gates typing and deleting, and
 * activation and deactivation keep it in step with the event system's selection and the platform's
 * text input.
 */
#include "engine/UI/InputField.h"

#include "engine/Core/GameObject.h"
#include "engine/Time/Time.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Text.h"
#include "engine/UI/Utf8.h"

#include <cmath>
#include <limits>

namespace Engine::UI
{

std::string InputField::Sanitize(std::string_view text, std::size_t room) const
{
    std::string result;
    std::size_t count = 0;
    for (const char32_t c : Utf8::Decode(text))
    {
        // Only kept characters use up room: with room 3, "a", a line break and "bcd" give "abc".
        if (count >= room)
        {
            break;
        }
        // One line of printable text: no control characters, no stray bytes of broken UTF-8.
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0xFFFD || c == 0x2028 || c == 0x2029)
        {
            continue;
        }
        Utf8::Append(result, c);
        ++count;
    }
    return result;
}

void InputField::Change(std::string text, bool notify)
{
    // Stopping on equal text lets a listener set the same text again without an endless loop.
    if (text == m_Text)
    {
        return;
    }
    m_Text = std::move(text);
    ApplyVisuals();
    if (notify)
    {
        OnValueChanged.Invoke(m_Text);
    }
}

void InputField::SetText(std::string_view text)
{
    // A limit of zero or less means unlimited.
    const std::size_t room = m_CharacterLimit > 0 ? static_cast<std::size_t>(m_CharacterLimit)
                                                  : std::numeric_limits<std::size_t>::max();
    Change(Sanitize(text, room), true);
}

void InputField::SetTextWithoutNotify(std::string_view text)
{
    const std::size_t room = m_CharacterLimit > 0 ? static_cast<std::size_t>(m_CharacterLimit)
                                                  : std::numeric_limits<std::size_t>::max();
    Change(Sanitize(text, room), false);
}

void InputField::InsertText(std::string_view utf8)
{
    if (!m_IsFocused || !IsInteractable())
    {
        return;
    }
    std::size_t room = std::numeric_limits<std::size_t>::max();
    if (m_CharacterLimit > 0)
    {
        const std::size_t used = Utf8::CountCodePoints(m_Text);
        const auto limit = static_cast<std::size_t>(m_CharacterLimit);
        // With limit 10 and 8 used, 2 more fit. The comparison keeps the unsigned subtraction from
        // wrapping when the text already exceeds the limit.
        room = used >= limit ? 0 : limit - used;
    }
    const std::string added = Sanitize(utf8, room);
    if (!added.empty())
    {
        // Restarts the blink before Change redraws, so the caret shows while typing.
        m_CaretTime = 0.0f;
        Change(m_Text + added, true);
    }
}

void InputField::DeleteBackward()
{
    if (!m_IsFocused || !IsInteractable() || m_Text.empty())
    {
        return;
    }
    std::string text = m_Text;
    Utf8::PopBack(text);
    m_CaretTime = 0.0f;
    Change(std::move(text), true);
}

void InputField::ActivateInputField()
{
    if (m_IsFocused || !IsActiveAndEnabled() || !IsInteractable())
    {
        return;
    }
    m_IsFocused = true;
    m_CaretTime = 0.0f;
    if (EventSystem* events = EventSystem::Current())
    {
        events->SetSelected(&GetGameObject());
    }
    // Requested after the selection change, because a previously selected field ending its edit
    // requests false.
    EventSystem::RequestTextInput(true);
    ApplyVisuals();
}

void InputField::DeactivateInputField()
{
    if (!m_IsFocused)
    {
        return;
    }
    // Cleared first, so a nested call during the selection change returns at the guard.
    m_IsFocused = false;
    EventSystem::RequestTextInput(false);
    // Deselects only itself, leaving a newly selected object alone.
    if (EventSystem* events = EventSystem::Current();
        events != nullptr && events->Selected() == &GetGameObject())
    {
        events->SetSelected(nullptr);
    }
    ApplyVisuals();
    OnEndEdit.Invoke(m_Text);
}

void InputField::Submit()
{
    if (!m_IsFocused)
    {
        return;
    }
    // OnEndEdit therefore fires before OnSubmit.
    DeactivateInputField();
    OnSubmit.Invoke(m_Text);
}

void InputField::HandlePointerClick(const PointerEventData& /*eventData*/)
{
    ActivateInputField();
}

void InputField::Start()
{
    ApplyVisuals();
}

void InputField::Update()
{
    Selectable::Update();
    if (m_IsFocused && !IsInteractable())
    {
        DeactivateInputField();
    }
    m_CaretTime += Time::DeltaTime();
    ApplyVisuals();
}

void InputField::OnDisable()
{
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::ApplyVisuals()
{
    const bool caretVisible =
        m_IsFocused && (m_CaretBlinkPeriod <= 0.0f ||
                        std::fmod(m_CaretTime, m_CaretBlinkPeriod) < m_CaretBlinkPeriod * 0.5f);
    if (Text* text = m_TextComponent.Get())
    {
        // Typed markup must appear literally.
        text->m_RichText = false;
        text->m_Text = caretVisible ? m_Text + "|" : m_Text;
    }
    if (Graphic* placeholder = m_Placeholder.Get())
    {
        placeholder->SetEnabled(m_Text.empty() && !m_IsFocused);
    }
}

} // namespace Engine::UI
