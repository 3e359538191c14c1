#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Interfaces/Kit/BaseInterfacePopup.h"

#include <string>
#include <string_view>

namespace Engine::UI
{
class InputField;
class Text;
} // namespace Engine::UI

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;
class ValidateBoatNameButton;
class ValidateBoatNameVisual;

// The selected boat's name to edit. The field opens on the boat's name, with the focus (the phone's
// keyboard comes up); the confirm button works only while the typed name differs from it, is not blank and
// is at most MAX_NAME_LENGTH characters long, and Enter presses it then. Confirming saves the name at once,
// tells the hangar and closes the popup.
class ChangeBoatNamePopup : public BaseInterfacePopup
{
public:
    static constexpr int MAX_NAME_LENGTH = 24;
    // The field takes a few characters more, so that a name too long shows as such instead of being cut.
    static constexpr int FIELD_CHARACTER_LIMIT = 32;

    // Raised with the new name once it is saved.
    static inline Engine::Event<const std::string&> OnBoatNameChanged;

    Engine::Ref<Engine::UI::InputField> m_BoatNameInputField;
    Engine::Ref<ValidateBoatNameButton> m_ValidateBoatNameButton;
    Engine::Ref<ValidateBoatNameVisual> m_ValidateBoatNameVisual;
    // "12 / 24", in coral once the name is too long.
    Engine::Ref<Engine::UI::Text> m_LengthText;
    // "Up to 24 characters", in coral too once the name is too long.
    Engine::Ref<Engine::UI::Text> m_RuleText;

    // Lays the screen out with the kit (in ChangeBoatNamePopupLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);
    // The name as it will be kept: without the spaces around it.
    static std::string Trimmed(std::string_view name);
    // Whether `name` may replace `currentName`.
    static bool IsNameCorrect(std::string_view name, std::string_view currentName);
    // The selected boat's name as the hangar shows it (its catalogue name until the player names it).
    static std::string CurrentBoatName();

    void Show() override;
    void Hide() override;

    bool IsNameCorrect() const { return m_IsNameCorrect; }

private:
    void BoatNameInputField_OnValueChanged(const std::string& text);
    void BoatNameInputField_OnSubmit();
    void ValidateBoatNameButton_OnButtonClicked();

    std::string m_CurrentName;
    bool m_IsNameCorrect = false;
    Engine::Subscription m_ValidateSubscription;
    Engine::Subscription m_ValueChangedSubscription;
    Engine::Subscription m_SubmitSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
