/*
 * Gives UI tests a live scene, short ways to add rects and images to it, and direct control of
 * time and pointer input. Layout values are in canvas units with y up, while pointer events take
 * screen pixels with y down, so positions pass through the conversion helpers first. Nothing
 * advances by itself: animation and inertia move only when a test steps frames.
 */
#pragma once

#include "engine/Core/Scene.h"
#include "engine/Time/Time.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"

#include <gtest/gtest.h>
#include <string>

// A scene with one screen canvas and an event system, on a framebuffer of half the reference size so that
// every test also goes through the canvas scaling.
class UiTestScene : public ::testing::Test
{
protected:
    // The screen size is half of 1080 by 1920, so one pixel is two canvas units. The fixed step
    // makes 60 frames exactly one second, whatever the speed of the machine.
    void SetUp() override
    {
        Engine::Time::Reset();
        Engine::Time::SetFixedFrameDelta(1.0f / 60.0f);
        Engine::UI::Canvas::SetScreenSize({540.0f, 960.0f});
        m_Root = &m_Scene.CreateGameObject("Canvas");
        m_Root->AddComponent<Engine::UI::RectTransform>();
        m_Canvas = &m_Root->AddComponent<Engine::UI::Canvas>();
        m_Events = &m_Scene.CreateGameObject("EventSystem").AddComponent<Engine::UI::EventSystem>();
        m_Scene.Activate();
    }

    // These settings are static and outlive the fixture, so without the reset they would leak into
    // the next test. Clearing the hook also drops a callback that may refer to a test's local
    // variables.
    void TearDown() override
    {
        Engine::Time::SetFixedFrameDelta(std::nullopt);
        Engine::UI::Canvas::SetScreenSize({1080.0f, 1920.0f});
        Engine::UI::EventSystem::SetTextInputHook(nullptr);
    }

    // A null parent means the canvas root. Both anchors are set to the same point, so the size is
    // absolute and does not stretch with the parent.
    Engine::UI::RectTransform& AddRect(Engine::GameObject* parent, const std::string& name, glm::vec2 anchor,
                                       glm::vec2 position, glm::vec2 size)
    {
        Engine::GameObject& object = m_Scene.CreateGameObject(name, parent != nullptr ? parent : m_Root);
        auto& rect = object.AddComponent<Engine::UI::RectTransform>();
        rect.SetAnchors(anchor, anchor);
        rect.m_AnchoredPosition = position;
        rect.m_SizeDelta = size;
        return rect;
    }

    Engine::UI::Image& AddImage(Engine::GameObject* parent, const std::string& name, glm::vec2 anchor,
                                glm::vec2 position, glm::vec2 size)
    {
        return AddRect(parent, name, anchor, position, size)
            .GetGameObject()
            .AddComponent<Engine::UI::Image>();
    }

    // Screen pixels (y down) of a point given in canvas units (y up).
    static glm::vec2 Screen(glm::vec2 canvasPoint)
    {
        // For example, (540, 1500) at scale 540 / 1080 = 0.5 becomes x = 270 and y = 960 - 750 =
        // 210.
        const glm::vec2 size = Engine::UI::Canvas::ScreenSize();
        const float scale = size.x / Engine::UI::Canvas::REFERENCE_WIDTH;
        return {canvasPoint.x * scale, size.y - canvasPoint.y * scale};
    }

    static glm::vec2 CenterOnScreen(const Engine::UI::RectTransform& rect)
    {
        return rect.LocalToScreen(rect.LocalRect().Center());
    }

    void Frame(int count = 1)
    {
        for (int i = 0; i < count; ++i)
        {
            // The zero passed in is not the step used: the fixed delta from SetUp decides what
            // DeltaTime returns.
            Engine::Time::BeginFrame(0.0f);
            m_Scene.Update(Engine::Time::DeltaTime());
        }
    }

    void Tap(glm::vec2 screen)
    {
        m_Events->PointerDown(0, screen);
        m_Events->PointerUp(0, screen);
    }

    Engine::Scene m_Scene;
    // Plain pointers to objects created in m_Scene, null until SetUp has run.
    Engine::GameObject* m_Root = nullptr;
    Engine::UI::Canvas* m_Canvas = nullptr;
    Engine::UI::EventSystem* m_Events = nullptr;
};
