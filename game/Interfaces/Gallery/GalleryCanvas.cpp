/*
 * Opens the widget gallery's one interaction: PressSample searches the canvas root for the node
 * named "Pressed" and sends a pointer down at its centre, so the page must be laid out first.
 */
#include "game/Interfaces/Gallery/GalleryCanvas.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RectTransform.h"

namespace Brelto::Tidewake::Interfaces
{

namespace
{
// Depth first, so a match inside an earlier sibling wins over a later sibling; the starting node
// itself is not tested.
Engine::GameObject* FindChild(Engine::GameObject& node, const std::string& name)
{
    for (auto* child : node.GetTransform().GetChildren())
    {
        Engine::GameObject& object = child->GetGameObject();
        if (object.GetName() == name)
        {
            return &object;
        }
        if (auto* found = FindChild(object, name))
        {
            return found;
        }
    }
    return nullptr;
}
} // namespace

void GalleryCanvas::PressSample()
{
    auto* events = Engine::UI::EventSystem::Current();
    Engine::GameObject* pressed = m_Root ? FindChild(*m_Root.Get(), "Pressed") : nullptr;
    if (events == nullptr || pressed == nullptr)
    {
        return;
    }
    auto* rect = pressed->GetComponent<Engine::UI::RectTransform>();
    // No pointer up follows, so the button stays held.
    events->PointerDown(0, rect->LocalToScreen(rect->LocalRect().Center()));
}

} // namespace Brelto::Tidewake::Interfaces
