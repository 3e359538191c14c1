/*
 * Links a toggle to a filter control that starts ticked. A change of the toggle goes through
 * ToggleOnValueChanged, which gives sound and vibration, then through the virtual ManageVisual,
 * where a subclass can add its own work.
 */
#include "game/Interfaces/Shops/BaseBoatShopCheckBoxElement.h"

#include "engine/UI/Toggle.h"
#include "game/Tools/AudioManager.h"
#include "game/Tools/VibrationManager.h"

namespace Brelto::Tidewake::Interfaces
{

void BaseBoatShopCheckBoxElement::Initialization()
{
    // Runs the virtual ManageVisual before subscribing, so an override already gets the ticked
    // state here.
    ManageVisual(true);
    if (Engine::UI::Toggle* toggle = m_Toggle.Get())
    {
        m_ToggleSubscription =
            toggle->OnValueChanged.Subscribe([this](bool active) { ToggleOnValueChanged(active); }, this);
    }
}

void BaseBoatShopCheckBoxElement::Stop()
{
    m_ToggleSubscription.Reset();
}

void BaseBoatShopCheckBoxElement::ResetValue()
{
    // While the flag is down, a ToggleOnValueChanged reached from ManageVisual makes no sound or
    // vibration.
    m_CanMakeEffect = false;
    ManageVisual(true);
    m_CanMakeEffect = true;
}

void BaseBoatShopCheckBoxElement::ToggleOnValueChanged(bool active)
{
    if (m_CanMakeEffect)
    {
        if (auto* audio = Tools::AudioManager::Instance())
        {
            audio->PlayAudio(Data::AudioID::ClickLow);
        }
        Tools::VibrationManager::MediumImpact();
    }
    // Runs whatever the flag says: the flag mutes the feedback, not the change.
    ManageVisual(active);
}

void BaseBoatShopCheckBoxElement::ManageVisual(bool active)
{
    SetToggle(active);
}

void BaseBoatShopCheckBoxElement::SetToggle(bool active)
{
    if (Engine::UI::Toggle* toggle = m_Toggle.Get())
    {
        // Set without notifying, or the toggle would call back into ToggleOnValueChanged.
        toggle->SetIsOnWithoutNotify(active);
    }
}

} // namespace Brelto::Tidewake::Interfaces
