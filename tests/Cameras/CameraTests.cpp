/*
 * Exercises the camera rigs and the manager that switches them, first on small rigs built by hand,
 * then on the game's own scene. The fixture gives a control manager and a camera manager one data
 * component per state. Switch brings both to a state, after which tests rotate, zoom or advance a
 * rig and read its angles, its zoom and the values on the main and child cameras. Angles and zoom
 * build up from call to call, so several tables depend on the order of their rows. Input and time
 * are shared engine state and are reset by the tests that use them.
 */
#include "Support/GameHarness.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Input/Input.h"
#include "engine/Render/Camera.h"
#include "engine/Time/Time.h"
#include "game/Cameras/BaseCameraData.h"
#include "game/Cameras/CameraManager.h"
#include "game/Cameras/HangarCameraData.h"
#include "game/Cameras/LevelCameraData.h"
#include "game/Cameras/LevelCameraSurroundings.h"
#include "game/Cameras/SateliteCameraData.h"
#include "game/Cameras/WorldCameraData.h"
#include "game/Controls/ControlManager.h"
#include "game/Controls/HangarControlData.h"
#include "game/Controls/LevelControlData.h"
#include "game/Controls/SateliteControlData.h"
#include "game/Controls/WorldControlData.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Interfaces/Kit/InterfaceManager.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace
{

using namespace Brelto::Tidewake;
using Cameras::BaseCameraData;
using Cameras::LevelCameraData;
using Cameras::WorldCameraData;
using Data::StateType;

// The same orientation as the root's, whichever Euler triple gave it.
bool SameRotation(const glm::quat& a, const glm::quat& b)
{
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between them, so the margin of 1e-5 accepts about
    // half a degree.
    return std::fabs(glm::dot(a, b)) > 1.0f - 1e-5f;
}

// Camera manager and control manager with one rig per state, as the game scene builds them: a root that
// the state's rotation turns, the rig that SetPosition places, the main camera and one child camera.
class CameraTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto& controlsObject = m_Scene.CreateGameObject("ControlManager");
        m_Controls = &controlsObject.AddComponent<Controls::ControlManager>();
        AddControl<Controls::HangarControlData>(controlsObject);
        AddControl<Controls::LevelControlData>(controlsObject);
        AddControl<Controls::WorldControlData>(controlsObject);
        AddControl<Controls::SateliteControlData>(controlsObject);
        auto& camerasObject = m_Scene.CreateGameObject("CameraManager");
        m_Cameras = &camerasObject.AddComponent<Cameras::CameraManager>();
        // The hangar rig is added first on purpose: GetCameraData falls back to the first entry
        // when no state matches.
        m_Hangar = &AddRig<Cameras::HangarCameraData>(camerasObject);
        m_Level = &AddRig<LevelCameraData>(camerasObject);
        // x is the upper bound of the vertical angle and y the lower one, so the angle stays
        // between 5 and 60 degrees.
        m_Level->m_LimitAxis = glm::vec2(60.0f, 5.0f);
        // Degrees per unit of drag, x for the horizontal turn and y for the vertical one.
        m_Level->m_SpeedRatio = glm::vec2(0.25f, 0.15f);
        // Min and Max speak of the zoom, not of the number: 60 is the widest field of view, zoomed
        // out, and 30 the narrowest, zoomed in.
        m_Level->m_LimitZoomMin = 60.0f;
        m_Level->m_LimitZoomMax = 30.0f;
        m_Level->m_InitialZoom = 50.0f;
        m_World = &AddRig<WorldCameraData>(camerasObject);
        m_Satelite = &AddRig<Cameras::SateliteCameraData>(camerasObject);
        // The satelite data derives from the world data, so one loop sets up both. The cast gives
        // both entries the same pointer type, which the braced list needs.
        for (WorldCameraData* globe : {m_World, static_cast<WorldCameraData*>(m_Satelite)})
        {
            globe->m_LimitAxis = glm::vec2(70.0f, -70.0f);
            globe->m_SpeedRatio = glm::vec2(0.2f, 0.4f);
            // The turning speed at the closest zoom. m_SpeedRatio applies at the farthest, and
            // sizes in between are interpolated.
            globe->m_SpeedRatioMin = glm::vec2(0.05f, 0.1f);
            globe->m_LimitZoomMin = 12.0f;
            globe->m_LimitZoomMax = 3.0f;
            globe->m_InitialZoom = 9.0f;
        }
        // Comes last, so the components start with complete lists and references.
        m_Scene.Activate();
    }

    template <typename T> void AddControl(Engine::GameObject& parent)
    {
        auto& data = m_Scene.CreateGameObject("Control", &parent).AddComponent<T>();
        // The template keyword is needed because the type of data depends on T. The handle is
        // taken as the base type that the manager's list stores.
        m_Controls->m_ControlData.push_back(data.template SelfRef<Controls::BaseControlData>());
    }
    template <typename T> T& AddRig(Engine::GameObject& parent)
    {
        // The root stands on its own in the scene, with rig, camera and child camera nested below
        // it; the data component alone goes under the manager's object.
        auto& root = m_Scene.CreateGameObject("Root");
        auto& rig = m_Scene.CreateGameObject("Rig", &root);
        auto& camera = m_Scene.CreateGameObject("Camera", &rig).AddComponent<Engine::Camera>();
        auto& child =
            m_Scene.CreateGameObject("ChildCamera", &camera.GetGameObject()).AddComponent<Engine::Camera>();
        auto& data = m_Scene.CreateGameObject("CameraData", &parent).AddComponent<T>();
        data.m_Camera = camera.template SelfRef<Engine::Camera>();
        data.m_CameraChildren = {child.template SelfRef<Engine::Camera>()};
        data.m_DefaultParent = rig.SelfRef();
        data.m_Root = root.SelfRef();
        // How far the rig sits behind the root. The satelite test adds an equal offset upwards to
        // get an elevation of 45 degrees.
        data.m_DefaultDistance = 30.0f;
        m_Cameras->m_CameraData.push_back(data.template SelfRef<BaseCameraData>());
        return data;
    }
    // Controls switch before the camera, as the game manager does.
    void Switch(StateType state)
    {
        m_Controls->Initialization(state);
        m_Cameras->Initialization(state);
    }
    // AddRig gives each rig one child camera, so front is valid here; on an empty list it would be
    // undefined.
    static Engine::Camera& Child(const BaseCameraData& data) { return *data.m_CameraChildren.front().Get(); }
    // Passes the expected angles through the engine's own Euler conversion, so the comparison
    // needs no second formula. The vertical angle goes into the x component and the horizontal one
    // into y. The quaternion is returned by value, before the scratch scene goes away.
    static glm::quat RotationFor(float angleY, float angleX)
    {
        Engine::Scene scratch;
        auto& object = scratch.CreateGameObject("Scratch");
        object.GetTransform().SetLocalEulerAngles(glm::vec3(angleY, angleX, 0.0f));
        return object.GetTransform().m_LocalRotation;
    }

    Engine::Scene m_Scene;
    Controls::ControlManager* m_Controls = nullptr;
    Cameras::CameraManager* m_Cameras = nullptr;
    Cameras::HangarCameraData* m_Hangar = nullptr;
    LevelCameraData* m_Level = nullptr;
    WorldCameraData* m_World = nullptr;
    Cameras::SateliteCameraData* m_Satelite = nullptr;
};

TEST_F(CameraTest, LimitsClampWithTheLowerBoundFirstAndNeverLeaveBothBounds)
{
    struct Row
    {
        float m_Value, m_Lower, m_Upper, m_Expected;
    };
    // Values inside come back unchanged, so the comparison can be exact. In the swapped rows 45 is
    // above the upper bound 30 and becomes 30, while 20 is not above it but is below the lower
    // bound 60 and becomes 60.
    for (const Row& row : {Row{45, 30, 60, 45}, Row{75, 30, 60, 60}, Row{20, 30, 60, 30}, Row{30, 30, 60, 30},
                           Row{60, 30, 60, 60}, Row{-5, -70, 70, -5}, Row{-80, -70, 70, -70},
                           // Swapped limits: the result stays between them.
                           Row{45, 60, 30, 30}, Row{70, 60, 30, 30}, Row{20, 60, 30, 60}})
    {
        EXPECT_EQ(BaseCameraData::ClampLimits(row.m_Value, row.m_Lower, row.m_Upper), row.m_Expected)
            << row.m_Value << " in " << row.m_Lower << ".." << row.m_Upper;
    }
}

TEST_F(CameraTest, TheVoyageCameraTurnsByTheSpeedRatiosWithinItsVerticalLimits)
{
    // Set before Switch, because the initial rotation is applied like a drag when the state
    // starts.
    m_Level->m_InitialRotation = glm::vec2(-40.0f, 100.0f);
    Switch(StateType::Level);
    EXPECT_FLOAT_EQ(m_Level->_AngleX(), 10.0f) << "initial drag of -40 at 0.25 per unit";
    EXPECT_FLOAT_EQ(m_Level->_AngleY(), 20.0f) << "from the lower bound 5, plus 100 at 0.15";
    EXPECT_FLOAT_EQ(m_Level->_Zoom(), 50.0f);
    EXPECT_FLOAT_EQ(m_Level->_Camera()->GetFieldOfView(), 50.0f);

    struct Row
    {
        glm::vec2 m_Drag;
        float m_AngleX, m_AngleY;
    };
    // Each row turns on from the previous one.
    for (const Row& row : {Row{{40.0f, -100.0f}, 0.0f, 5.0f}, Row{{0.0f, 1000.0f}, 0.0f, 60.0f},
                           Row{{0.0f, -1000.0f}, 0.0f, 5.0f}, Row{{-1480.0f, 0.0f}, 10.0f, 5.0f},
                           Row{{2960.0f, 100.0f}, -10.0f, 20.0f}})
    {
        // A drag to the right lowers the horizontal angle: 10 - 40 * 0.25 = 0. That angle is
        // wrapped by full turns and keeps its sign: 0 + 370 gives 10, and 10 - 740 = -730 gives
        // -10. The vertical one is clamped instead: 5 + 1000 * 0.15 = 155 ends at 60.
        m_Level->Rotate(row.m_Drag);
        EXPECT_FLOAT_EQ(m_Level->_AngleX(), row.m_AngleX) << row.m_Drag.x << ", " << row.m_Drag.y;
        EXPECT_FLOAT_EQ(m_Level->_AngleY(), row.m_AngleY) << row.m_Drag.x << ", " << row.m_Drag.y;
        EXPECT_TRUE(SameRotation(m_Level->m_Root.Get()->GetTransform().m_LocalRotation,
                                 RotationFor(row.m_AngleY, row.m_AngleX)));
    }
}

TEST_F(CameraTest, TheVoyageZoomStaysBetweenItsLimitsOnEveryCamera)
{
    Switch(StateType::Level);
    // Scales the relative Zoom but not the absolute ChangeZoom: from 42, Zoom(3) gives 42 + 3 * 2
    // = 48, whereas ChangeZoom(42) sets 42 itself.
    m_Level->m_ZoomRatio = 2.0f;
    struct Row
    {
        bool m_Absolute;
        float m_Value;
        float m_Expected;
    };
    // The relative rows go on from the value before them: 48 + 20 = 68 is cut to 60, then 60 - 40
    // = 20 is raised to 30. Positive values widen the view.
    for (const Row& row : {Row{true, 75.0f, 60.0f}, Row{true, 20.0f, 30.0f}, Row{true, 42.0f, 42.0f},
                           Row{false, 3.0f, 48.0f}, Row{false, 10.0f, 60.0f}, Row{false, -20.0f, 30.0f}})
    {
        row.m_Absolute ? m_Level->ChangeZoom(row.m_Value) : m_Level->Zoom(row.m_Value);
        EXPECT_FLOAT_EQ(m_Level->_Zoom(), row.m_Expected) << row.m_Value;
        EXPECT_FLOAT_EQ(m_Level->_Camera()->GetFieldOfView(), row.m_Expected);
        EXPECT_FLOAT_EQ(Child(*m_Level).GetFieldOfView(), row.m_Expected) << "the child follows";
    }
}

TEST_F(CameraTest, TheGlobeSlowsItsTurnAsItZoomsIn)
{
    Switch(StateType::World);
    struct Row
    {
        float m_Size;
        glm::vec2 m_Ratio;
    };
    // The speed follows the clamped size. At 7.5, halfway from 3 to 12, x is 0.05 + 0.5 * 0.15 =
    // 0.125 and y is 0.1 + 0.5 * 0.3 = 0.25; 1 and 30 give the same speeds as 3 and 12.
    for (const Row& row : {Row{12.0f, {0.2f, 0.4f}}, Row{3.0f, {0.05f, 0.1f}}, Row{7.5f, {0.125f, 0.25f}},
                           Row{1.0f, {0.05f, 0.1f}}, Row{30.0f, {0.2f, 0.4f}}})
    {
        // Zoom is relative, so the difference from the current value is passed to reach the size
        // of the row.
        m_World->Zoom(row.m_Size - m_World->_Zoom());
        const float size = BaseCameraData::ClampLimits(row.m_Size, 3.0f, 12.0f);
        EXPECT_FLOAT_EQ(m_World->_Zoom(), size) << row.m_Size;
        EXPECT_FLOAT_EQ(m_World->_Camera()->GetOrthographicSize(), size);
        EXPECT_FLOAT_EQ(Child(*m_World).GetOrthographicSize(), size);
        EXPECT_NEAR(m_World->CurrentSpeedRatio().x, row.m_Ratio.x, 1e-6f) << row.m_Size;
        EXPECT_NEAR(m_World->CurrentSpeedRatio().y, row.m_Ratio.y, 1e-6f) << row.m_Size;
    }

    m_World->Zoom(12.0f);
    // Zoomed out fully, the ratios are 0.2 and 0.4, so the turn is -50 * 0.2 = -10 and 100 * 0.4 =
    // 40 degrees.
    m_World->Rotate(glm::vec2(50.0f, 100.0f));
    EXPECT_FLOAT_EQ(m_World->_AngleX(), -10.0f);
    EXPECT_FLOAT_EQ(m_World->_AngleY(), 40.0f);
    m_World->Rotate(glm::vec2(0.0f, 1000.0f));
    // The rig looks along the root's backward axis, so the limits apply as they are (within the rounding of
    // the angle between the two).
    EXPECT_NEAR(m_World->_AngleY(), 70.0f, 0.05f);
    // 1800 * 0.2 is a full turn, so -10 becomes -370. Unlike the voyage camera, the globe does not
    // take it back to -10.
    m_World->Rotate(glm::vec2(1800.0f, -1000.0f));
    EXPECT_FLOAT_EQ(m_World->_AngleX(), -370.0f) << "the globe keeps its turn unwrapped";
    EXPECT_NEAR(m_World->_AngleY(), -70.0f, 0.05f);

    // One fixed zoom value: the speed is the zoomed-out one, never a division by zero.
    m_World->m_LimitZoomMax = m_World->m_LimitZoomMin = 9.0f;
    m_World->Zoom(0.0f);
    // With equal limits the interpolation between them would divide by 9 - 9 = 0, so this case has
    // to take m_SpeedRatio as it is.
    EXPECT_EQ(m_World->CurrentSpeedRatio(), glm::vec2(0.2f, 0.4f));
}

TEST_F(CameraTest, TheGlobesVerticalLimitsAllowForTheRigsElevation)
{
    // The rig sits 45 degrees above the root's backward axis, so 25 degrees of turn reach the upper 70.
    m_Satelite->m_PositionOffset = glm::vec3(0.0f, 30.0f, 0.0f);
    // The offset is set before this call, so the rig is placed with it when the state starts.
    Switch(StateType::Satelite);
    m_Satelite->Rotate(glm::vec2(0.0f, 1000.0f));
    EXPECT_NEAR(m_Satelite->_AngleY(), 25.0f, 1e-3f);
    // The lower limit shifts by the same 45 degrees: -70 - 45 = -115. Both drags are far larger
    // than needed, so the limit decides where they end.
    m_Satelite->Rotate(glm::vec2(0.0f, -5000.0f));
    EXPECT_NEAR(m_Satelite->_AngleY(), -115.0f, 1e-3f);
}

TEST_F(CameraTest, TheManagerEnablesTheStatesCamerasAndRestartsThemOnAChange)
{
    EXPECT_EQ(m_Cameras->GetCameraData(StateType::Level), m_Level);
    for (BaseCameraData* data :
         {static_cast<BaseCameraData*>(m_Hangar), static_cast<BaseCameraData*>(m_Level),
          static_cast<BaseCameraData*>(m_World), static_cast<BaseCameraData*>(m_Satelite)})
    {
        // No Switch has been made yet: activating the scene alone leaves the level cameras on and
        // the other three rigs off.
        const bool expected = data == m_Level;
        EXPECT_EQ(data->_Camera()->IsEnabled(), expected);
        EXPECT_EQ(Child(*data).IsEnabled(), expected) << "children share the main camera's state";
    }
    EXPECT_EQ(m_Cameras->GetCameraData(StateType::Null), m_Hangar) << "no match falls back to the first";
    EXPECT_FALSE(m_Hangar->_Camera()->IsEnabled()) << "but enables nothing";

    // Controls drive the camera of the current state each frame, unless the manager is parked.
    auto& input = Engine::Input::Main();
    // One input object serves the whole process, so it is reset before use and again once the
    // pinch has been checked.
    input.Reset();
    input.SetScreenSize({1080, 1920});
    Switch(StateType::Level);
    input.InjectPinch(-200.0f); // -10 of pinch value: fingers apart zoom in
    input.BeginFrame(1.0f / 60.0f);
    input.EndEvents();
    // The controls read the input first and the camera then takes their values; the other way
    // round the pinch would reach the camera a frame late.
    m_Controls->UpdateControl();
    m_Cameras->UpdateCamera();
    EXPECT_FLOAT_EQ(m_Level->_Zoom(), 40.0f);
    // There is no rig for Loading, so the manager drops to the Null state, and UpdateCamera leaves
    // the zoom of 40 alone.
    m_Cameras->Initialization(StateType::Loading);
    m_Cameras->UpdateCamera();
    EXPECT_EQ(m_Cameras->StateType(), StateType::Null);
    EXPECT_FLOAT_EQ(m_Level->_Zoom(), 40.0f) << "a parked manager updates nothing";
    input.Reset();

    Switch(StateType::Level);
    EXPECT_FLOAT_EQ(m_Level->_Zoom(), 50.0f) << "a new state starts over";
    // Gives the camera a turn of 10 degrees, which the next two checks use: switching to Level
    // again keeps it, while a detour through another state sets it back to 0 and the lower bound
    // 5.
    m_Level->Rotate(glm::vec2(-40.0f, 0.0f));
    Switch(StateType::Level);
    EXPECT_FLOAT_EQ(m_Level->_AngleX(), 10.0f) << "the same state keeps the camera where it is";
    Switch(StateType::Satelite);
    Switch(StateType::Level);
    EXPECT_FLOAT_EQ(m_Level->_AngleX(), 0.0f);
    EXPECT_FLOAT_EQ(m_Level->_AngleY(), 5.0f);
}

// Open sea all round, and a chase quarter set by the test.
class ChaseSurroundings : public Cameras::LevelCameraSurroundings
{
public:
    glm::vec3 FollowPoint() const override { return glm::vec3(0.0f); }
    // Far below the rig, and with a clear share of 1 along any line, so neither the surface nor an
    // obstacle moves the camera and the chase alone changes its angles.
    float SurfaceHeight(glm::vec2, float) const override { return -100.0f; }
    float ClearShare(glm::vec3, glm::vec3, float) const override { return 1.0f; }
    std::optional<float> ChaseAngle() const override { return m_Angle; }
    // The horizontal angle the chase should reach, in degrees; empty means no preference.
    std::optional<float> m_Angle;
};

TEST_F(CameraTest, TheChaseComesRoundGentlyToTheQuarterAskedForUntilThePlayerTurnsIt)
{
    Switch(StateType::Level);
    auto& surroundings = m_Scene.CreateGameObject("Surroundings").AddComponent<ChaseSurroundings>();
    m_Level->m_Surroundings = surroundings.SelfRef<Cameras::LevelCameraSurroundings>();
    // Advances the level camera directly by the given number of frames and returns the largest
    // horizontal step in one of them, which is how the speed limit is checked.
    const auto frames = [&](int count)
    {
        float largest = 0.0f;
        for (int i = 0; i < count; ++i)
        {
            const float before = m_Level->_AngleX();
            Engine::Time::BeginFrame(1.0f / 60.0f);
            m_Level->UpdateCamera();
            largest = std::max(largest, std::abs(m_Level->_AngleX() - before));
        }
        return largest;
    };
    // Sets the angles outright, without the drag ratios: 145 horizontally and 15 vertically.
    m_Level->ChangeRotation(145.0f, 15.0f);
    surroundings.m_Angle = 215.0f;
    frames(30);
    EXPECT_FLOAT_EQ(m_Level->_AngleX(), 145.0f) << "not chasing: the camera stays where it is put";

    // From 145 to 215 is 70 degrees, at least 105 frames at 40 degrees a second. After the 60
    // frames below the turn is therefore still under way, and 300 more let it finish.
    m_Level->Chase(true);
    // Round by the stern, at most 40 degrees a second, its height and field of view kept.
    EXPECT_LE(frames(60), 40.0f / 60.0f + 1e-4f);
    EXPECT_GT(m_Level->_AngleX(), 145.0f);
    frames(300);
    EXPECT_FLOAT_EQ(m_Level->_AngleX(), 215.0f);
    EXPECT_FLOAT_EQ(m_Level->_AngleY(), 15.0f);
    EXPECT_FLOAT_EQ(m_Level->_Zoom(), 50.0f);
    EXPECT_FALSE(m_Level->FramedPanel().has_value());

    // A sail's panel takes the camera; the quarter asked for meanwhile is where closing it goes back to.
    m_Level->FramePanel(LevelCameraData::MAIN_SAIL_VIEW);
    frames(120);
    EXPECT_NEAR(m_Level->_AngleX(), LevelCameraData::MAIN_SAIL_VIEW.m_AngleX, 0.5f);
    // Changed while the panel holds the camera, so closing the panel has to lead to this angle and
    // not to the 215 from before it opened.
    surroundings.m_Angle = 145.0f;
    frames(2);
    m_Level->FramePanel(std::nullopt);
    frames(240);
    EXPECT_FLOAT_EQ(m_Level->_AngleX(), 145.0f);

    // Amidships, no preference: it stays.
    surroundings.m_Angle.reset();
    frames(60);
    EXPECT_FLOAT_EQ(m_Level->_AngleX(), 145.0f);

    // The player's turn ends it, midway too.
    surroundings.m_Angle = 215.0f;
    // At most 40 / 3, about 13.3 degrees, of the 70 are covered in 20 frames, so the player's turn
    // comes in the middle of the chase.
    frames(20);
    m_Level->Rotate(glm::vec2(-4.0f, 0.0f));
    // Read after the player's turn. The request for 215 still stands during the 300 frames that
    // follow, so an unchanged angle shows that the chase has ended.
    const float turned = m_Level->_AngleX();
    frames(300);
    EXPECT_FALSE(m_Level->Chasing());
    EXPECT_FLOAT_EQ(m_Level->_AngleX(), turned);
    // The clock is static, and the frames lambda has moved it on.
    Engine::Time::Reset();
}

// The shipped tuning: every state's zoom starts inside its limits, and hard pinches and drags end on them.
TEST(ShippedCameraTest, HardPinchesAndDragsEndOnEachStatesLimits)
{
    TestSupport::GameHarness game;
    game.Activate();
    Data::SaveManager::Instance()->_SavePlayerManager()->SetGTUVersion(100);
    game.Frames(200);
    // The states below are set by hand from a settled game; if the start does not reach the
    // hangar, the test stops here.
    ASSERT_EQ(Interfaces::InterfaceManager::Instance()->CurrentCanvasType(), Data::CanvasType::Hangar);
    auto& input = Engine::Input::Main();
    input.Reset();
    input.SetScreenSize({1080, 1920});
    // One whole frame: the touch events have to fall between BeginFrame and EndEvents, and the
    // game then runs a frame that reads them. An injected pinch is queued before the call instead.
    auto frame = [&](const std::function<void()>& events)
    {
        input.BeginFrame(1.0f / 60.0f);
        events();
        input.EndEvents();
        game.Frames(1);
    };
    auto* controls = Controls::ControlManager::Instance();
    auto* cameras = Cameras::CameraManager::Instance();
    for (const StateType state : {StateType::Level, StateType::World, StateType::Satelite})
    {
        controls->Initialization(state);
        cameras->Initialization(state);
        auto* data = cameras->CurrentCamera();
        ASSERT_EQ(data->StateType(), state);
        const std::string name = std::to_string(static_cast<int>(state));
        // The globes are seen by orthographic cameras, whose zoom is the size; the voyage camera's
        // zoom is its field of view.
        const bool orthographic = state != StateType::Level;
        auto zoom = [&]
        {
            return orthographic ? data->_Camera()->GetOrthographicSize() : data->_Camera()->GetFieldOfView();
        };
        // Max is the zoomed-in end and therefore the smaller number. The two checks after it put
        // the starting zoom between the limits.
        EXPECT_LE(data->LimitZoomMax(), data->LimitZoomMin()) << name;
        EXPECT_GE(zoom(), data->LimitZoomMax()) << name;
        EXPECT_LE(zoom(), data->LimitZoomMin()) << name;
        input.InjectPinch(-100000.0f); // lands in the next frame
        frame([] {});
        EXPECT_FLOAT_EQ(zoom(), data->LimitZoomMax()) << name << ": fingers apart zoom in to the limit";
        input.InjectPinch(100000.0f);
        frame([] {});
        EXPECT_FLOAT_EQ(zoom(), data->LimitZoomMin()) << name;

        // From the middle of the screen at 960, first up to 1900 and then down to 20. The second
        // drag starts at the limit the first one reached, so it has to cross the whole range.
        for (const float to : {1900.0f, 20.0f})
        {
            frame([&] { input.OnFingerDown(1, {540.0f, 960.0f}); });
            // Ten equal moves of 94 units, one per frame; the last one lands exactly on the end
            // point where the finger is lifted.
            for (int i = 1; i <= 10; ++i)
            {
                frame(
                    [&] {
                        input.OnFingerMove(1, {540.0f, 960.0f + (to - 960.0f) * static_cast<float>(i) / 10});
                    });
            }
            frame([&] { input.OnFingerUp(1, {540.0f, to}); });
            // The vertical angle is read through the concrete type. The state checked above makes
            // the casts valid, the satelite data being a world data as well.
            const float angleY = state == StateType::Level ? static_cast<LevelCameraData*>(data)->_AngleY()
                                                           : static_cast<WorldCameraData*>(data)->_AngleY();
            // Upward drags tilt down to the lower bound, downward ones up to the upper bound.
            EXPECT_NEAR(angleY, to > 960.0f ? data->m_LimitAxis.y : data->m_LimitAxis.x, 0.05f) << name;
        }
    }
    // Leaves no finger or screen size behind for tests that run later on the same input object.
    input.Reset();
}

} // namespace
