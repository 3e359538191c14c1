#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/UI/PointerEventData.h"

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <string_view>
#include <vector>

namespace Engine
{
class GameObject;
}

namespace Engine::UI
{

class Canvas;

enum class EditKey
{
    Backspace,
    // Enter or the keyboard's done key: ends the edit.
    Submit,
};

// Routes pointers to the interface. The platform (or a test) feeds pointer downs, moves and ups in screen
// pixels; each goes to the topmost raycast-target graphic under the pointer, across every canvas of the
// scene (world canvases below screen canvases, then by sort order, then tree order), and from there up the
// tree to the first object with a handler for it. A press that moves past the drag threshold becomes a drag
// of the nearest drag handler and can no longer click. Typed text goes to the selected input field.
class EventSystem : public Component
{
public:
    EventSystem();
    ~EventSystem() override;

    // The event system of the running scene, or null.
    static EventSystem* Current();
    // Called with true when an input field wants the platform's text input (on-screen keyboard), false
    // when it is done.
    static void SetTextInputHook(std::function<void(bool)> hook);
    static void RequestTextInput(bool active);

    // Screen pixels; about 1.5 mm on a phone.
    float m_DragThreshold = 12.0f;
    // While set, a press lands only on a topmost target it accepts; any other press reaches nothing (the
    // pointer still counts as over the interface, so it never falls through to the game area).
    std::function<bool(const GameObject& hit)> m_PressFilter;

    void PointerDown(int pointerId, glm::vec2 screenPosition);
    void PointerMove(int pointerId, glm::vec2 screenPosition);
    void PointerUp(int pointerId, glm::vec2 screenPosition);
    // The platform lost the pointer (the app went to the background): ends it without a click.
    void CancelPointer(int pointerId);

    void SubmitText(std::string_view utf8);
    void SubmitKey(EditKey key);

    // Topmost raycast target under a screen point, or null.
    GameObject* Raycast(glm::vec2 screenPosition) const;
    // Whether a press at a screen point lands on `object`: the topmost target there is the object or lies
    // inside it, and the press filter lets it through.
    bool Reaches(const GameObject& object, glm::vec2 screenPosition) const;
    bool IsPointerOverInterface(glm::vec2 screenPosition) const { return Raycast(screenPosition) != nullptr; }
    // Whether that pointer, at its last known position, is over an interface element.
    bool IsPointerOverInterface(int pointerId) const;
    bool IsPointerDown(int pointerId) const { return m_Pointers.contains(pointerId); }

    GameObject* Selected() const { return m_Selected.Get(); }
    // Selecting another object (or none) ends the edit of a selected input field.
    void SetSelected(GameObject* object);

    // Canvases of the scene in the order they are drawn and hit (last on top).
    std::vector<Canvas*> OrderedCanvases() const;

private:
    struct PointerState
    {
        PointerEventData m_Data;
        Ref<GameObject> m_Press;
        Ref<GameObject> m_Drag;
        Ref<GameObject> m_Click;
    };

    PointerEventData& Refresh(PointerState& state, glm::vec2 screenPosition);
    // The topmost target a press at that point lands on: the raycast's, unless the press filter refuses it.
    GameObject* PressTarget(glm::vec2 screenPosition) const;
    void EndPointer(int pointerId, glm::vec2 screenPosition, bool allowClick);

    std::map<int, PointerState> m_Pointers;
    std::map<int, glm::vec2> m_LastPositions;
    Ref<GameObject> m_Selected;

    static inline EventSystem* s_Current = nullptr;
    static inline std::function<void(bool)> s_TextInputHook;
};

} // namespace Engine::UI
