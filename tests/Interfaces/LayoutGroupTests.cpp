/*
 * Checks how layout groups size themselves and place their children as a row, a column or a grid,
 * and how a node fitted to its text follows that text. Each test builds a group with children in
 * the UI test scene and runs a frame to have the layout worked out. It then reads sizes from the
 * group's rectangle and positions from the canvas boxes. After a change of text, visibility or
 * number of children, another frame is run before anything is read.
 */
#include "UI/UiTestScene.h"
#include "engine/UI/Text.h"
#include "game/Interfaces/Kit/LayoutGroup.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
using Brelto::Tidewake::Interfaces::FitToText;
using Brelto::Tidewake::Interfaces::LayoutGroup;

class Containers : public UiTestScene
{
protected:
    // The spacing of 16 enters the expected sums of every test. The default size of zero leaves
    // both dimensions to the group; a test that wants a fixed width passes it and turns m_FitWidth
    // off.
    LayoutGroup& Group(LayoutGroup::Direction direction, glm::vec2 size = {0.0f, 0.0f})
    {
        auto& rect = AddRect(nullptr, "Group", {0.5f, 0.5f}, {0.0f, 0.0f}, size);
        auto& group = rect.GetGameObject().AddComponent<LayoutGroup>();
        group.m_Direction = direction;
        group.m_Spacing = 16.0f;
        return group;
    }

    Engine::UI::RectTransform& Child(LayoutGroup& group, glm::vec2 size)
    {
        return AddRect(&group.GetGameObject(), "Child", {0.5f, 0.5f}, {0.0f, 0.0f}, size);
    }

    // A chip: a node as wide as its label plus 24 each side, at least 120.
    Engine::UI::Text& Chip(LayoutGroup& group, const std::string& label)
    {
        auto& node = Child(group, {0.0f, 96.0f});
        auto& textRect = AddRect(&node.GetGameObject(), "Label", {0.5f, 0.5f}, {0.0f, 0.0f}, {10.0f, 96.0f});
        // The label fills its node, so the label's box is also the chip's box, padding included.
        // That is why the tests measure the label to learn the width of the chip.
        textRect.Stretch();
        auto& text = textRect.GetGameObject().AddComponent<Engine::UI::Text>();
        text.m_Text = label;
        // Without wrapping, a longer text makes the chip wider instead of breaking into a second
        // line.
        text.m_Wrap = false;
        auto& fit = node.GetGameObject().AddComponent<FitToText>();
        fit.m_Text = text.SelfRef<Engine::UI::Text>();
        fit.m_Padding = 24.0f;
        fit.m_MinWidth = 120.0f;
        return text;
    }

    static Engine::UI::Rect Box(const Engine::UI::RectTransform& rect) { return rect.CanvasRect(); }
};

TEST_F(Containers, ARowTakesTheSizeOfItsChildrenAndALongerTextPushesItsNeighbours)
{
    auto& row = Group(LayoutGroup::Direction::Row);
    auto& icon = Child(row, {64.0f, 64.0f});
    Engine::UI::Text& label = Chip(row, "See the boats");
    auto& last = Child(row, {120.0f, 120.0f});
    Frame();
    // The width depends on the font, so it is measured and then used in the expected sum instead
    // of being written as a number.
    const float english = Box(*label.GetRectTransform()).width;
    const auto& rowRect = *row.GetGameObject().GetComponent<Engine::UI::RectTransform>();
    EXPECT_FLOAT_EQ(rowRect.m_SizeDelta.x, 64.0f + english + 120.0f + 2.0f * 16.0f);
    // The height is that of the tallest child: 120 out of 64, 96 and 120.
    EXPECT_FLOAT_EQ(rowRect.m_SizeDelta.y, 120.0f);
    // In order, a spacing apart, centred on the row's height.
    EXPECT_FLOAT_EQ(Box(icon).Max().x + 16.0f, Box(*label.GetRectTransform()).Min().x);
    EXPECT_FLOAT_EQ(Box(*label.GetRectTransform()).Max().x + 16.0f, Box(last).Min().x);
    EXPECT_FLOAT_EQ(Box(icon).Center().y, Box(last).Center().y);

    label.m_Text = "Voir tous les bateaux du chantier";
    Frame();
    const float french = Box(*label.GetRectTransform()).width;
    // The margin of 100 makes sure the new text really moves the neighbour, so that the next check
    // means something.
    EXPECT_GT(french, english + 100.0f);
    EXPECT_FLOAT_EQ(Box(*label.GetRectTransform()).Max().x + 16.0f, Box(last).Min().x)
        << "pushed, not covered";
    EXPECT_FLOAT_EQ(rowRect.m_SizeDelta.x, 64.0f + french + 120.0f + 2.0f * 16.0f);
    // The row keeps its pivot: it grows on both sides of its centre.
    EXPECT_NEAR(Box(rowRect).Center().x, 540.0f, 0.01f);

    label.m_Text = "";
    Frame();
    // An empty text would leave only the padding, 2 * 24 = 48, so the minimum of 120 decides.
    EXPECT_FLOAT_EQ(Box(*label.GetRectTransform()).width, 120.0f) << "the chip keeps its least width";
    last.GetGameObject().SetActive(false);
    Frame();
    // The hidden child takes its gap with it: 64 + 120 + 16 = 200, with one spacing left instead
    // of two.
    EXPECT_FLOAT_EQ(rowRect.m_SizeDelta.x, 64.0f + 120.0f + 16.0f) << "a hidden child takes no room";
}

TEST_F(Containers, AColumnStacksFromTheTopAndCanStretchItsChildrenAcrossAFixedWidth)
{
    auto& column = Group(LayoutGroup::Direction::Column, {600.0f, 0.0f});
    // Padding is per side, 24 across and 32 down. The children get 600 - 48 = 552 of width, and
    // the height becomes 32 + 80 + 16 + 120 + 32 = 280.
    column.m_Padding = {24.0f, 32.0f};
    // Keeps the given 600; otherwise the group would set its width from its children.
    column.m_FitWidth = false;
    column.m_StretchChildren = true;
    auto& first = Child(column, {100.0f, 80.0f});
    auto& second = Child(column, {300.0f, 120.0f});
    Frame();
    const auto& rect = *column.GetGameObject().GetComponent<Engine::UI::RectTransform>();
    EXPECT_FLOAT_EQ(rect.m_SizeDelta.x, 600.0f);
    EXPECT_FLOAT_EQ(rect.m_SizeDelta.y, 32.0f + 80.0f + 16.0f + 120.0f + 32.0f);
    EXPECT_FLOAT_EQ(Box(first).width, 600.0f - 48.0f);
    // The vertical axis points up, so the first child hangs from the column's top edge and the
    // second lies at smaller values.
    EXPECT_FLOAT_EQ(Box(first).Max().y, Box(rect).Max().y - 32.0f);
    EXPECT_FLOAT_EQ(Box(first).Min().y - 16.0f, Box(second).Max().y);
}

TEST_F(Containers, AGridSharesItsWidthAndGrowsARowAtATime)
{
    auto& grid = Group(LayoutGroup::Direction::Grid, {936.0f, 0.0f});
    grid.m_FitWidth = false;
    grid.m_CellHeight = 128.0f;
    grid.m_ColumnsFor = [](int count)
    {
        return count <= 4 ? 1 : 2;
    };
    const auto& rect = *grid.GetGameObject().GetComponent<Engine::UI::RectTransform>();
    struct Case
    {
        int m_Children;
        float m_Width, m_Height;
    };
    // With five children there are two columns of (936 - 16) / 2 = 460 and three rows, 3 * 128 + 2
    // * 16 = 416 high. An empty grid has height 0, without a negative spacing.
    for (const Case& c :
         {Case{0, 936.0f, 0.0f}, Case{1, 936.0f, 128.0f}, Case{4, 936.0f, 4 * 128.0f + 3 * 16.0f},
          Case{5, 460.0f, 3 * 128.0f + 2 * 16.0f}, Case{8, 460.0f, 4 * 128.0f + 3 * 16.0f}})
    {
        // Children are only added, never removed, so the cases have to be listed in ascending
        // order.
        while (static_cast<int>(grid.GetGameObject().GetTransform().GetChildren().size()) < c.m_Children)
        {
            // The size given here is replaced by that of the cell.
            Child(grid, {10.0f, 10.0f});
        }
        Frame();
        EXPECT_FLOAT_EQ(rect.m_SizeDelta.y, c.m_Height) << c.m_Children << " children";
        const auto& children = grid.GetGameObject().GetTransform().GetChildren();
        for (std::size_t i = 0; i < children.size(); ++i)
        {
            const auto& child = *children[i]->GetGameObject().GetComponent<Engine::UI::RectTransform>();
            EXPECT_FLOAT_EQ(Box(child).width, c.m_Width) << c.m_Children << " children, cell " << i;
            EXPECT_FLOAT_EQ(Box(child).height, 128.0f);
        }
        // Five children fill the rows as 0 1, 2 3 and 4, which shows the order of filling and an
        // incomplete last row at once.
        if (c.m_Children == 5)
        {
            const auto box = [&](std::size_t i)
            {
                return Box(*children[i]->GetGameObject().GetComponent<Engine::UI::RectTransform>());
            };
            EXPECT_FLOAT_EQ(box(1).Min().x, box(0).Max().x + 16.0f) << "side by side";
            EXPECT_FLOAT_EQ(box(2).Max().y + 16.0f, box(0).Min().y) << "then the next row";
            EXPECT_FLOAT_EQ(box(4).Min().x, box(0).Min().x) << "the odd one starts a row";
        }
    }
}
} // namespace
