#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

#include <memory>
#include <vector>

namespace Engine
{
class Camera;
class Texture;
} // namespace Engine

namespace Brelto::Tidewake::Earth
{

// Keeps the Earth picture (4096 x 2048, 32 MiB as pixels and as much again on the GPU) in memory only while
// a globe view shows it: the texture reads its file when the globe is first drawn (or the satellite view
// paints its coasts from it), and once none of the viewing cameras has been on for RELEASE_AFTER_FRAMES
// frames the pixels and the GPU copy are given back.
class EarthPicture : public Engine::Component
{
public:
    static constexpr int RELEASE_AFTER_FRAMES = 30;

    std::shared_ptr<Engine::Texture> m_Texture;
    std::vector<Engine::Ref<Engine::Camera>> m_Viewers;

    void Update() override;

private:
    int m_UnseenFrames = 0;
};

} // namespace Brelto::Tidewake::Earth
