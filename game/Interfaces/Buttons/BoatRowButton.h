#pragma once

#include "engine/Core/Ref.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Engine
{
class GameObject;
}

namespace Brelto::Tidewake::Interfaces
{

class BaseInterface;
class LayoutKit;

// An arrow beside the boat row of the hangar and of the boat shop: one boat to the left or right, as a
// swipe would go.
class BoatRowButton : public BaseInterfaceButton
{
public:
    // The two arrows of a row, at the screen's left and right edges at `height` over its bottom.
    struct Pair
    {
        Engine::Ref<Engine::GameObject> m_Left;
        Engine::Ref<Engine::GameObject> m_Right;

        // Each arrow shows only where there is a boat to go to: `current` of 0 ... `last`.
        void Show(int current, int last) const;
    };
    static Pair BuildPair(LayoutKit& kit, Engine::GameObject& parent, BaseInterface& owner, float height);

    bool m_IsLeft = false;

    void ButtonClicked() override;
    std::string_view ClassName() const override { return "BoatRowButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
