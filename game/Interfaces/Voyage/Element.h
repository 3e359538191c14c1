#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine::UI
{
class Text;
}
namespace Brelto::Tidewake::Elements
{
class ElementScriptableObject;
}

namespace Brelto::Tidewake::Interfaces
{

class GaugeWearInGameVisual;

// Base of every control of a boat element at sea (sails, engines and their systems, structure,
// accessories). An element in use wears: its condition falls from 1 (as new) towards 0 (destroyed) at a rate
// set by its wear life, the wind or current it meets and how hard it is worked.
class Element : public Engine::Component
{
public:
    // Seconds in 365 days: a wear life is counted in in-game years.
    static constexpr float TIME_YEAR_SECOND = 31536000.0f;

    Engine::Ref<GaugeWearInGameVisual> m_GaugeWearInGameVisual;
    // The element's name, where the layout shows one.
    Engine::Ref<Engine::UI::Text> m_Name;

    virtual void Initialization();
    virtual void Stop() {}
    virtual void Finish() {}
    // Writes the condition to the boat's record (Finish does too, and lets go of the control's buttons).
    virtual void SaveCondition() {}
    virtual void ChangeResistance() {}
    virtual void SendValues() {}
    virtual void ElementDestroyed();
    virtual void ManageVisual(bool isActive);
    virtual void ResetElement();

    // What a part in condition `condition` still gives of its speed: all of it as new, falling in a straight
    // line to half just above 0, and nothing once destroyed. A straight line, so that the gauge the player
    // sees reads as the speed lost and every repair pays back at once; never below half, so that a worn boat
    // still sails home.
    static float ConditionEffect(double condition);
    float PerformanceRatio() const { return ConditionEffect(m_MaintenanceValue); }

    // One frame of wear while in use; the speed it gives is sent again at every whole per cent lost.
    void ManualUpdate();
    // A time section of the day begins.
    void ManageResistance(int index);
    void ChangeWearEffect();
    void ComputeInitialWearDecrease();

    bool IsActive() const { return m_IsActive; }
    bool IsLocked() const { return m_Lock; }
    float KnotSpeed() const { return m_KnotSpeed; }
    float Wear() const { return m_Wear; }
    double WearDecrease() const { return m_WearDecrease; }
    double InitialWearDecrease() const { return m_InitialWearDecrease; }
    double MaintenanceValue() const { return m_MaintenanceValue; }
    int Id() const { return m_Id; }
    int WeatherIndex() const { return m_WeatherIndex; }
    int WearEffectIndex() const { return m_WearEffectIndex; }

    // Adds to the wear life (never below 0) and recomputes both wear rates: a system element's or a
    // structure element's effect on another element.
    void AddWear(float wearAdded);
    // Stopped and out of service for the rest of the voyage, without an announcement (an empty tank).
    void OutOfService()
    {
        m_Lock = true;
        ManageVisual(false);
    }
    // The maintenance value for a test or a tool that sets up a worn boat.
    void SetMaintenanceValue(double value) { m_MaintenanceValue = value; }

protected:
    // The values every element is initialized with.
    void Store(float knotSpeed, float wear, float weatherKnotResistanceMax, float currentKnotResistanceMax,
               double maintenanceValue, int id);
    // Wind power of the current time section.
    float CurrentWindPower() const;
    // Current power of the current time section.
    float CurrentSeaCurrentPower() const;
    // Wind or current against the element's resistances: the rule of the structure and the accessories.
    float ResistanceRatio() const;
    void ShowGauge();
    void ShowName(const Elements::ElementScriptableObject* element);

    bool m_IsActive = false;
    bool m_Lock = true;
    float m_KnotSpeed = 0.0f;
    float m_Wear = 0.0f;
    double m_WearDecrease = 0.0;
    double m_InitialWearDecrease = 0.0;
    float m_WeatherKnotResistanceMax = 0.0f;
    float m_CurrentKnotResistanceMax = 0.0f;
    double m_MaintenanceValue = 0.0;
    int m_Id = 0;
    int m_WeatherIndex = 0;
    int m_WearEffectIndex = -1;
    int m_SentConditionPercent = -1;
};

} // namespace Brelto::Tidewake::Interfaces
