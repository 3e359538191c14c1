#pragma once

namespace Brelto::Tidewake::Boats
{

class BoatScriptableObject;

// What the boat shop compares boats by, read from a catalogue boat's content as it is delivered (the parts
// a new boat comes with, all as new): its best sail's and best engine's speed, its fuel, and its comfort.
class BoatFigures
{
public:
    // Knots of the fastest sail and of the fastest engine delivered; 0 without one.
    float m_SailKnots = 0.0f;
    float m_EngineKnots = 0.0f;
    // That engine's use in litres an hour, and the hours a full tank of `tankLitres` gives it.
    float m_EngineLitresPerHour = 0.0f;
    float m_TankLitres = 0.0f;
    float m_EngineHours = 0.0f;
    // Comfort as delivered, and with every part of the boat's lists owned (the hangar's comfort gauge).
    float m_Comfort = 0.0f;
    float m_ComfortMax = 0.0f;

    static BoatFigures Of(const BoatScriptableObject& boat, float tankLitres);
};

} // namespace Brelto::Tidewake::Boats
