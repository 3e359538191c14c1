#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Brelto::Tidewake::Gameplay
{

class LevelWater;

// Makes the hull ride the sea: it sits on the grid's centre vertex and pitches and rolls with the height
// differences of the vertices ahead, astern and to either side. The bow points along -Z of the scene, so
// "front" is the vertex a row towards -Z, "left" the one a column towards +X. A hull has weight: it rides
// the mean height of the five vertices it spans and eases towards the sea's height and slope rather than
// snapping to them, and it never heels or pitches beyond its limits, even in the roughest sea.
class MovementBoat : public Engine::Component
{
public:
    float m_PositionYOffset = 0.0f;
    float m_TargetTiltZRatio = 10.0f;
    float m_TargetTiltXRatio = 10.0f;

    // Degrees: the most the hull heels (about the scene's Z) and pitches (about its X).
    float m_MaxRoll = 12.0f;
    float m_MaxPitch = 6.0f;
    // Degrees of heel the wind in the sails lays on her, added to the sea's roll within m_MaxRoll.
    float m_WindHeel = 0.0f;
    // Per second: how fast the hull takes the sea's height and slope.
    float m_HeaveSharpness = 5.0f;
    float m_TiltSharpness = 3.0f;

    void Initialization();
    void ManualFixedUpdate();
    float Roll() const { return m_Roll; }
    float Pitch() const { return m_Pitch; }
    // The sea's heading of the hull (degrees about the vertical), kept by every step.
    float m_Heading = 0.0f;

    int WaterVertexCenterIndex() const { return m_WaterVertexCenterIndex; }
    int WaterVertexFrontIndex() const { return m_WaterVertexFrontIndex; }
    int WaterVertexBackIndex() const { return m_WaterVertexBackIndex; }
    int WaterVertexLeftIndex() const { return m_WaterVertexLeftIndex; }
    int WaterVertexRightIndex() const { return m_WaterVertexRightIndex; }

    // The five vertices of a square grid of `vertexCount` vertices: centre, front, back, left, right.
    struct Indices
    {
        int m_Center = -1;
        int m_Front = -1;
        int m_Back = -1;
        int m_Left = -1;
        int m_Right = -1;
    };
    static Indices ComputeIndices(int vertexCount);

private:
    Engine::Ref<LevelWater> m_Water;
    int m_WaterVertexCenterIndex = -1;
    int m_WaterVertexFrontIndex = -1;
    int m_WaterVertexBackIndex = -1;
    int m_WaterVertexLeftIndex = -1;
    int m_WaterVertexRightIndex = -1;
    bool m_Settled = false;
    float m_Heave = 0.0f;
    float m_Roll = 0.0f;
    float m_Pitch = 0.0f;
};

} // namespace Brelto::Tidewake::Gameplay
