/*
 * Plays the part of the user on the UI widgets: pointer, text and key events go in through
 * m_Events, and the tests read back the widgets' state, colours, rects and notifications. Each
 * test builds its objects in the scene, links a widget to its parts through SelfRef, and only then
 * sends events. Positions are given in canvas units and turned into screen points, where one pixel
 * is two units. Presses, drags and clicks act at once, while glides, springs and the toggle's
 * slide need frames to run before the result is checked.
 */
#include "UiTestScene.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/InputField.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"

#include <vector>

using namespace Engine::UI;

using Widgets = UiTestScene;

namespace
{
// Counts a button's notifications. The handlers capture this, so a log has to stay where it was
// built, as a local variable, and must not be copied or moved.
struct ButtonLog
{
    int m_Downs = 0;
    int m_Ups = 0;
    int m_Clicks = 0;
    // Declared after the counters, so they are set up when the counters are already zero and
    // destroyed before them.
    Engine::Subscription m_Down, m_Up, m_Click;
    explicit ButtonLog(Button& button)
        : m_Down(button.OnPointerDown.Subscribe([this] { ++m_Downs; })),
          m_Up(button.OnPointerUp.Subscribe([this] { ++m_Ups; })),
          m_Click(button.OnClick.Subscribe([this] { ++m_Clicks; }))
    {
    }
};
} // namespace

TEST_F(Widgets, ButtonRaisesDownUpAndClickOnlyWhenReleasedOverIt)
{
    auto& face = AddImage(nullptr, "Play", {0.5f, 0.0f}, {0.0f, 200.0f}, {840.0f, 160.0f});
    auto& button = face.GetGameObject().AddComponent<Button>();
    // The button shows its state by setting the tint of this graphic, which is why the colour
    // checks below read the face.
    button.m_TargetGraphic = face.SelfRef<Graphic>();
    ButtonLog log(button);
    const glm::vec2 centre = CenterOnScreen(*face.GetRectTransform());

    m_Events->PointerDown(0, centre);
    EXPECT_TRUE(button.IsPressed());
    // No frame has run since the press: the tint changes within the event itself.
    EXPECT_EQ(face.m_TintColor, button.m_PressedColor);
    m_Events->PointerUp(0, centre);
    EXPECT_EQ(log.m_Downs, 1);
    EXPECT_EQ(log.m_Ups, 1);
    EXPECT_EQ(log.m_Clicks, 1);
    EXPECT_EQ(face.m_TintColor, button.m_NormalColor);

    // Released away from the button: up, but no click.
    m_Events->PointerDown(0, centre);
    m_Events->PointerUp(0, Screen({540.0f, 1500.0f}));
    EXPECT_EQ(log.m_Ups, 2);
    EXPECT_EQ(log.m_Clicks, 1);

    // Not interactable: nothing at all, and the disabled look.
    button.SetInteractable(false);
    Tap(centre);
    // Still two, from the two presses above; the tap on the disabled button added none.
    EXPECT_EQ(log.m_Downs, 2);
    EXPECT_EQ(log.m_Clicks, 1);
    EXPECT_EQ(face.m_TintColor, button.m_DisabledColor);

    // Hidden with its screen: taps go through to nothing.
    button.SetInteractable(true);
    face.GetGameObject().SetActive(false);
    Tap(centre);
    EXPECT_EQ(log.m_Clicks, 1);
}

// A group that is not interactable stills every button anywhere under it, and only those, for as long as it
// is enabled and there.
TEST_F(Widgets, AGroupThatIsNotInteractableStillsOnlyTheButtonsUnderIt)
{
    // The group sits on Panel, and the button Under is its grandchild by way of Inner. Beside
    // hangs outside the panel and serves as the control that must stay untouched.
    auto& panel = AddRect(nullptr, "Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 900.0f});
    auto& group = panel.GetGameObject().AddComponent<CanvasGroup>();
    auto& inner = AddRect(&panel.GetGameObject(), "Inner", {0.5f, 0.5f}, {0.0f, 0.0f}, {800.0f, 800.0f});
    auto& face = AddImage(&inner.GetGameObject(), "Under", {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 160.0f});
    auto& under = face.GetGameObject().AddComponent<Button>();
    under.m_TargetGraphic = face.SelfRef<Graphic>();
    auto& otherFace = AddImage(nullptr, "Beside", {0.5f, 0.0f}, {0.0f, 120.0f}, {400.0f, 160.0f});
    auto& beside = otherFace.GetGameObject().AddComponent<Button>();
    beside.m_TargetGraphic = otherFace.SelfRef<Graphic>();
    const auto frame = [this]
    {
        // Gives the buttons one update in which to take up a changed group. Each change below is
        // followed by one before the checks.
        m_Scene.Update(1.0f / 60.0f);
    };

    group.m_Interactable = false;
    frame();
    EXPECT_FALSE(under.IsInteractable()) << "two levels under the group";
    EXPECT_EQ(face.m_TintColor, under.m_DisabledColor);
    EXPECT_TRUE(beside.IsInteractable());
    EXPECT_EQ(otherFace.m_TintColor, beside.m_NormalColor);
    // Subscribed only now, so the log covers just the two taps that follow: none gets through
    // while the group holds, one after it is gone.
    ButtonLog log(under);
    Tap(CenterOnScreen(*face.GetRectTransform()));
    EXPECT_EQ(log.m_Clicks, 0);

    group.SetEnabled(false);
    frame();
    EXPECT_TRUE(under.IsInteractable()) << "a disabled group holds nothing back";
    EXPECT_EQ(face.m_TintColor, under.m_NormalColor);
    group.SetEnabled(true);
    frame();
    EXPECT_FALSE(under.IsInteractable());
    // Removes only the component; the panel and its buttons stay. The reference must not be used
    // from here on.
    m_Scene.Destroy(group);
    frame();
    EXPECT_TRUE(under.IsInteractable()) << "nor does a destroyed one";
    Tap(CenterOnScreen(*face.GetRectTransform()));
    EXPECT_EQ(log.m_Clicks, 1);
}

TEST_F(Widgets, DraggingAListFromAButtonScrollsAndReleasesTheButtonWithoutClick)
{
    auto& viewport = AddImage(nullptr, "List", {0.5f, 0.5f}, {0.0f, 0.0f}, {936.0f, 800.0f});
    viewport.GetGameObject().AddComponent<RectMask>();
    auto& content =
        AddRect(&viewport.GetGameObject(), "Content", {0.5f, 1.0f}, {0.0f, 0.0f}, {936.0f, 2000.0f});
    // With anchor and pivot both at the top, y = 0 shows the top of the list and a growing y moves
    // the content up. It can travel 2000 - 800 = 1200 units.
    content.m_Pivot = {0.5f, 1.0f};
    auto& scroll = viewport.GetGameObject().AddComponent<ScrollRect>();
    scroll.m_Content = content.SelfRef<RectTransform>();
    auto& card = AddImage(&content.GetGameObject(), "Card", {0.5f, 1.0f}, {0.0f, -100.0f}, {936.0f, 200.0f});
    auto& button = card.GetGameObject().AddComponent<Button>();
    ButtonLog log(button);

    const glm::vec2 start = CenterOnScreen(*card.GetRectTransform());
    m_Events->PointerDown(0, start);
    // Four pixels are too few to count as a drag, so the button stays pressed and no up is raised.
    m_Events->PointerMove(0, start + glm::vec2(0.0f, -4.0f));
    EXPECT_EQ(log.m_Ups, 0);
    // 150 screen pixels up = 300 canvas units at half size.
    m_Events->PointerMove(0, start + glm::vec2(0.0f, -150.0f));
    // The drag takes the pointer away from the button, which gets its up at this moment and not at
    // the later release.
    EXPECT_EQ(log.m_Ups, 1);
    EXPECT_FALSE(button.IsPressed());
    // The whole way from the press counts, including the first four pixels. Measured from the
    // small move it would be 146 * 2 = 292.
    EXPECT_NEAR(content.m_AnchoredPosition.y, 300.0f, 1e-3f);
    m_Events->PointerUp(0, start + glm::vec2(0.0f, -150.0f));
    EXPECT_EQ(log.m_Clicks, 0);
    EXPECT_EQ(log.m_Ups, 1);
}

TEST_F(Widgets, ScrollViewGlidesAfterReleaseAndSpringsBackPastItsEnds)
{
    auto& viewport = AddImage(nullptr, "List", {0.5f, 0.5f}, {0.0f, 0.0f}, {936.0f, 800.0f});
    viewport.GetGameObject().AddComponent<RectMask>();
    auto& content =
        AddRect(&viewport.GetGameObject(), "Content", {0.5f, 1.0f}, {0.0f, 0.0f}, {936.0f, 2000.0f});
    content.m_Pivot = {0.5f, 1.0f};
    auto& scroll = viewport.GetGameObject().AddComponent<ScrollRect>();
    scroll.m_Content = content.SelfRef<RectTransform>();
    // The normalized position runs from 1 at the top to 0 at the bottom end.
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1.0f, 1e-5f);

    // A flick upwards: the content keeps moving after the finger leaves, then stops.
    glm::vec2 finger = CenterOnScreen(*viewport.GetRectTransform());
    m_Events->PointerDown(0, finger);
    // A frame after each move gives the view time from which to work out a speed. The finger
    // covers 120 pixels, or 240 units, which leaves plenty of the 1200 units for the glide.
    for (int i = 0; i < 6; ++i)
    {
        finger.y -= 20.0f;
        m_Events->PointerMove(0, finger);
        Frame();
    }
    m_Events->PointerUp(0, finger);
    const float released = content.m_AnchoredPosition.y;
    EXPECT_GT(scroll.Velocity().y, 0.0f);
    Frame(10);
    EXPECT_GT(content.m_AnchoredPosition.y, released);
    Frame(600);
    // Compared exactly: the glide has to come to a real stop, not just fade towards zero.
    EXPECT_EQ(scroll.Velocity(), glm::vec2(0.0f));
    EXPECT_LE(content.m_AnchoredPosition.y, 1200.0f + 1e-3f);
    EXPECT_EQ(content.m_AnchoredPosition.x, 0.0f);

    // Pulled down past the top, it follows the finger with resistance and springs back on release.
    scroll.SetVerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(content.m_AnchoredPosition.y, 0.0f, 1e-3f);
    finger = Screen({540.0f, 960.0f});
    m_Events->PointerDown(0, finger);
    m_Events->PointerMove(0, finger + glm::vec2(0.0f, 100.0f));
    // The finger pulls by 100 pixels, or 200 units. Without resistance the content would sit at
    // -200, so it must end between that and 0.
    EXPECT_LT(content.m_AnchoredPosition.y, 0.0f);
    EXPECT_GT(content.m_AnchoredPosition.y, -200.0f);
    m_Events->PointerUp(0, finger + glm::vec2(0.0f, 100.0f));
    Frame(120);
    EXPECT_NEAR(content.m_AnchoredPosition.y, 0.0f, 0.5f);

    // Clamped: never past the bottom end, and the normalized position reads 0 there.
    scroll.m_MovementType = ScrollMovementType::Clamped;
    m_Events->PointerDown(0, finger);
    // Asks for 900 * 2 = 1800 units, of which only 1200 are there.
    m_Events->PointerMove(0, finger + glm::vec2(0.0f, -900.0f));
    EXPECT_NEAR(content.m_AnchoredPosition.y, 1200.0f, 1e-3f);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.0f, 1e-5f);
    m_Events->PointerUp(0, finger + glm::vec2(0.0f, -900.0f));
    scroll.SetVerticalNormalizedPosition(0.5f);
    // The position follows from (1 - 0.5) * 1200 = 600.
    EXPECT_NEAR(content.m_AnchoredPosition.y, 600.0f, 1e-3f);
}

TEST_F(Widgets, ToggleFlipsOnClickAndCanBeSetSilently)
{
    auto& track = AddImage(nullptr, "Switch", {0.5f, 0.5f}, {0.0f, 0.0f}, {160.0f, 96.0f});
    auto& knob = AddRect(&track.GetGameObject(), "Knob", {0.0f, 0.5f}, {0.0f, 0.0f}, {80.0f, 80.0f});
    auto& toggle = track.GetGameObject().AddComponent<Toggle>();
    // The toggle moves the knob through its anchors: x is 0 when off and 1 when on.
    toggle.m_Knob = knob.SelfRef<RectTransform>();
    toggle.m_Background = track.SelfRef<Graphic>();
    std::vector<bool> changes;
    auto subscription = toggle.OnValueChanged.Subscribe([&](bool isOn) { changes.push_back(isOn); });

    Tap(CenterOnScreen(*track.GetRectTransform()));
    EXPECT_TRUE(toggle.IsOn());
    // The value flips with the tap, but knob and colour take some frames to arrive.
    Frame(30);
    EXPECT_FLOAT_EQ(knob.m_AnchorMin.x, 1.0f);
    EXPECT_NEAR(track.m_Color.b, toggle.m_OnColor.b, 1e-5f);
    toggle.SetIsOnWithoutNotify(false);
    // Set by code, the knob jumps at once, with no frame in between.
    EXPECT_FLOAT_EQ(knob.m_AnchorMin.x, 0.0f);
    // Already off, so nothing changes and nothing is raised. The list below therefore holds only
    // the two taps that switched it on.
    toggle.SetIsOn(false);
    Tap(CenterOnScreen(*track.GetRectTransform()));
    EXPECT_EQ(changes, (std::vector<bool>{true, true}));
}

TEST_F(Widgets, SliderFollowsThePointerClampsAndRoundsWholeNumbersHalfToEven)
{
    auto& track = AddImage(nullptr, "Slider", {0.5f, 0.5f}, {0.0f, 0.0f}, {800.0f, 64.0f});
    auto& fill = AddRect(&track.GetGameObject(), "Fill", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Full height and no width to begin with; the slider then sets the right anchor to the value's
    // share of the range.
    fill.m_AnchorMax = {0.0f, 1.0f};
    auto& slider = track.GetGameObject().AddComponent<Slider>();
    slider.m_FillRect = fill.SelfRef<RectTransform>();
    std::vector<float> values;
    auto subscription = slider.OnValueChanged.Subscribe([&](float value) { values.push_back(value); });

    // The left end of the track in canvas units: it is 800 wide and centred on 540, so 540 - 400 =
    // 140.
    const float left = 140.0f;
    m_Events->PointerDown(0, Screen({left + 600.0f, 960.0f}));
    EXPECT_NEAR(slider.Value(), 0.75f, 1e-5f);
    EXPECT_NEAR(fill.m_AnchorMax.x, 0.75f, 1e-5f);
    // 900 / 800 is past the end and becomes 1. The next move gives 1 again, which is no change, so
    // only 0.75 and 1 are reported.
    m_Events->PointerMove(0, Screen({left + 900.0f, 960.0f}));
    m_Events->PointerMove(0, Screen({left + 1000.0f, 960.0f}));
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
    m_Events->PointerUp(0, Screen({left + 1000.0f, 960.0f}));
    EXPECT_EQ(values.size(), 2u);

    slider.SetRange(0.0f, 4.0f);
    slider.SetWholeNumbers(true);
    // Cleared after the setters, so that the list holds the taps alone.
    values.clear();
    struct Case
    {
        float m_Fraction;
        float m_Value;
    };
    // Times 4 these are 0.25, 1.5, 2.5 and 3.5. The third tells the rule: half to even gives 2,
    // where rounding halves up would give 3.
    for (const Case c : {Case{0.0625f, 0.0f}, Case{0.375f, 2.0f}, Case{0.625f, 2.0f}, Case{0.875f, 4.0f}})
    {
        Tap(Screen({left + 800.0f * c.m_Fraction, 960.0f}));
        EXPECT_FLOAT_EQ(slider.Value(), c.m_Value) << c.m_Fraction;
    }
    // Four taps but three entries, because the third lands on 2 again.
    EXPECT_EQ(values, (std::vector<float>{0.0f, 2.0f, 4.0f}));
    // Below the range, so it is clamped to 0. The value really changes from 4, yet no notification
    // is added.
    slider.SetValueWithoutNotify(-3.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f);
    EXPECT_EQ(values.size(), 3u);
}

TEST_F(Widgets, InputFieldTakesTypedTextWithinItsLimitAndEndsEditOnEnterOrPressElsewhere)
{
    auto& box = AddImage(nullptr, "Name", {0.5f, 0.5f}, {0.0f, 0.0f}, {840.0f, 128.0f});
    auto& label = AddRect(&box.GetGameObject(), "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, {800.0f, 100.0f})
                      .GetGameObject()
                      .AddComponent<Text>();
    auto& field = box.GetGameObject().AddComponent<InputField>();
    field.m_TextComponent = label.SelfRef<Text>();
    field.m_CharacterLimit = 8;
    std::vector<bool> keyboard;
    EventSystem::SetTextInputHook([&](bool active) { keyboard.push_back(active); });
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    auto changed = field.OnValueChanged.Subscribe([&](const std::string& text) { changes.push_back(text); });
    auto ended = field.OnEndEdit.Subscribe([&](const std::string& text) { ends.push_back(text); });

    // Without focus the text is dropped, and no keyboard is asked for either.
    m_Events->SubmitText("ignored");
    EXPECT_EQ(field.GetText(), "");
    Tap(CenterOnScreen(*box.GetRectTransform()));
    ASSERT_TRUE(field.IsFocused());
    EXPECT_EQ(keyboard, (std::vector<bool>{true}));

    // The control character, the newline and the lone first byte of a two-byte character are all
    // dropped. That byte is not kept for the next call either, which begins with a complete
    // character.
    m_Events->SubmitText("Mar\x01\n\xC3");
    m_Events->SubmitText("ée <sprite name=\"Coin\">");
    // The limit counts characters, not bytes: these are 8 characters in 9 bytes.
    EXPECT_EQ(field.GetText(), "Marée <s");
    m_Events->SubmitKey(EditKey::Backspace);
    m_Events->SubmitKey(EditKey::Backspace);
    m_Events->SubmitKey(EditKey::Backspace);
    m_Events->SubmitKey(EditKey::Backspace);
    EXPECT_EQ(field.GetText(), "Maré");
    // The field switches tags off in its label, so that a typed sprite tag shows as the characters
    // typed.
    EXPECT_FALSE(label.m_RichText);
    m_Events->SubmitKey(EditKey::Submit);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Maré"}));
    EXPECT_EQ(label.m_Text, "Maré");
    EXPECT_EQ(changes.front(), "Mar");

    Tap(CenterOnScreen(*box.GetRectTransform()));
    ASSERT_TRUE(field.IsFocused());
    // The box spans 896 to 1024 in height, so this press misses it. It ends the edit and reports
    // it even though the text has not changed.
    Tap(Screen({540.0f, 200.0f}));
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ends.size(), 2u);
    EXPECT_EQ(keyboard, (std::vector<bool>{true, false, true, false}));
}
