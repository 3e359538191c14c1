#pragma once

namespace Engine
{
class Scene;
}

namespace Brelto::Tidewake::Interfaces
{

class InterfaceManager;

// Builds every screen, popup, header and transition of the game in code, the way an editor would author
// them, and wires them into the interface manager. Layout follows the game's style sheet: reference
// pixels of the 1080 x 1920 portrait canvas, margins of 48, the top 96 left to the status bar.
class InterfaceBuilder
{
public:
    static void Build(Engine::Scene& scene, InterfaceManager& interfaces);
};

} // namespace Brelto::Tidewake::Interfaces
