#pragma once

#include "engine/Assets/AssetDatabase.h"
#include "engine/Core/Scene.h"

namespace Brelto::Tidewake::Game
{

// Builds the game's one scene in code: the objects and components an editor would author, the references
// the game manager holds, and the tuning values read from the data assets. The assets must outlive the
// scene. Activating the scene afterwards wakes everything in creation order.
class GameScene
{
public:
    static void Build(Engine::Scene& scene, const Engine::AssetDatabase& assets);
    // Forgets the choices the game keeps outside its scene objects (the loaded boat, the chosen voyage and
    // mission); Build does it first.
    static void ResetSharedState();
};

} // namespace Brelto::Tidewake::Game
