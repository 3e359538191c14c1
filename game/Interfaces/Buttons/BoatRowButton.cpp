/*
 * Builds the pair of arrows beside a boat row, shows or hides them by position, and turns a click
 * into a step of the boat selector.
 */
#include "game/Interfaces/Buttons/BoatRowButton.h"

#include "engine/Core/GameObject.h"
#include "game/Boats/BoatSelector.h"
#include "game/Interfaces/Kit/LayoutKit.h"

namespace Brelto::Tidewake::Interfaces
{

BoatRowButton::Pair BoatRowButton::BuildPair(LayoutKit& kit, Engine::GameObject& parent, BaseInterface& owner,
                                             float height)
{
    constexpr float SIZE = 120.0f;
    const auto arrow = [&](const char* sprite, float anchorX, float x, bool isLeft)
    {
        // The x offset counts from the anchored edge, so the right arrow needs a negative one.
        auto& button = kit.RoundButton<BoatRowButton>(parent, owner, sprite, {anchorX, 0.0f}, {x, height},
                                                      SIZE, Style::SURFACE.WithAlpha(0.85f), Style::ACCENT);
        button.m_IsLeft = isLeft;
        return button.GetGameObject().SelfRef();
    };
    // Half the button's size is added to the margin: 60 more for a size of 120.
    const float inset = Style::MARGIN + SIZE * 0.5f;
    return {arrow("mdi-chevron-left", 0.0f, inset, true), arrow("mdi-chevron-right", 1.0f, -inset, false)};
}

// With current 0 and last 3 only the right arrow shows; with a single boat (0 and 0) neither does.
void BoatRowButton::Pair::Show(int current, int last) const
{
    if (Engine::GameObject* left = m_Left.Get())
    {
        left->SetActive(current > 0);
    }
    if (Engine::GameObject* right = m_Right.Get())
    {
        right->SetActive(current < last);
    }
}

void BoatRowButton::ButtonClicked()
{
    PlayFeedback();
    if (auto* selector = Boats::BoatSelector::Instance())
    {
        selector->Step(m_IsLeft ? -1 : 1);
    }
}

} // namespace Brelto::Tidewake::Interfaces
