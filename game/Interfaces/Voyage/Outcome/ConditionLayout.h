#pragma once

namespace Engine
{
class GameObject;
}

namespace Brelto::Tidewake::Interfaces
{

class Condition;
class ConditionCanvas;
class LayoutKit;

// The result card both outcome screens share: the distance sailed and its bar, the coin lines, the total,
// the experience and the milestones, and the finish button.
class ConditionLayout
{
public:
    // `lose` adds the rescue line and paints the screen in the colours of a rescue. Returns the result card.
    static Engine::GameObject& Build(LayoutKit& kit, ConditionCanvas& canvas, Condition& result, bool lose);
};

} // namespace Brelto::Tidewake::Interfaces
