/*
 * Checks how canvases scale, where rectangles land and which object a screen point hits, against
 * numbers worked out by hand. Canvas units run up from the lower left, on a reference of 1080 by
 * 1920, while screen pixels run down from the top. The two plain tests build their own scene and
 * set the screen size, which all canvases share; the fixture tests place rectangles and images
 * through the helpers of UiTestScene and read back rectangles or raycast results.
 */
#include "UiTestScene.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectMask.h"

#include <cmath>

using namespace Engine::UI;

TEST(CanvasScaling, MatchesWidthHeightOrBetween)
{
    struct Case
    {
        glm::vec2 m_Screen;
        float m_Match;
        float m_Scale;
    };
    // The scale is (width / 1080)^(1 - match) * (height / 1920)^match, so the ratios mix by
    // powers, not by their average: 1080 x 2400 at match 0.5 gives sqrt(1 * 1.25), about 1.118,
    // where the average would be 1.125, outside the tolerance.
    const Case cases[] = {
        {{1080.0f, 1920.0f}, 0.5f, 1.0f},
        {{540.0f, 960.0f}, 0.5f, 0.5f},
        {{1080.0f, 2400.0f}, 0.0f, 1.0f},
        {{1080.0f, 2400.0f}, 1.0f, 1.25f},
        {{1080.0f, 2400.0f}, 0.5f, std::sqrt(1.25f)},
        {{1440.0f, 1920.0f}, 0.0f, 4.0f / 3.0f},
    };
    Engine::Scene scene;
    auto& object = scene.CreateGameObject("Canvas");
    object.AddComponent<RectTransform>();
    auto& canvas = object.AddComponent<Canvas>();
    for (const Case& c : cases)
    {
        Canvas::SetScreenSize(c.m_Screen);
        canvas.m_MatchWidthOrHeight = c.m_Match;
        EXPECT_NEAR(canvas.ScaleFactor(), c.m_Scale, 1e-4f);
        EXPECT_NEAR(canvas.Size().x * canvas.ScaleFactor(), c.m_Screen.x, 1e-2f);
        EXPECT_NEAR(canvas.Size().y * canvas.ScaleFactor(), c.m_Screen.y, 1e-2f);
    }
    // The screen size is static and would outlast this test, so it goes back to the reference.
    Canvas::SetScreenSize({1080.0f, 1920.0f});
}

// A canvas that keeps the reference width: on a screen taller than the reference it matches the width
// (a 19.5:9 phone sees the whole 1080 units across, with the layout's margins); on one as tall or wider
// the match applies as before.
TEST(CanvasScaling, KeepingTheReferenceWidthMatchesTheWidthOfTallScreensOnly)
{
    struct Case
    {
        glm::vec2 m_Screen;
        float m_Match;
        float m_Scale;
    };
    // 1080 x 2340 and 540 x 1170 are taller than 9:16, so their match is ignored: the second gives
    // 540 / 1080 = 0.5, where a match of 1 would give 1170 / 1920, about 0.61. 1440 x 1920 is
    // wider, so its match still counts.
    const Case cases[] = {
        {{1080.0f, 2340.0f}, 0.5f, 1.0f}, {{540.0f, 1170.0f}, 1.0f, 0.5f},
        {{540.0f, 960.0f}, 0.5f, 0.5f},   {{1440.0f, 1920.0f}, 0.5f, std::sqrt(4.0f / 3.0f)},
        {{1440.0f, 1920.0f}, 1.0f, 1.0f},
    };
    Engine::Scene scene;
    auto& object = scene.CreateGameObject("Canvas");
    object.AddComponent<RectTransform>();
    auto& canvas = object.AddComponent<Canvas>();
    canvas.m_KeepReferenceWidth = true;
    for (const Case& c : cases)
    {
        Canvas::SetScreenSize(c.m_Screen);
        canvas.m_MatchWidthOrHeight = c.m_Match;
        EXPECT_NEAR(canvas.ScaleFactor(), c.m_Scale, 1e-4f) << c.m_Screen.x << " x " << c.m_Screen.y;
        EXPECT_GE(canvas.Size().x, Canvas::REFERENCE_WIDTH - 1e-2f);
    }
    Canvas::SetScreenSize({1080.0f, 1920.0f});
}

using Layout = UiTestScene;

TEST_F(Layout, AnchorsPivotAndOffsetsPlaceRectsInCanvasUnits)
{
    // The header band: stretched across the top, 160 high, under the 96 of the status bar.
    auto& header = AddRect(nullptr, "Header", {0.0f, 1.0f}, {0.0f, -96.0f}, {0.0f, 160.0f});
    header.m_AnchorMax = {1.0f, 1.0f};
    header.m_Pivot = {0.5f, 1.0f};
    // The pivot is the top middle, so the top edge is 1920 - 96 = 1824 and the bottom 1664. The
    // anchors span the width, which makes the size's 0 an addition to 1080, not a width of 0.
    EXPECT_EQ(header.CanvasRect(), (Rect{0.0f, 1920.0f - 96.0f - 160.0f, 1080.0f, 160.0f}));

    // A pill at the header's right, 48 from its edge, centred vertically.
    auto& pill = AddRect(&header.GetGameObject(), "Pill", {1.0f, 0.5f}, {-48.0f, 0.0f}, {240.0f, 96.0f});
    pill.m_Pivot = {1.0f, 0.5f};
    // The pivot is the right middle: the right edge is 1080 - 48 = 1032 and the left 792. The
    // header's middle is 1664 + 80 = 1744, and half of 96 below it is 1696.
    EXPECT_EQ(pill.CanvasRect(), (Rect{1080.0f - 48.0f - 240.0f, 1664.0f + 32.0f, 240.0f, 96.0f}));

    // A panel stretched with insets keeps them whatever the canvas size.
    auto& panel = AddRect(nullptr, "Panel", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    panel.Stretch({48.0f, 300.0f}, {48.0f, 400.0f});
    EXPECT_EQ(panel.CanvasRect(), (Rect{48.0f, 300.0f, 984.0f, 1220.0f}));
    EXPECT_EQ(panel.OffsetMin(), glm::vec2(48.0f, 300.0f));
    // The offsets are measured from the anchors at the corners, so the right and top insets read
    // as negative.
    EXPECT_EQ(panel.OffsetMax(), glm::vec2(-48.0f, -400.0f));

    // On a taller phone the canvas grows and the top-anchored header follows the top edge.
    Engine::UI::Canvas::SetScreenSize({1080.0f, 2400.0f});
    m_Canvas->m_MatchWidthOrHeight = 0.0f;
    EXPECT_EQ(header.CanvasRect(), (Rect{0.0f, 2400.0f - 256.0f, 1080.0f, 160.0f}));
    EXPECT_EQ(panel.CanvasRect(), (Rect{48.0f, 300.0f, 984.0f, 1700.0f}));
}

TEST_F(Layout, TransformOffsetScaleAndRotationActAroundThePivot)
{
    auto& card = AddRect(nullptr, "Card", {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 200.0f});
    card.GetTransform().m_LocalPosition = {0.0f, -100.0f, 0.0f};
    card.GetTransform().m_LocalScale = {0.5f, 0.5f, 1.0f};
    // The pivot sits at (540, 960 - 100) = (540, 860). Scaling shrinks 400 x 200 to 200 x 100
    // around it, so the lower left corner is (440, 810).
    EXPECT_EQ(card.CanvasRect(), (Rect{440.0f, 960.0f - 100.0f - 50.0f, 200.0f, 100.0f}));

    card.GetTransform().m_LocalScale = {1.0f, 1.0f, 1.0f};
    card.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    const Rect turned = card.CanvasRect();
    EXPECT_NEAR(turned.width, 200.0f, 1e-3f);
    EXPECT_NEAR(turned.height, 400.0f, 1e-3f);
    // Counter-clockwise: the card's right end now points up.
    const glm::vec2 right = glm::vec2(card.LocalToCanvasMatrix() * glm::vec3(200.0f, 0.0f, 1.0f));
    EXPECT_NEAR(right.x, 540.0f, 1e-3f);
    EXPECT_NEAR(right.y, 860.0f + 200.0f, 1e-3f);

    // Screen pixels are y down at half the reference size.
    card.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    // The centre is at 860 in the canvas, 1060 below the top, which is 530 pixels on a screen of
    // half the size. The way back doubles: 10 pixels right are 20 units.
    const glm::vec2 screen = CenterOnScreen(card);
    EXPECT_NEAR(screen.x, 270.0f, 1e-3f);
    EXPECT_NEAR(screen.y, 480.0f + 50.0f, 1e-3f);
    glm::vec2 local;
    ASSERT_TRUE(card.ScreenToLocal(screen + glm::vec2(10.0f, 0.0f), local));
    EXPECT_NEAR(local.x, 20.0f, 1e-3f);
    EXPECT_NEAR(local.y, 0.0f, 1e-3f);
}

using HitTest = UiTestScene;

TEST_F(HitTest, TopmostRaycastTargetWins)
{
    auto& back = AddImage(nullptr, "Back", {0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 600.0f});
    auto& front = AddImage(nullptr, "Front", {0.5f, 0.5f}, {100.0f, 0.0f}, {300.0f, 300.0f});
    auto& label = AddImage(&front.GetGameObject(), "Label", {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 100.0f});
    label.m_RaycastTarget = false;
    // All three images cover this point: Back spans 240 to 840 across, Front 490 to 790 and Label
    // 590 to 690. Label is no target, so Front is hit.
    const glm::vec2 centre = Screen({640.0f, 960.0f});

    EXPECT_EQ(m_Events->Raycast(centre), &front.GetGameObject());
    EXPECT_EQ(m_Events->Raycast(Screen({300.0f, 960.0f})), &back.GetGameObject());
    EXPECT_EQ(m_Events->Raycast(Screen({10.0f, 10.0f})), nullptr);
    EXPECT_TRUE(m_Events->IsPointerOverInterface(centre));
    EXPECT_FALSE(m_Events->IsPointerOverInterface(Screen({10.0f, 10.0f})));

    // Front is taken out in three ways, and the first two are undone before the next is tried, so
    // each alone has to let the press through to Back.
    front.m_RaycastTarget = false;
    EXPECT_EQ(m_Events->Raycast(centre), &back.GetGameObject());
    front.m_RaycastTarget = true;
    front.GetGameObject().SetActive(false);
    EXPECT_EQ(m_Events->Raycast(centre), &back.GetGameObject());
    front.GetGameObject().SetActive(true);
    front.GetGameObject().AddComponent<CanvasGroup>().m_BlocksRaycasts = false;
    EXPECT_EQ(m_Events->Raycast(centre), &back.GetGameObject());
}

TEST_F(HitTest, APressReachesTheObjectHitOrTheOneItLiesIn)
{
    auto& back = AddImage(nullptr, "Back", {0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 600.0f});
    auto& card = AddImage(nullptr, "Card", {0.5f, 0.5f}, {100.0f, 0.0f}, {300.0f, 300.0f});
    auto& badge = AddImage(&card.GetGameObject(), "Badge", {0.5f, 0.5f}, {0.0f, 0.0f}, {60.0f, 60.0f});
    const glm::vec2 centre = Screen({640.0f, 960.0f});

    EXPECT_TRUE(m_Events->Reaches(badge.GetGameObject(), centre));
    EXPECT_TRUE(m_Events->Reaches(card.GetGameObject(), centre));  // through the badge it holds
    EXPECT_FALSE(m_Events->Reaches(back.GetGameObject(), centre)); // covered by the card
    EXPECT_TRUE(m_Events->Reaches(back.GetGameObject(), Screen({300.0f, 960.0f})));
    EXPECT_FALSE(m_Events->Reaches(badge.GetGameObject(), Screen({10.0f, 10.0f})));
}

TEST_F(HitTest, MasksClipAndLaterCanvasesAreOnTop)
{
    auto& viewport = AddImage(nullptr, "Viewport", {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 400.0f});
    viewport.GetGameObject().AddComponent<RectMask>();
    auto& row = AddImage(&viewport.GetGameObject(), "Row", {0.5f, 0.5f}, {0.0f, 300.0f}, {400.0f, 400.0f});
    // The row's part inside the viewport is hit, the part scrolled out of it is not.
    EXPECT_EQ(m_Events->Raycast(Screen({540.0f, 1100.0f})), &row.GetGameObject());
    // The viewport spans 760 to 1160 in height and the row 1060 to 1460, so 1300 lies in the row
    // but above the mask's edge.
    EXPECT_EQ(m_Events->Raycast(Screen({540.0f, 1300.0f})), nullptr);

    auto& popupRoot = m_Scene.CreateGameObject("Popups");
    popupRoot.AddComponent<RectTransform>();
    popupRoot.AddComponent<Canvas>().m_SortOrder = 10;
    auto& backdrop = AddImage(&popupRoot, "Backdrop", {0.5f, 0.5f}, {0.0f, 0.0f}, {1080.0f, 1920.0f});
    EXPECT_EQ(m_Events->Raycast(Screen({540.0f, 1100.0f})), &backdrop.GetGameObject());
    // The backdrop still covers the point; only the sort order puts it behind the row now.
    popupRoot.GetComponent<Canvas>()->m_SortOrder = -1;
    EXPECT_EQ(m_Events->Raycast(Screen({540.0f, 1100.0f})), &row.GetGameObject());
}
