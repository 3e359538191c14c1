/*
 * Turns dial angle, slider step and wind into the sail's knots and wear. A touch goes through
 * UpdateAngle and ManageSailAngle, an accepted slider move through OnSliderValueChanged; both
 * reach ChangeResistance, which sets the wear rate and then has SendValues announce the knots.
 * They share m_CurrentAngle and m_SliderRatio, so either one recalculates with the other's last
 * setting. Initialize stores the sail's values before its reset, because the reset already
 * calculates with them.
 */
#include "game/Interfaces/Voyage/MainSailElement.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Mathf.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "game/Elements/ElementManager.h"
#include "game/Interfaces/Voyage/SailFeedback.h"
#include "game/Tutorial/TutorialManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace Brelto::Tidewake::Interfaces
{

// Folds the dial's half turn into a label that peaks in the middle: -90 gives 180, -45 gives 135,
// -120 gives 150, and both ends, 0 and -180, give 90.
int MainSailElement::ShownAngle(int angle)
{
    return angle < -90 ? angle + 270 : std::abs(angle) + 90;
}

// With y up, the lower half of the dial gives negative angles: an offset of (50, -50) is -45 and
// (0, -50) is -90. A rejected touch leaves the caller's angle untouched.
bool MainSailElement::AngleOf(glm::vec2 fromCentre, int& angle)
{
    const int a = Engine::Mathf::RoundToIntHalfEven(std::atan2(fromCentre.y, fromCentre.x) * 57.29578f);
    if (a < -180 || a > 0)
    {
        return false;
    }
    angle = a;
    return true;
}

float MainSailElement::WindWearRatio(float power, float resistanceMax)
{
    // A sail without a resistance maximum (an empty slot, or content that leaves it out) wears at its
    // base rate instead of dividing by zero. No wind (the day's jitter can take it below 0) wears nothing and
    // never mends a sail.
    return resistanceMax > 0.0f ? std::max(power, 0.0f) / resistanceMax : 1.0f;
}

void MainSailElement::Initialize(const Elements::ElementScriptableObject* element, float knotSpeed,
                                 float wear, float weatherKnotResistanceMax, float weatherKnotOptimal,
                                 double maintenanceValue, int id)
{
    m_HasElement = element != nullptr;
    m_WeatherKnotOptimal = weatherKnotOptimal;
    Store(knotSpeed, wear, weatherKnotResistanceMax, 0.0f, maintenanceValue, id);
    ResetElement();
}

void MainSailElement::ResetElement()
{
    Element::ResetElement();
    m_CurrentAngle = m_lastAngle = START_ANGLE;
    ManageSailAngle();
    m_PreviousValue = 0;
    if (auto* slider = m_Slider.Get())
    {
        slider->SetInteractable(!m_Lock);
        if (slider->Value() != 0.0f)
        {
            // The value is set silently and the handler called by hand, so the ratio and the
            // listeners follow the slider whether or not anything is subscribed to it.
            slider->SetValueWithoutNotify(0.0f);
            OnSliderValueChanged(0.0f);
        }
    }
}

void MainSailElement::UpdateAngle(glm::vec2 fromCentre)
{
    int angle = m_CurrentAngle;
    if (AngleOf(fromCentre, angle) && angle != m_CurrentAngle)
    {
        m_CurrentAngle = angle;
        // One tick per 10 degrees from the last mark: from -90, a drag to -97 is silent, and one
        // to -100 ticks and becomes the new mark.
        if (std::abs(m_CurrentAngle - m_lastAngle) >= 10)
        {
            SailFeedback::PlayTick();
            m_lastAngle = m_CurrentAngle;
        }
    }
    ManageSailAngle();
}

void MainSailElement::ManageSailAngle()
{
    OnMainSailAngleChanged.Invoke(static_cast<float>(m_CurrentAngle));
    if (auto* center = m_Center.Get())
    {
        center->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(m_CurrentAngle)});
    }
    if (auto* label = m_AngleValue.Get())
    {
        label->m_Text = std::to_string(ShownAngle(m_CurrentAngle)) + "°";
    }
    ChangeResistance();
}

void MainSailElement::OnSliderValueChanged(float value)
{
    const int step = Engine::Mathf::RoundToIntHalfEven(value);
    const auto allowed = std::find(SLIDER_ALLOWED_VALUES.begin(), SLIDER_ALLOWED_VALUES.end(), step);
    if (allowed == SLIDER_ALLOWED_VALUES.end())
    {
        if (auto* slider = m_Slider.Get())
        {
            // A step between the stops, such as 1 or 2, puts the slider back; doing so without
            // notice keeps this handler from being entered again.
            slider->SetValueWithoutNotify(static_cast<float>(m_PreviousValue));
        }
        return;
    }
    SailFeedback::PlayTick();
    m_PreviousValue = step;
    // The two tables are matched by index: 4.2 rounds to step 4, the third stop, and so gives
    // 0.65.
    m_SliderRatio = TARGET_RATIOS[static_cast<std::size_t>(allowed - SLIDER_ALLOWED_VALUES.begin())];
    if (step == SLIDER_ALLOWED_VALUES.back())
    {
        if (auto* tutorial = Tutorial::TutorialManager::Instance())
        {
            tutorial->FireTrigger(MAIN_SAIL_FULL_TRIGGER);
        }
    }
    ManageVisual(step > 0);
    ChangeResistance();
    if (m_SliderRatio == 1.0f)
    {
        OnSliderTrigger.Invoke();
    }
    OnMainSailSliderChanged.Invoke(m_SliderRatio);
}

void MainSailElement::ChangeResistance()
{
    const float power = CurrentWindPower();
    const float wear = SailFeedback::SailWearRatio(static_cast<float>(m_CurrentAngle), m_WeatherIndex);
    // With a base wear of 2, wind 15 against a maximum of 30, an angle ratio of 1 and half sail,
    // the rate is 2 x 0.5 x 1 x 0.5 = 0.5. With no sail out the rate is 0.
    m_WearDecrease =
        ((m_InitialWearDecrease * static_cast<double>(WindWearRatio(power, m_WeatherKnotResistanceMax))) *
         static_cast<double>(wear)) *
        static_cast<double>(m_SliderRatio);
    ChangeWearEffect();
    SendValues();
}

float MainSailElement::DrawShare() const
{
    return SailFeedback::DrawShare(static_cast<float>(m_CurrentAngle), m_WeatherIndex);
}

void MainSailElement::SendValues()
{
    const float power = CurrentWindPower();
    const float speed = SailFeedback::KnotSpeedRatio(static_cast<float>(m_CurrentAngle), m_WeatherIndex);
    // Wind above the optimum adds no speed, and a sail without an optimum makes none.
    const float force =
        m_WeatherKnotOptimal <= 0.0f ? 0.0f : Engine::Mathf::Clamp01(power / m_WeatherKnotOptimal);
    // For example 0.65 of the sail, a speed ratio of 0.8, half the optimal wind and 10 knots give
    // 0.65 x 0.8 x 0.5 x 10 = 2.6, before the performance ratio.
    m_SentKnots = m_IsActive ? m_SliderRatio * (speed * (force * m_KnotSpeed)) * PerformanceRatio() : 0.0f;
    OnSendValues.Invoke(m_IsActive, m_SentKnots);
    if (m_SliderRatio == 1.0f)
    {
        auto* tutorial = Tutorial::TutorialManager::Instance();
        if (tutorial != nullptr && tutorial->ListenedTrigger() == MAIN_SAIL_TRIMMED_TRIGGER &&
            DrawShare() >= WELL_TRIMMED_SHARE)
        {
            tutorial->FireTrigger(MAIN_SAIL_TRIMMED_TRIGGER);
        }
    }
}

void MainSailElement::ElementDestroyed()
{
    Element::ElementDestroyed();
    if (auto* slider = m_Slider.Get())
    {
        slider->SetInteractable(false);
        slider->SetValueWithoutNotify(0.0f);
    }
    OnSliderValueChanged(0.0f);
    m_SliderRatio = 0.0f;
    OnMainSailSliderChanged.Invoke(0.0f);
}

void MainSailElement::Finish()
{
    SaveCondition();
}

void MainSailElement::SaveCondition()
{
    // An empty slot has no sail whose maintenance could be written back.
    if (m_HasElement)
    {
        Elements::ElementManager::UpdateMaintenanceElement(Data::SectionType::Acastillage, m_Id,
                                                           static_cast<float>(m_MaintenanceValue));
    }
}

} // namespace Brelto::Tidewake::Interfaces
