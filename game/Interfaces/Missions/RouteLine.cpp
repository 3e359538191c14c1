/*
 * Lays out a departure, an arrow and a destination as one row and repeats this when a name
 * changes. Arrange measures both names, shares the room if they do not fit, places the three nodes
 * and notes the texts used; Update compares the current texts with those.
 */
#include "game/Interfaces/Missions/RouteLine.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

#include <algorithm>

namespace Brelto::Tidewake::Interfaces
{

namespace
{
Engine::UI::RectTransform& RectOf(Engine::GameObject& node)
{
    return *node.GetComponent<Engine::UI::RectTransform>();
}

// The width `text` takes in a box `width` wide: its own, or the box's once it has to shrink.
float WidthIn(Engine::UI::Text& text, float width)
{
    RectOf(text.GetGameObject()).m_SizeDelta.x = width;
    const float used = text.Layout().m_Width;
    // A measured width of zero counts as the whole box.
    return used > 0.0f ? std::min(used, width) : width;
}

// Places a node of the row by its left edge, centred on the row's middle line.
void PlaceFrom(Engine::GameObject& node, float left, float width)
{
    auto& rect = RectOf(node);
    rect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    rect.m_Pivot = {0.5f, 0.5f};
    rect.m_SizeDelta.x = width;
    // The pivot is the centre, so half the width is added: left 10 and width 200 give 110.
    rect.m_AnchoredPosition = {left + width * 0.5f, 0.0f};
}
} // namespace

void RouteLine::Arrange()
{
    Engine::UI::Text* departure = m_Departure.Get();
    Engine::UI::Text* destination = m_Destination.Get();
    Engine::GameObject* arrow = m_Arrow.Get();
    if (departure == nullptr || destination == nullptr || arrow == nullptr)
    {
        return;
    }
    const float room = std::max(0.0f, m_Length - m_ArrowWidth - 2.0f * m_Gap);
    float from = WidthIn(*departure, room);
    float to = WidthIn(*destination, room);
    if (from + to > room)
    {
        const float half = room * 0.5f;
        // With a room of 512, names of 400 and 200 get 312 and 200, and two of 400 get 256 each.
        from = to <= half ? room - to : std::min(from, half);
        to = room - from;
        // Measured again because a name wrapped in its share may be narrower, which moves the
        // arrow closer.
        from = WidthIn(*departure, from);
        to = WidthIn(*destination, to);
    }
    PlaceFrom(departure->GetGameObject(), m_Start, from);
    PlaceFrom(*arrow, m_Start + from + m_Gap, m_ArrowWidth);
    PlaceFrom(destination->GetGameObject(), m_Start + from + m_Gap + m_ArrowWidth + m_Gap, to);
    m_ArrangedDeparture = departure->m_Text;
    m_ArrangedDestination = destination->m_Text;
    m_IsArranged = true;
}

void RouteLine::Update()
{
    const Engine::UI::Text* departure = m_Departure.Get();
    const Engine::UI::Text* destination = m_Destination.Get();
    // Only the texts are watched: after changing m_Start or m_Length, call Arrange directly.
    if (departure != nullptr && destination != nullptr &&
        (!m_IsArranged || departure->m_Text != m_ArrangedDeparture ||
         destination->m_Text != m_ArrangedDestination))
    {
        Arrange();
    }
}

} // namespace Brelto::Tidewake::Interfaces
