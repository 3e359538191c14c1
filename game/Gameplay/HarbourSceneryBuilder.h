#pragma once

#include <memory>

namespace Engine
{
class GameObject;
class Mesh;
class Scene;
} // namespace Engine

namespace Brelto::Tidewake::Gameplay
{

// The far shore of the hangar's harbour, seen behind the boat row: two ridges of low hills (the farther
// one left to the haze), a beach, a few white houses, and a breakwater with its lighthouse where the shore
// ends and the open sea begins. Everything is one mesh, so one draw call, laid out for the hangar camera
// that looks along +Z from z = -30.
class HarbourSceneryBuilder
{
public:
    static std::shared_ptr<Engine::Mesh> CoastMesh();
    // Adds the shore to `scene` as one object named "Coast".
    static void Build(Engine::Scene& scene, Engine::GameObject* parent = nullptr);
};

} // namespace Brelto::Tidewake::Gameplay
