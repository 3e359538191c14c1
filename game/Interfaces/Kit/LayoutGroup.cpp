/*
 * Measures and places the children of a row, column or grid, and sizes nodes to their text.
 * Arrange first asks ContentSize for the room needed, writes that to the group's own rect on the
 * sides that fit, then places the children inside the padding. Text is fitted during the measuring
 * pass, so in rows and columns the placing pass can read the children's sizes directly. Positions
 * are taken from the group's top left corner with y pointing up, hence the negative vertical
 * offsets.
 */
#include "game/Interfaces/Kit/LayoutGroup.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Brelto::Tidewake::Interfaces
{

namespace
{
// Inactive, destroyed or rectless children take no room and leave no gap, so hiding one closes the
// row up at the next Arrange.
std::vector<Engine::UI::RectTransform*> ActiveChildren(const Engine::GameObject& group)
{
    std::vector<Engine::UI::RectTransform*> children;
    for (Engine::Transform* child : group.GetTransform().GetChildren())
    {
        Engine::GameObject& object = child->GetGameObject();
        if (object.IsActiveSelf() && !object.IsDestroyed())
        {
            if (auto* rect = object.GetComponent<Engine::UI::RectTransform>())
            {
                children.push_back(rect);
            }
        }
    }
    return children;
}

// A child's own size: what it was given, after its text has fitted it.
glm::vec2 SizeOf(Engine::UI::RectTransform& child)
{
    // Fit writes the width read below, so it has to come first.
    if (auto* fit = child.GetGameObject().GetComponent<FitToText>())
    {
        fit->Fit();
    }
    return child.m_SizeDelta;
}

// Converts a top left corner into the position of the child's pivot. With a pivot of (0.5, 0.5), a
// size of (100, 40) and a corner at (10, -20), the position becomes (60, -40). The child's anchors
// are overwritten.
void PlaceTopLeft(Engine::UI::RectTransform& child, glm::vec2 topLeft, glm::vec2 size)
{
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    child.m_AnchoredPosition =
        topLeft + glm::vec2(child.m_Pivot.x * size.x, -(1.0f - child.m_Pivot.y) * size.y);
    child.m_SizeDelta = size;
}
} // namespace

// Although const, this may resize children, because SizeOf fits their text. In a row with padding
// 10 and spacing 20, widths of 100 and 60 give 160 + 20 + 20 = 200.
glm::vec2 LayoutGroup::ContentSize() const
{
    auto* self = GetGameObject().GetComponent<Engine::UI::RectTransform>();
    const auto children = ActiveChildren(GetGameObject());
    const float count = static_cast<float>(children.size());
    // An empty group would otherwise get a negative gap from count - 1.
    const float gaps = children.empty() ? 0.0f : m_Spacing * (count - 1.0f);
    glm::vec2 content{0.0f, 0.0f};
    switch (m_Direction)
    {
    case Direction::Row:
        for (auto* child : children)
        {
            const glm::vec2 size = SizeOf(*child);
            content.x += size.x;
            content.y = std::max(content.y, size.y);
        }
        content.x += gaps;
        break;
    case Direction::Column:
        for (auto* child : children)
        {
            const glm::vec2 size = SizeOf(*child);
            content.x = std::max(content.x, size.x);
            content.y += size.y;
        }
        content.y += gaps;
        break;
    case Direction::Grid:
    {
        // At least one column, since the count is a divisor below and may come from a callback.
        const int columns =
            std::max(1, m_ColumnsFor ? m_ColumnsFor(static_cast<int>(children.size())) : m_Columns);
        // Rounds up: 5 children in 2 columns give (5 + 2 - 1) / 2 = 3 rows, and no children give
        // 0.
        const int rows = (static_cast<int>(children.size()) + columns - 1) / columns;
        float cell = m_CellHeight;
        for (auto* child : children)
        {
            cell = std::max(cell, m_CellHeight > 0.0f ? m_CellHeight : SizeOf(*child).y);
        }
        // A grid's width is an input, not a result: the padding removed here is added back on
        // return.
        content.x = self != nullptr ? self->m_SizeDelta.x - 2.0f * m_Padding.x : 0.0f;
        content.y =
            rows > 0 ? cell * static_cast<float>(rows) + m_Spacing * static_cast<float>(rows - 1) : 0.0f;
        break;
    }
    }
    return content + 2.0f * m_Padding;
}

void LayoutGroup::Arrange()
{
    auto* self = GetGameObject().GetComponent<Engine::UI::RectTransform>();
    if (self == nullptr)
    {
        return;
    }
    const glm::vec2 content = ContentSize();
    // A grid is left out because its content width is derived from this same width.
    if (m_FitWidth && m_Direction != Direction::Grid)
    {
        self->m_SizeDelta.x = content.x;
    }
    if (m_FitHeight)
    {
        self->m_SizeDelta.y = content.y;
    }
    // Read after the fitting above, so the children are placed in the new size.
    const glm::vec2 size = self->m_SizeDelta;
    const glm::vec2 inner = size - 2.0f * m_Padding;
    const auto children = ActiveChildren(GetGameObject());
    float along = 0.0f;
    if (m_Direction == Direction::Grid)
    {
        const int columns =
            std::max(1, m_ColumnsFor ? m_ColumnsFor(static_cast<int>(children.size())) : m_Columns);
        // An inner width of 620 with spacing 20 and 2 columns gives cells of 300, the second
        // starting 320 after the first.
        const float width =
            (inner.x - m_Spacing * static_cast<float>(columns - 1)) / static_cast<float>(columns);
        float cell = m_CellHeight;
        for (auto* child : children)
        {
            cell = std::max(cell, m_CellHeight > 0.0f ? m_CellHeight : child->m_SizeDelta.y);
        }
        for (std::size_t i = 0; i < children.size(); ++i)
        {
            // Integer division and remainder fill row by row: with 2 columns, child 3 lands in
            // column 1, row 1.
            const float column = static_cast<float>(static_cast<int>(i) % columns);
            const float row = static_cast<float>(static_cast<int>(i) / columns);
            PlaceTopLeft(
                *children[i],
                {m_Padding.x + column * (width + m_Spacing), -m_Padding.y - row * (cell + m_Spacing)},
                {width, cell});
        }
        return;
    }
    for (auto* child : children)
    {
        glm::vec2 own = child->m_SizeDelta;
        if (m_Direction == Direction::Row)
        {
            // Stretching acts across the direction only; the length along the row stays the
            // child's own.
            if (m_StretchChildren)
            {
                own.y = inner.y;
            }
            // Centres across the row: an inner height of 100 and a child of 60 leave 20 above it.
            PlaceTopLeft(*child, {m_Padding.x + along, -m_Padding.y - (inner.y - own.y) * 0.5f}, own);
            along += own.x + m_Spacing;
        }
        else
        {
            if (m_StretchChildren)
            {
                own.x = inner.x;
            }
            PlaceTopLeft(*child, {m_Padding.x + (inner.x - own.x) * 0.5f, -m_Padding.y - along}, own);
            along += own.y + m_Spacing;
        }
    }
}

// Changes the width only; the height stays as laid out.
void FitToText::Fit()
{
    auto* rect = GetGameObject().GetComponent<Engine::UI::RectTransform>();
    const Engine::UI::Text* text = m_Text.Get();
    if (rect == nullptr || text == nullptr)
    {
        return;
    }
    // A width of 123.4 with padding 20 becomes 124 + 40 = 164 before the limits apply. The upper
    // limit is raised to at least the minimum, because std::clamp is undefined when its bounds are
    // reversed.
    const float written = text->NaturalWidth();
    rect->m_SizeDelta.x =
        std::clamp(std::ceil(written) + 2.0f * m_Padding, m_MinWidth, std::max(m_MinWidth, m_MaxWidth));
}

} // namespace Brelto::Tidewake::Interfaces
