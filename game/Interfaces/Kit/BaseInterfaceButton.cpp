/*
 * Connects a toolkit button's click to the derived class's ButtonClicked for as long as the button
 * is enabled. The subscription held here decides whether a press is handled, while interactability
 * can also be switched alone. Derived handlers call PlayFeedback themselves, which looks their
 * class name up in the catalogue.
 */
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

#include "engine/UI/Button.h"
#include "game/Interfaces/Kit/ButtonCatalogue.h"
#include "game/Tools/AudioManager.h"
#include "game/Tools/VibrationManager.h"

namespace Brelto::Tidewake::Interfaces
{

void BaseInterfaceButton::EnableButton()
{
    Engine::UI::Button* button = m_Button.Get();
    if (button == nullptr)
    {
        return;
    }
    m_ClickSubscription = button->OnClick.Subscribe(
        [this]
        {
            // Name and target flag are read before the handler runs, because the handler may
            // change what they depend on. The event is raised afterwards, so its listeners see the
            // press already handled.
            const std::string className(ClassName());
            const bool target = IsTutorialTarget();
            ButtonClicked();
            if (target)
            {
                OnAnyButtonClicked.Invoke(className);
            }
        },
        this);
    button->SetInteractable(true);
}

void BaseInterfaceButton::DisableButton()
{
    m_ClickSubscription.Reset();
    if (Engine::UI::Button* button = m_Button.Get())
    {
        button->SetInteractable(false);
    }
}

void BaseInterfaceButton::ManageInteractableButton(bool isActive)
{
    if (Engine::UI::Button* button = m_Button.Get())
    {
        button->SetInteractable(isActive);
    }
}

bool BaseInterfaceButton::IsInteractable() const
{
    const Engine::UI::Button* button = m_Button.Get();
    return button != nullptr && button->IsInteractable();
}

void BaseInterfaceButton::OnDestroy()
{
    // The click handler captures this, so the subscription must be dropped before the component
    // goes away.
    DisableButton();
}

void BaseInterfaceButton::PlayFeedback() const
{
    const ButtonCatalogue::Entry* entry = ButtonCatalogue::Find(ClassName());
    if (entry == nullptr)
    {
        return;
    }
    // Sound and haptic are independent: a row with a Null sound and a Medium haptic still
    // vibrates.
    if (entry->m_Sound != Data::AudioID::Null)
    {
        if (auto* audio = Tools::AudioManager::Instance())
        {
            audio->PlayAudio(entry->m_Sound);
        }
    }
    switch (entry->m_Haptic)
    {
    case ButtonCatalogue::Haptic::Light:
        Tools::VibrationManager::LightImpact();
        break;
    case ButtonCatalogue::Haptic::Medium:
        Tools::VibrationManager::MediumImpact();
        break;
    case ButtonCatalogue::Haptic::Heavy:
        Tools::VibrationManager::HeavyImpact();
        break;
    case ButtonCatalogue::Haptic::None:
        break;
    }
}

} // namespace Brelto::Tidewake::Interfaces
