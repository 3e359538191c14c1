#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/Rect.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Selectable.h"
#include "game/Interfaces/Kit/Style.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace TestSupport
{

// Where a finger presses a control, as the interface answers it: the box around the surfaces that take the
// press for it (its own and its children's raycast targets, but not those of a control nested in it), cut to
// the masks it is shown through.
struct TouchArea
{
    const Engine::GameObject* m_Object = nullptr;
    Engine::UI::Rect m_Rect;
    // The whole area shows: no mask cuts it (a list row half scrolled out is judged once scrolled in).
    bool m_Whole = true;
};

namespace TouchTargetsDetail
{
inline bool TakesPresses(const Engine::GameObject& object)
{
    for (const auto& component : object.GetComponents())
    {
        const auto* graphic = dynamic_cast<const Engine::UI::Graphic*>(component.get());
        if (graphic != nullptr && graphic->IsEnabled() && graphic->m_RaycastTarget)
        {
            return true;
        }
    }
    return false;
}

inline void Collect(const Engine::GameObject& object, bool root, std::optional<Engine::UI::Rect>& box)
{
    if (!object.IsActiveInHierarchy() || (!root && object.GetComponent<Engine::UI::Selectable>() != nullptr))
    {
        return;
    }
    const auto* rect = object.GetComponent<Engine::UI::RectTransform>();
    if (rect != nullptr && TakesPresses(object))
    {
        const Engine::UI::Rect own = rect->CanvasRect();
        box = box ? Engine::UI::Rect::FromMinMax(glm::min(box->Min(), own.Min()),
                                                 glm::max(box->Max(), own.Max()))
                  : own;
    }
    for (const Engine::Transform* child : object.GetTransform().GetChildren())
    {
        Collect(child->GetGameObject(), false, box);
    }
}

// Whether a press at `canvasPoint` of `canvas` lands on `object` or inside it.
inline bool Reaches(const Engine::GameObject& object, const Engine::UI::Canvas& canvas, glm::vec2 canvasPoint)
{
    const auto* events = Engine::UI::EventSystem::Current();
    return events != nullptr && events->Reaches(object, canvas.CanvasToScreen(canvasPoint));
}

// Whether a press lands on `object` somewhere in `area`: at one of the points of a 5 x 5 grid over it.
inline bool ReachesAnywhere(const Engine::GameObject& object, const Engine::UI::Canvas& canvas,
                            const Engine::UI::Rect& area)
{
    for (int i = 0; i < 5; ++i)
    {
        for (int j = 0; j < 5; ++j)
        {
            const glm::vec2 step{static_cast<float>(i) / 4.0f, static_cast<float>(j) / 4.0f};
            if (Reaches(object, canvas,
                        area.Min() + glm::vec2(1.0f) + (area.Size() - glm::vec2(2.0f)) * step))
            {
                return true;
            }
        }
    }
    return false;
}

inline bool IsInside(const Engine::GameObject& inner, const Engine::GameObject& outer)
{
    for (const Engine::Transform* at = &inner.GetTransform(); at != nullptr; at = at->GetParent())
    {
        if (&at->GetGameObject() == &outer)
        {
            return true;
        }
    }
    return false;
}

inline std::string Describe(const Engine::GameObject& object)
{
    std::string path = object.GetName();
    const Engine::Transform* parent = object.GetTransform().GetParent();
    for (int i = 0; i < 2 && parent != nullptr; ++i, parent = parent->GetParent())
    {
        path = parent->GetGameObject().GetName() + "/" + path;
    }
    return path;
}
} // namespace TouchTargetsDetail

// The touch areas of the controls a finger reaches now (somewhere in the area a press lands on them), on
// every canvas of the scene: buttons, switches, fields and sliders, enabled or not.
inline std::vector<TouchArea> ReachableTouchAreas(Engine::Scene& scene)
{
    namespace D = TouchTargetsDetail;
    std::vector<TouchArea> areas;
    for (auto* control : scene.FindObjectsOfType<Engine::UI::Selectable>())
    {
        const Engine::GameObject& object = control->GetGameObject();
        const auto* rect = object.GetComponent<Engine::UI::RectTransform>();
        const Engine::UI::Canvas* canvas = rect != nullptr ? rect->GetCanvas() : nullptr;
        std::optional<Engine::UI::Rect> box;
        if (canvas == nullptr || !object.IsActiveInHierarchy() || !control->IsEnabled())
        {
            continue;
        }
        D::Collect(object, true, box);
        if (!box)
        {
            continue;
        }
        TouchArea area{&object, *box, true};
        for (const Engine::Transform* at = object.GetTransform().GetParent(); at != nullptr;
             at = at->GetParent())
        {
            const auto* mask = at->GetGameObject().GetComponent<Engine::UI::RectMask>();
            const auto* maskRect = at->GetGameObject().GetComponent<Engine::UI::RectTransform>();
            if (mask != nullptr && mask->IsEnabled() && maskRect != nullptr)
            {
                const Engine::UI::Rect cut = area.m_Rect.Intersect(maskRect->CanvasRect());
                area.m_Whole = area.m_Whole && cut == area.m_Rect;
                area.m_Rect = cut;
            }
        }
        if (area.m_Rect.width > 0.0f && area.m_Rect.height > 0.0f &&
            D::ReachesAnywhere(object, *canvas, area.m_Rect))
        {
            areas.push_back(area);
        }
    }
    return areas;
}

// The house rule for what a finger presses: every control reached is at least Style::TOUCH_TARGET wide and
// high, and no two take presses in the same place (a control inside another, such as a card's information
// button, is the card's own business). `where` names the screen in the failures.
inline void ExpectFingerSized(Engine::Scene& scene, const std::string& where)
{
    namespace D = TouchTargetsDetail;
    constexpr float LEAST = Brelto::Tidewake::Interfaces::Style::TOUCH_TARGET - 0.5f;
    const std::vector<TouchArea> areas = ReachableTouchAreas(scene);
    EXPECT_FALSE(areas.empty()) << where << ": nothing to press";
    for (std::size_t i = 0; i < areas.size(); ++i)
    {
        const TouchArea& area = areas[i];
        if (area.m_Whole)
        {
            EXPECT_TRUE(area.m_Rect.width >= LEAST && area.m_Rect.height >= LEAST)
                << where << ": " << D::Describe(*area.m_Object) << " takes presses on " << area.m_Rect.width
                << " x " << area.m_Rect.height;
        }
        for (std::size_t j = i + 1; j < areas.size(); ++j)
        {
            const TouchArea& other = areas[j];
            if (D::IsInside(*area.m_Object, *other.m_Object) || D::IsInside(*other.m_Object, *area.m_Object))
            {
                continue;
            }
            const Engine::UI::Rect shared = area.m_Rect.Intersect(other.m_Rect);
            EXPECT_FALSE(shared.width > 0.5f && shared.height > 0.5f)
                << where << ": " << D::Describe(*area.m_Object) << " and " << D::Describe(*other.m_Object)
                << " share " << shared.width << " x " << shared.height;
        }
    }
}

} // namespace TestSupport
