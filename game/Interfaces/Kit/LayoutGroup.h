#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "game/Interfaces/Kit/Style.h"

#include <functional>
#include <glm/glm.hpp>

namespace Engine
{
class GameObject;
namespace UI
{
class RectTransform;
class Text;
} // namespace UI
} // namespace Engine

namespace Brelto::Tidewake::Interfaces
{

// A row, a column or a grid that places its active children one after the other and takes the size of
// what it holds, so that a longer text (French) pushes its neighbours instead of running under them. The
// group keeps its own anchor and pivot: it grows around its pivot. Children are placed by their top-left
// corner; a child's size is its own, or its text's (`FitToText`). It arranges every frame, and on demand.
class LayoutGroup : public Engine::Component
{
public:
    enum class Direction
    {
        Row,    // left to right, centred on the row's height
        Column, // top to bottom, centred on the column's width
        Grid,   // rows of m_Columns cells of one size, left to right then top to bottom
    };
    Direction m_Direction = Direction::Row;
    float m_Spacing = Style::SPACING; // between children, and between a grid's rows
    glm::vec2 m_Padding{0.0f, 0.0f};  // inside the edges: left and right, top and bottom
    // The sides that follow the content; a side that does not keeps the size it was given (a column of a
    // fixed width stretches its children across it when m_StretchChildren is on).
    bool m_FitWidth = true;
    bool m_FitHeight = true;
    bool m_StretchChildren = false;
    // Grid: the number of columns (or a choice from the number of children), and the cells' height; the
    // cells share the grid's width.
    int m_Columns = 2;
    std::function<int(int count)> m_ColumnsFor;
    float m_CellHeight = 0.0f;

    void Update() override { Arrange(); }
    void Arrange();
    // The size the group takes with its children as they are now.
    glm::vec2 ContentSize() const;
};

// A node as wide as its text written on one line, plus a padding, between a least and a most width (a
// button's label, a chip): the text shrinks to fit the most width rather than wrap.
class FitToText : public Engine::Component
{
public:
    Engine::Ref<Engine::UI::Text> m_Text;
    float m_Padding = 0.0f; // on each side
    float m_MinWidth = 0.0f;
    float m_MaxWidth = Style::CANVAS_WIDTH;

    void Update() override { Fit(); }
    void Fit();
};

} // namespace Brelto::Tidewake::Interfaces
