#pragma once

namespace Engine
{
class Scene;
}

namespace Brelto::Tidewake::Interfaces
{

class InterfaceManager;
class LayoutKit;

// Builds every screen, popup, header and transition of the game in code, the way an editor would author
// them, and wires them into the interface manager. Each one is laid out by its own class with the layout
// kit; this only puts them together, in drawing order.
class InterfaceBuilder
{
public:
    using Layout = void (*)(LayoutKit& kit);

    static void Build(Engine::Scene& scene, InterfaceManager& interfaces);
};

} // namespace Brelto::Tidewake::Interfaces
