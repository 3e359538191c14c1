#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Interfaces/Voyage/Element.h"

#include <array>
#include <glm/vec2.hpp>

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class Slider;
class Text;
} // namespace Engine::UI
namespace Brelto::Tidewake::Elements
{
class ElementScriptableObject;
}

namespace Brelto::Tidewake::Interfaces
{

// The main sail's control: a dial turns the sail (degrees, -180 to 0, -90 along the centre line) and a
// slider in whole steps sets how much sail is out. It turns angle, setting and wind into knots and wear.
class MainSailElement : public Element
{
public:
    static constexpr int START_ANGLE = -90;
    static constexpr std::array<float, 5> TARGET_RATIOS{0.0f, 0.5f, 0.65f, 0.8f, 1.0f};
    static constexpr std::array<int, 5> SLIDER_ALLOWED_VALUES{0, 3, 4, 5, 6};
    // The tutorial trigger fired when the sail is let out to full.
    static constexpr const char* MAIN_SAIL_FULL_TRIGGER = "MainSailFull";
    // The tutorial trigger fired when the sail is out to full and draws at least WELL_TRIMMED_SHARE.
    static constexpr const char* MAIN_SAIL_TRIMMED_TRIGGER = "MainSailTrimmed";
    static constexpr float WELL_TRIMMED_SHARE = 0.85f;

    static inline Engine::Event<float> OnMainSailAngleChanged;
    static inline Engine::Event<float> OnMainSailSliderChanged;
    // (active, knots)
    static inline Engine::Event<bool, float> OnSendValues;
    // The sail was set full: the tutorial's cue.
    static inline Engine::Event<> OnSliderTrigger;

    Engine::Ref<Engine::GameObject> m_Center;
    Engine::Ref<Engine::UI::Slider> m_Slider;
    Engine::Ref<Engine::UI::Text> m_AngleValue;

    void Initialize(const Elements::ElementScriptableObject* element, float knotSpeed, float wear,
                    float weatherKnotResistanceMax, float weatherKnotOptimal, double maintenanceValue,
                    int id);

    void Finish() override;
    void SaveCondition() override;
    void ChangeResistance() override;
    void SendValues() override;
    void ElementDestroyed() override;
    void ResetElement() override;

    // A touch on the dial, as its offset from the dial's centre in canvas units (y up). Touches above the
    // centre's line leave the angle as it was, but it is applied again.
    void UpdateAngle(glm::vec2 fromCentre);
    void OnSliderValueChanged(float value);

    int CurrentAngle() const { return m_CurrentAngle; }
    float SliderRatio() const { return m_SliderRatio; }
    int PreviousValue() const { return m_PreviousValue; }
    float WeatherKnotOptimal() const { return m_WeatherKnotOptimal; }
    bool HasElement() const { return m_HasElement; }
    // How well the sail draws at its angle: its speed ratio against the best any angle gives at this wind
    // (1 at the best angle). A wind that no angle draws on counts as drawn in full.
    float DrawShare() const;
    // The knots last announced.
    float SentKnots() const { return m_SentKnots; }

    // The dial label of an angle: 180 along the centre line, 90 across.
    static int ShownAngle(int angle);
    // The angle of a touch offset, nearest whole degree; nothing for a touch above the centre's line.
    static bool AngleOf(glm::vec2 fromCentre, int& angle);
    // The wind-power ratio of the wear rate: against the resistance maximum, 1 without one.
    static float WindWearRatio(float power, float resistanceMax);

private:
    void ManageSailAngle();

    int m_CurrentAngle = START_ANGLE;
    int m_lastAngle = START_ANGLE;
    int m_PreviousValue = 0;
    float m_SliderRatio = 0.0f;
    float m_WeatherKnotOptimal = 0.0f;
    float m_SentKnots = 0.0f;
    bool m_HasElement = false;
};

} // namespace Brelto::Tidewake::Interfaces
