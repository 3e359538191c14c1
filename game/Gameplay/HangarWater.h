#pragma once

#include "engine/Core/Component.h"

#include <memory>

namespace Engine
{
class Mesh;
}

namespace Brelto::Tidewake::Gameplay
{

// The calm water of the hangar's harbour: a grid whose heights are rewritten every frame from a few
// travelling swells.
class HangarWater : public Engine::Component
{
public:
    float m_Width = 160.0f;
    float m_Depth = 160.0f;
    int m_Segments = 72;
    float m_Amplitude = 0.08f;
    float m_Speed = 0.6f;

    void Awake() override;
    void Update() override;

    // Height of the water at a point and a time.
    float HeightAt(float x, float z, float time) const;
    const std::shared_ptr<Engine::Mesh>& GetMesh() const { return m_Mesh; }

private:
    std::shared_ptr<Engine::Mesh> m_Mesh;
};

} // namespace Brelto::Tidewake::Gameplay
