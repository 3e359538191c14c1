#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Interfaces/Voyage/Element.h"

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class Image;
class Text;
} // namespace Engine::UI
namespace Brelto::Tidewake::Elements
{
class AcastillageElementScriptableObject;
}

namespace Brelto::Tidewake::Interfaces
{

class FrontSailElementButton;

// One of the three front-sail slots: the player picks a slot's sail, then trims it with the shared dial
// and slider of the front-sail panel. Only the chosen sail follows the dial and the slider.
class FrontSailElement : public Element
{
public:
    static inline Engine::Event<FrontSailElement*> OnFrontSailActived;
    static inline Engine::Event<> OnFrontSailDestroyed;
    static inline Engine::Event<float> OnFrontSailAngleChanged;
    static inline Engine::Event<float> OnFrontSailSliderChanged;
    // (sender, active, knots)
    static inline Engine::Event<FrontSailElement*, bool, float> OnSendValues;

    Engine::Ref<Engine::GameObject> m_Active;
    Engine::Ref<Engine::GameObject> m_NoActive;
    Engine::Ref<Engine::UI::Image> m_Image;
    Engine::Ref<Engine::UI::Text> m_Rank;
    Engine::Ref<FrontSailElementButton> m_FrontSailElementButton;

    void Initialize(const Elements::AcastillageElementScriptableObject* element, float knotSpeed, float wear,
                    float weatherKnotResistanceMax, float weatherKnotOptimal, double maintenanceValue,
                    int id);

    void Finish() override;
    void SaveCondition() override;
    void ChangeResistance() override;
    void SendValues() override;
    void ElementDestroyed() override;
    void ResetElement() override;

    void UpdateAngle(float angle, bool force);
    // The slider's value, taken only while this sail is the chosen one.
    void UpdateSliderValue(float value);
    void FrontSailElementButton_OnButtonClicked(FrontSailElementButton* button);
    void Subscribe();
    void Unsubscribe();

    bool IsSelected() const { return m_IsSelected; }
    float CurrentAngle() const { return m_CurrentAngle; }
    float SliderRatio() const { return m_SliderRatio; }
    float WeatherKnotOptimal() const { return m_WeatherKnotOptimal; }
    float SentKnots() const { return m_SentKnots; }
    // How well the sail draws at its angle (SailFeedback::DrawShare).
    float DrawShare() const;
    const Elements::AcastillageElementScriptableObject* Sail() const
    {
        return m_AcastillageElementScriptableObject;
    }

private:
    bool m_IsSelected = false;
    float m_CurrentAngle = 0.0f;
    float m_SliderRatio = 0.0f;
    float m_WeatherKnotOptimal = 0.0f;
    float m_SentKnots = 0.0f;
    const Elements::AcastillageElementScriptableObject* m_AcastillageElementScriptableObject = nullptr;
    Engine::Subscription m_ButtonSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
