#pragma once

#include "engine/Core/Event.h"
#include "engine/UI/IPointerClickHandler.h"
#include "engine/UI/Selectable.h"

#include <string>
#include <string_view>

namespace Engine::UI
{

class Text;

// A one-line text the player types. A click focuses it (and asks the platform for text input); typed text
// arrives through the event system. The field keeps only printable characters, at most m_CharacterLimit of
// them (0: no limit), and shows them literally: sprite tags a player types are not interpreted. Focus ends
// on Enter, on a press elsewhere, or when the field is disabled; OnEndEdit then reports the text, and after
// it OnSubmit when the edit ended on Enter (the keyboard's done key).
class InputField : public Selectable, public IPointerClickHandler
{
public:
    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;
    Event<const std::string&> OnSubmit;

    Ref<Text> m_TextComponent;
    // Shown while the field is empty and not focused.
    Ref<Graphic> m_Placeholder;
    int m_CharacterLimit = 0;
    float m_CaretBlinkPeriod = 1.0f;

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    bool IsFocused() const { return m_IsFocused; }

    void ActivateInputField();
    void DeactivateInputField();
    // Ends the edit as Enter does: OnEndEdit, then OnSubmit. Nothing happens unless the field has focus.
    void Submit();
    void InsertText(std::string_view utf8);
    void DeleteBackward();

    void HandlePointerClick(const PointerEventData& eventData) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    std::string Sanitize(std::string_view text, std::size_t room) const;
    void Change(std::string text, bool notify);
    void ApplyVisuals();

    std::string m_Text;
    bool m_IsFocused = false;
    float m_CaretTime = 0.0f;
};

} // namespace Engine::UI
