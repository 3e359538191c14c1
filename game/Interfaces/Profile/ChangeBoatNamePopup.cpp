/*
 * Runs the editing of the selected boat's name from opening to saving. Show loads the name,
 * subscribes to the field and the confirm button, and runs the change handler once; each edit then
 * refreshes m_IsNameCorrect, the button's look and the length display. Enter and the button both
 * lead to the confirm handler, which saves, raises OnBoatNameChanged and closes the popup. Hide
 * drops the subscriptions that Show made.
 */
#include "game/Interfaces/Profile/ChangeBoatNamePopup.h"

#include "engine/Services/Localization.h"
#include "engine/UI/Button.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Text.h"
#include "engine/UI/Utf8.h"
#include "game/Boats/BoatScriptableObject.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Kit/Style.h"
#include "game/Interfaces/Profile/ValidateBoatNameButton.h"
#include "game/Interfaces/Profile/ValidateBoatNameVisual.h"

namespace Brelto::Tidewake::Interfaces
{

// Strips spaces only, and keeps those inside the name: "  Sea Fox " has first 2 and last 8, so 7
// characters are kept. A blank name has to leave early, as there is no position to subtract.
std::string ChangeBoatNamePopup::Trimmed(std::string_view name)
{
    const auto first = name.find_first_not_of(' ');
    if (first == std::string_view::npos)
    {
        return {};
    }
    const auto last = name.find_last_not_of(' ');
    return std::string(name.substr(first, last - first + 1));
}

bool ChangeBoatNamePopup::IsNameCorrect(std::string_view name, std::string_view currentName)
{
    // The trimmed name is compared, so adding spaces around the current name is no change. Length
    // counts code points, not bytes: 24 letters "é" pass although they take 48 bytes in UTF-8.
    const std::string kept = Trimmed(name);
    return !kept.empty() && kept != currentName &&
           Engine::UI::Utf8::CountCodePoints(kept) <= static_cast<std::size_t>(MAX_NAME_LENGTH);
}

std::string ChangeBoatNamePopup::CurrentBoatName()
{
    const auto* boats = Data::SavedBoats();
    if (boats == nullptr)
    {
        return {};
    }
    std::string name = boats->GetBoatName();
    const auto* library = Game::LibraryManager::Instance();
    const Boats::BoatScriptableObject* boat =
        library != nullptr && boats->BoatID() >= 0 ? library->GetBoat(boats->BoatID()) : nullptr;
    // A saved name wins; the catalogue name stands in only when that is empty and the boat was
    // found.
    if (name.empty() && boat != nullptr)
    {
        name = Engine::Localization::Instance().GetString(boat->_LocalizationKeyName());
    }
    return name;
}

void ChangeBoatNamePopup::Show()
{
    // A second Show while open would put the old name back over the text being typed.
    if (IsActive())
    {
        return;
    }
    BaseInterfacePopup::Show();
    // Read before the change handler runs, because each check compares the typed text with it.
    m_CurrentName = CurrentBoatName();
    m_ValidateSubscription = ValidateBoatNameButton::OnButtonClicked.Subscribe(
        [this] { ValidateBoatNameButton_OnButtonClicked(); }, this);
    if (Engine::UI::InputField* field = m_BoatNameInputField.Get())
    {
        field->m_CharacterLimit = FIELD_CHARACTER_LIMIT;
        field->SetTextWithoutNotify(m_CurrentName);
        m_ValueChangedSubscription = field->OnValueChanged.Subscribe(
            [this](const std::string& text) { BoatNameInputField_OnValueChanged(text); }, this);
        m_SubmitSubscription =
            field->OnSubmit.Subscribe([this](const std::string&) { BoatNameInputField_OnSubmit(); }, this);
        field->ActivateInputField();
    }
    // The field was filled without notice, so the handler is run by hand. The text equals the
    // current name, so the confirm button starts out disabled.
    BoatNameInputField_OnValueChanged(m_CurrentName);
}

void ChangeBoatNamePopup::Hide()
{
    if (!IsActive())
    {
        return;
    }
    BaseInterfacePopup::Hide();
    if (Engine::UI::InputField* field = m_BoatNameInputField.Get())
    {
        field->DeactivateInputField();
    }
    m_ValidateSubscription.Reset();
    m_ValueChangedSubscription.Reset();
    m_SubmitSubscription.Reset();
}

void ChangeBoatNamePopup::BoatNameInputField_OnValueChanged(const std::string& text)
{
    m_IsNameCorrect = IsNameCorrect(text, m_CurrentName);
    if (ValidateBoatNameVisual* visual = m_ValidateBoatNameVisual.Get())
    {
        visual->ManageVisual(m_IsNameCorrect);
    }
    // Counts what would be kept: 20 letters followed by 6 spaces show as "20 / 24".
    const std::size_t count = Engine::UI::Utf8::CountCodePoints(Trimmed(text));
    // Only excess length turns the texts to the warning colour; a blank or unchanged name disables
    // the button but leaves them soft.
    const bool tooLong = count > static_cast<std::size_t>(MAX_NAME_LENGTH);
    if (Engine::UI::Text* length = m_LengthText.Get())
    {
        length->m_Text = std::to_string(count) + " / " + std::to_string(MAX_NAME_LENGTH);
        length->m_Color = tooLong ? Style::WARNING : Style::INK_SOFT;
    }
    if (Engine::UI::Text* rule = m_RuleText.Get())
    {
        rule->m_Color = tooLong ? Style::WARNING : Style::INK_SOFT;
    }
}

void ChangeBoatNamePopup::BoatNameInputField_OnSubmit()
{
    // Enter is a press of the confirm button, with its sound and haptic, when the name may be kept.
    Engine::UI::Button* button =
        m_ValidateBoatNameButton.Get() != nullptr ? m_ValidateBoatNameButton.Get()->m_Button.Get() : nullptr;
    if (m_IsNameCorrect && button != nullptr)
    {
        button->Press();
    }
}

void ChangeBoatNamePopup::ValidateBoatNameButton_OnButtonClicked()
{
    Engine::UI::InputField* field = m_BoatNameInputField.Get();
    auto* boats = Data::SavedBoats();
    // A locked boat or missing save data ends here with nothing saved and the popup still open.
    if (!m_IsNameCorrect || field == nullptr || boats == nullptr || !boats->IsBoatUnlocked(boats->BoatID()))
    {
        return;
    }
    const std::string name = Trimmed(field->GetText());
    boats->UpdateBoatName(boats->BoatID(), name);
    // Updated before the event is raised, so another press finds the name already kept and saves
    // nothing until the next valid edit.
    m_CurrentName = name;
    m_IsNameCorrect = false;
    OnBoatNameChanged.Invoke(name);
    // CloseCurrentPopup takes no target, so the type is checked after the subscribers have run,
    // lest it close another popup that one of them opened.
    if (auto* interfaces = InterfaceManager::Instance();
        interfaces != nullptr && interfaces->CurrentPopupType() == Data::PopupType::ChangeBoatName)
    {
        interfaces->CloseCurrentPopup();
    }
}

} // namespace Brelto::Tidewake::Interfaces
