/*
 * Turns a sail's angle, its slider ratio and the wind into knots and wear. The panel feeds it
 * through UpdateAngle and UpdateSliderValue; both lead to ChangeResistance, which computes the
 * wear and then calls SendValues to announce the knots. Selection decides who reacts: the sails
 * share one static button event, and a press selects the sail that owns the button and deselects
 * the others. Subscribe and Unsubscribe frame the time in which presses are heard.
 */
#include "game/Interfaces/Voyage/FrontSailElement.h"

#include "engine/Core/GameObject.h"
#include "engine/Math/Mathf.h"
#include "engine/Services/Localization.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Elements/AcastillageElementScriptableObject.h"
#include "game/Elements/ElementManager.h"
#include "game/Interfaces/Kit/SpriteNames.h"
#include "game/Interfaces/Voyage/FrontSailElementButton.h"
#include "game/Interfaces/Voyage/MainSailElement.h"
#include "game/Interfaces/Voyage/SailFeedback.h"
#include "game/Tools/RomanConverter.h"

namespace Brelto::Tidewake::Interfaces
{

void FrontSailElement::Initialize(const Elements::AcastillageElementScriptableObject* element,
                                  float knotSpeed, float wear, float weatherKnotResistanceMax,
                                  float weatherKnotOptimal, double maintenanceValue, int id)
{
    m_AcastillageElementScriptableObject = element;
    m_WeatherKnotOptimal = weatherKnotOptimal;
    Store(knotSpeed, wear, weatherKnotResistanceMax, 0.0f, maintenanceValue, id);
    if (auto* active = m_Active.Get())
    {
        active->SetActive(element != nullptr);
    }
    if (auto* empty = m_NoActive.Get())
    {
        empty->SetActive(element == nullptr);
    }
    if (auto* image = m_Image.Get(); image != nullptr && element != nullptr)
    {
        image->m_Sprite = SpriteNames::Of(element->m_ElementGlobalData.m_Visual);
    }
    ShowName(element);
    // Comes after the catalogue and the stored values are set, since the reset reads the catalogue
    // for the rank.
    ResetElement();
}

void FrontSailElement::ResetElement()
{
    Element::ResetElement();
    m_IsSelected = false;
    m_CurrentAngle = 0.0f;
    m_SliderRatio = 0.0f;
    if (auto* rank = m_Rank.Get(); rank != nullptr && m_AcastillageElementScriptableObject != nullptr)
    {
        rank->m_Text = Tools::RomanConverter::IntToRoman(
            m_AcastillageElementScriptableObject->m_ElementImprovementData.m_Rank);
    }
    if (auto* button = m_FrontSailElementButton.Get())
    {
        // A locked sail cannot be pressed in the list.
        button->ManageInteractableButton(!m_Lock);
    }
}

void FrontSailElement::Subscribe()
{
    m_ButtonSubscription = FrontSailElementButton::OnButtonClicked.Subscribe(
        [this](FrontSailElementButton* button) { FrontSailElementButton_OnButtonClicked(button); }, this);
}

void FrontSailElement::Unsubscribe()
{
    m_ButtonSubscription.Reset();
}

void FrontSailElement::FrontSailElementButton_OnButtonClicked(FrontSailElementButton* button)
{
    // Another sail's button was pressed, so this one lets go. This is tested before the lock, so a
    // locked sail is deselected too.
    if (button != m_FrontSailElementButton.Get())
    {
        m_IsSelected = false;
        ManageVisual(false);
        return;
    }
    if (m_Lock)
    {
        return;
    }
    // Set before the event, because the panel answers it at once with UpdateSliderValue, which
    // returns early for a sail that is not selected.
    m_IsSelected = true;
    OnFrontSailActived.Invoke(this);
}

void FrontSailElement::UpdateAngle(float angle, bool force)
{
    // Stored even when the sail is not selected, so that a sail chosen later already works with
    // the dial's angle.
    m_CurrentAngle = angle;
    if (m_IsSelected || force)
    {
        OnFrontSailAngleChanged.Invoke(angle);
        ChangeResistance();
    }
}

void FrontSailElement::UpdateSliderValue(float value)
{
    if (!m_IsSelected)
    {
        return;
    }
    m_SliderRatio = value;
    ManageVisual(value > 0.0f);
    OnFrontSailSliderChanged.Invoke(value);
    ChangeResistance();
}

void FrontSailElement::ChangeResistance()
{
    const float power = CurrentWindPower();
    const float wear = SailFeedback::SailWearRatio(m_CurrentAngle, m_WeatherIndex);
    // A plain product, so a furled sail (ratio 0) does not wear. With an initial decrease of 2, a
    // wind ratio of 0.5, an angle ratio of 1 and the slider at 0.6, the result is 0.6.
    m_WearDecrease =
        ((m_InitialWearDecrease *
          static_cast<double>(MainSailElement::WindWearRatio(power, m_WeatherKnotResistanceMax))) *
         static_cast<double>(wear)) *
        static_cast<double>(m_SliderRatio);
    ChangeWearEffect();
    SendValues();
}

float FrontSailElement::DrawShare() const
{
    return SailFeedback::DrawShare(m_CurrentAngle, m_WeatherIndex);
}

void FrontSailElement::SendValues()
{
    const float power = CurrentWindPower();
    const float speed = SailFeedback::KnotSpeedRatio(m_CurrentAngle, m_WeatherIndex);
    // Wind above the optimum adds nothing, as the ratio stops at 1; an optimum of 0 or less gives
    // no force and avoids the division.
    const float force =
        m_WeatherKnotOptimal <= 0.0f ? 0.0f : Engine::Mathf::Clamp01(power / m_WeatherKnotOptimal);
    // Example: half the optimal wind, an angle ratio of 1, a knot speed of 8, the slider at 0.5
    // and full performance give 0.5 * (1 * (0.5 * 8)) * 1 = 2 knots. An inactive sail sends 0.
    m_SentKnots = m_IsActive ? m_SliderRatio * (speed * (force * m_KnotSpeed)) * PerformanceRatio() : 0.0f;
    OnSendValues.Invoke(this, m_IsActive, m_SentKnots);
}

void FrontSailElement::ElementDestroyed()
{
    Element::ElementDestroyed();
    // Cleared before the events below, so that what their listeners trigger is computed with the
    // sail furled.
    m_SliderRatio = 0.0f;
    if (auto* button = m_FrontSailElementButton.Get())
    {
        button->ManageInteractableButton(false);
    }
    // The panel answers by disabling its slider and moving it to 0.
    OnFrontSailDestroyed.Invoke();
    OnFrontSailSliderChanged.Invoke(0.0f);
}

void FrontSailElement::Finish()
{
    m_ButtonSubscription.Reset();
    // Saves here as well as through the panel's SaveConditions, so a finished voyage keeps the
    // sail's condition.
    SaveCondition();
}

void FrontSailElement::SaveCondition()
{
    // An empty slot has no element whose maintenance could be updated.
    if (m_AcastillageElementScriptableObject != nullptr)
    {
        Elements::ElementManager::UpdateMaintenanceElement(Data::SectionType::Acastillage, m_Id,
                                                           static_cast<float>(m_MaintenanceValue));
    }
}

} // namespace Brelto::Tidewake::Interfaces
