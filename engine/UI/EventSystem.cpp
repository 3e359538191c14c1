/*
 * Turns pointer downs, moves and ups into handler calls on scene objects, and typed text into
 * edits of the selected input field. A press finds the graphic under the point, climbs to the
 * nearest handlers, and stores the press, click and drag targets per pointer id. Later moves and
 * the release act on those stored targets, not on whatever lies under the pointer by then.
 * Handlers may change the scene, so targets are kept as Refs and fetched again, with a null check,
 * for each event.
 */
#include "engine/UI/EventSystem.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/IDragHandler.h"
#include "engine/UI/IPointerClickHandler.h"
#include "engine/UI/IPointerDownHandler.h"
#include "engine/UI/IPointerUpHandler.h"
#include "engine/UI/InputField.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/RectTransform.h"

#include <algorithm>

namespace Engine::UI
{

namespace
{
// Handlers are interfaces that a component also inherits, so they are found by dynamic_cast. A
// disabled handler does not count, which lets an ancestor's handler take the event.
template <typename Handler> bool HasHandler(const GameObject& object)
{
    for (const auto& component : object.GetComponents())
    {
        if (dynamic_cast<Handler*>(component.get()) != nullptr && component->IsActiveAndEnabled())
        {
            return true;
        }
    }
    return false;
}

// The object itself or its nearest ancestor with a live handler of that kind.
template <typename Handler> GameObject* FindHandlerObject(GameObject* start)
{
    for (GameObject* object = start; object != nullptr;)
    {
        if (HasHandler<Handler>(*object))
        {
            return object;
        }
        Transform* parent = object->GetTransform().GetParent();
        object = parent != nullptr ? &parent->GetGameObject() : nullptr;
    }
    return nullptr;
}

// Calls every live handler of that kind on the object. The list is taken first, since a handler may
// add, remove or disable components.
template <typename Handler, typename Call> void Execute(GameObject* object, Call call)
{
    // Covers both a press that found no target and a target destroyed since the press.
    if (object == nullptr || object->IsDestroyed())
    {
        return;
    }
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object->GetComponents())
    {
        if (dynamic_cast<Handler*>(component.get()) != nullptr)
        {
            handlers.push_back(component->SelfRef<Component>());
        }
    }
    for (const auto& handler : handlers)
    {
        // Checked just before the call, so a component that an earlier handler in this loop
        // removed or disabled is skipped.
        if (Component* component = handler.Get(); component != nullptr && component->IsActiveAndEnabled())
        {
            call(*dynamic_cast<Handler*>(component));
        }
    }
}

// Turns null into an empty Ref, so callers can store a failed search without a test.
Ref<GameObject> RefOf(GameObject* object)
{
    return object != nullptr ? object->SelfRef() : Ref<GameObject>();
}

// Visits the parent before its children and the children in order, and overwrites hit on each
// match, so the last match, drawn on top, wins. parentToCanvas gathers the matrices on the way
// down; insideClip turns false once an enabled mask excludes the point.
void Walk(GameObject& object, const glm::mat3& parentToCanvas, glm::vec2 canvasPoint, bool insideClip,
          GameObject*& hit)
{
    if (!object.IsActiveSelf() || object.IsDestroyed())
    {
        return;
    }
    // The return comes before the children, so a nested group that does block cannot bring its
    // part of the subtree back.
    if (const auto* group = object.GetComponent<CanvasGroup>();
        group != nullptr && group->IsEnabled() && !group->m_BlocksRaycasts)
    {
        return;
    }
    const auto* rect = object.GetComponent<RectTransform>();
    // Without a rect there is no matrix to hand down, so the whole branch is left out.
    if (rect == nullptr)
    {
        return;
    }
    const glm::mat3 toCanvas = parentToCanvas * rect->LocalToParentMatrix();
    // The point is brought into the rect's own space, so rotated and scaled rects need only a
    // plain Contains test. The third component, 1, makes the translation apply.
    const glm::vec2 local = glm::vec2(glm::inverse(toCanvas) * glm::vec3(canvasPoint, 1.0f));
    const bool inside = rect->LocalRect().Contains(local);
    if (insideClip && inside)
    {
        for (const auto& component : object.GetComponents())
        {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (graphic != nullptr && graphic->IsEnabled() && !graphic->IsDestroyed() &&
                graphic->m_RaycastTarget)
            {
                hit = &object;
                break;
            }
        }
    }
    const auto* mask = object.GetComponent<RectMask>();
    // A child may stick out of its parent and still be hit; only an enabled mask requires the
    // point to be inside. With a mask from 0 to 100 and a point at x 150, the children are not
    // visited.
    const bool childClip = insideClip && (mask == nullptr || !mask->IsEnabled() || inside);
    if (!childClip)
    {
        return;
    }
    for (Transform* child : object.GetTransform().GetChildren())
    {
        // A child with its own canvas is left to Raycast, which starts a walk at each canvas in
        // the ordered list.
        if (child->GetGameObject().GetComponent<Canvas>() == nullptr)
        {
            Walk(child->GetGameObject(), toCanvas, canvasPoint, childClip, hit);
        }
    }
}
} // namespace

EventSystem::EventSystem()
{
    // The system built last becomes the current one.
    s_Current = this;
}

EventSystem::~EventSystem()
{
    // An older system destroyed after a newer one was built must not clear the newer one's entry.
    if (s_Current == this)
    {
        s_Current = nullptr;
    }
}

EventSystem* EventSystem::Current()
{
    return s_Current;
}

void EventSystem::SetTextInputHook(std::function<void(bool)> hook)
{
    s_TextInputHook = std::move(hook);
}

void EventSystem::RequestTextInput(bool active)
{
    if (s_TextInputHook)
    {
        s_TextInputHook(active);
    }
}

std::vector<Canvas*> EventSystem::OrderedCanvases() const
{
    return Canvas::OrderedCanvases(GetScene());
}

GameObject* EventSystem::Raycast(glm::vec2 screenPosition) const
{
    // One hit is shared by all the walks. Canvases come bottom first, so a match on a later canvas
    // replaces an earlier one.
    GameObject* hit = nullptr;
    for (Canvas* canvas : OrderedCanvases())
    {
        glm::vec2 canvasPoint;
        if (!canvas->ScreenToCanvas(screenPosition, canvasPoint))
        {
            continue;
        }
        Walk(canvas->GetGameObject(), glm::mat3(1.0f), canvasPoint, true, hit);
    }
    return hit;
}

GameObject* EventSystem::PressTarget(glm::vec2 screenPosition) const
{
    GameObject* hit = Raycast(screenPosition);
    // With no filter set, the hit passes through. A refused hit gives null; the search does not go
    // on to targets beneath it.
    return hit != nullptr && m_PressFilter && !m_PressFilter(*hit) ? nullptr : hit;
}

bool EventSystem::Reaches(const GameObject& object, glm::vec2 screenPosition) const
{
    for (const GameObject* hit = PressTarget(screenPosition); hit != nullptr;)
    {
        if (hit == &object)
        {
            return true;
        }
        const Transform* parent = hit->GetTransform().GetParent();
        hit = parent != nullptr ? &parent->GetGameObject() : nullptr;
    }
    return false;
}

bool EventSystem::IsPointerOverInterface(int pointerId) const
{
    // Positions stay recorded after release, so this also answers for a lifted pointer. An id
    // never seen gives false.
    const auto found = m_LastPositions.find(pointerId);
    return found != m_LastPositions.end() && IsPointerOverInterface(found->second);
}

void EventSystem::SetSelected(GameObject* object)
{
    GameObject* previous = m_Selected.Get();
    if (previous == object)
    {
        return;
    }
    // Stored before the old field is deactivated, so code that runs during deactivation already
    // sees the new selection.
    m_Selected = RefOf(object);
    if (previous != nullptr)
    {
        if (auto* field = previous->GetComponent<InputField>())
        {
            field->DeactivateInputField();
        }
    }
}

PointerEventData& EventSystem::Refresh(PointerState& state, glm::vec2 screenPosition)
{
    PointerEventData& data = state.m_Data;
    // The delta needs the old position, so it is taken before the position is overwritten.
    data.m_Delta = screenPosition - data.m_Position;
    data.m_Position = screenPosition;
    data.m_PointerPress = state.m_Press.Get();
    data.m_PointerDrag = state.m_Drag.Get();
    // Uses Raycast and not PressTarget: the press filter does not affect the reported hit.
    data.m_CurrentHit = Raycast(screenPosition);
    return data;
}

void EventSystem::PointerDown(int pointerId, glm::vec2 screenPosition)
{
    // A second down with the same id and no up between them ends the first press without a click,
    // so its targets still get their up and end-drag calls.
    if (m_Pointers.contains(pointerId))
    {
        EndPointer(pointerId, screenPosition, false);
    }
    m_LastPositions[pointerId] = screenPosition;
    PointerState& state = m_Pointers[pointerId];
    state.m_Data.m_PointerId = pointerId;
    state.m_Data.m_Position = screenPosition;
    state.m_Data.m_PressPosition = screenPosition;
    GameObject* hit = PressTarget(screenPosition);
    GameObject* press = FindHandlerObject<IPointerDownHandler>(hit);
    GameObject* click = FindHandlerObject<IPointerClickHandler>(hit);
    // With no down handler in the chain, the click object stands in as the press target and can
    // still receive the pointer up.
    if (press == nullptr)
    {
        press = click;
    }
    state.m_Press = RefOf(press);
    state.m_Click = RefOf(click);
    state.m_Drag = RefOf(FindHandlerObject<IDragHandler>(hit));
    state.m_Data.m_EligibleForClick = true;
    state.m_Data.m_Dragging = false;

    // Pressing outside the selected object deselects it before the new target's down handler runs.
    if (GameObject* selected = m_Selected.Get();
        selected != nullptr && selected != press && selected != click)
    {
        SetSelected(nullptr);
    }
    PointerEventData& data = Refresh(state, screenPosition);
    data.m_Delta = glm::vec2(0.0f);
    Execute<IPointerDownHandler>(press,
                                 [&](IPointerDownHandler& handler) { handler.HandlePointerDown(data); });
}

void EventSystem::PointerMove(int pointerId, glm::vec2 screenPosition)
{
    m_LastPositions[pointerId] = screenPosition;
    const auto found = m_Pointers.find(pointerId);
    // A move without a press only updates the last position; no handler is called.
    if (found == m_Pointers.end())
    {
        return;
    }
    PointerState& state = found->second;
    PointerEventData& data = Refresh(state, screenPosition);
    GameObject* drag = state.m_Drag.Get();
    // With no drag target, distance does not cancel the click; EndPointer decides by where the
    // release lands.
    if (drag == nullptr)
    {
        return;
    }
    // Measured straight from the press point, not along the path. At the default 12, an offset of
    // (9, 0) does nothing, while (9, 8), about 12.04 long, starts the drag.
    if (!data.m_Dragging && glm::length(screenPosition - data.m_PressPosition) >= m_DragThreshold)
    {
        data.m_Dragging = true;
        data.m_EligibleForClick = false;
        GameObject* press = state.m_Press.Get();
        if (press != nullptr && press != drag)
        {
            // The press belongs to a button under the finger; the drag now belongs to its scroll view, so
            // the button is released without a click.
            Execute<IPointerUpHandler>(press,
                                       [&](IPointerUpHandler& handler) { handler.HandlePointerUp(data); });
            // Cleared so that EndPointer does not send a second pointer up.
            state.m_Press = nullptr;
            data.m_PointerPress = nullptr;
        }
        Execute<IDragHandler>(drag, [&](IDragHandler& handler) { handler.HandleBeginDrag(data); });
    }
    // The move that starts a drag also delivers its first HandleDrag, whose delta covers only that
    // last move.
    if (data.m_Dragging)
    {
        Execute<IDragHandler>(drag, [&](IDragHandler& handler) { handler.HandleDrag(data); });
    }
}

void EventSystem::PointerUp(int pointerId, glm::vec2 screenPosition)
{
    m_LastPositions[pointerId] = screenPosition;
    EndPointer(pointerId, screenPosition, true);
}

void EventSystem::CancelPointer(int pointerId)
{
    const auto found = m_Pointers.find(pointerId);
    if (found != m_Pointers.end())
    {
        EndPointer(pointerId, found->second.m_Data.m_Position, false);
    }
}

void EventSystem::EndPointer(int pointerId, glm::vec2 screenPosition, bool allowClick)
{
    const auto found = m_Pointers.find(pointerId);
    if (found == m_Pointers.end())
    {
        return;
    }
    // Moved out and erased before any handler runs, so handlers see the pointer as up and a nested
    // call for this id finds nothing to end.
    PointerState state = std::move(found->second);
    m_Pointers.erase(found);
    PointerEventData& data = Refresh(state, screenPosition);
    GameObject* press = state.m_Press.Get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& handler) { handler.HandlePointerUp(data); });
    GameObject* click = state.m_Click.Get();
    // The release must climb to the same click object as the press. Pressing a button's label and
    // releasing on its icon still clicks, since both lead to the button.
    if (allowClick && data.m_EligibleForClick && click != nullptr &&
        FindHandlerObject<IPointerClickHandler>(data.m_CurrentHit) == click)
    {
        Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& handler)
                                      { handler.HandlePointerClick(data); });
    }
    // Runs for cancelled pointers too, so a begun drag gets its end call, after the pointer up.
    if (data.m_Dragging)
    {
        Execute<IDragHandler>(state.m_Drag.Get(),
                              [&](IDragHandler& handler) { handler.HandleEndDrag(data); });
    }
}

void EventSystem::SubmitText(std::string_view utf8)
{
    if (GameObject* selected = m_Selected.Get())
    {
        // Text is dropped when nothing is selected or the selected object has no input field.
        if (auto* field = selected->GetComponent<InputField>())
        {
            field->InsertText(utf8);
        }
    }
}

void EventSystem::SubmitKey(EditKey key)
{
    if (GameObject* selected = m_Selected.Get())
    {
        if (auto* field = selected->GetComponent<InputField>())
        {
            if (key == EditKey::Backspace)
            {
                field->DeleteBackward();
            }
            else
            {
                field->Submit();
            }
        }
    }
}

} // namespace Engine::UI
