#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine
{
class GameObject;
}

namespace Brelto::Tidewake::Interfaces
{

// One dot of a page indicator. It has four looks, of which exactly one shows: an item's dot selected or
// not, and the extra "new" dot selected or not; its root is drawn at the normal scale, or reduced when the
// dot stands at an end of the visible row with more items beyond it.
class Dot : public Engine::Component
{
public:
    Engine::Ref<Engine::GameObject> m_VisualEnabled;
    Engine::Ref<Engine::GameObject> m_VisualDisabled;
    Engine::Ref<Engine::GameObject> m_VisualNewEnabled;
    Engine::Ref<Engine::GameObject> m_VisualNewDisabled;
    Engine::Ref<Engine::GameObject> m_Root;
    float m_NormalScale = 1.0f;
    float m_LittleScale = 0.5f;

    void SetLook(bool selected, bool isNew, bool reduced);

    bool IsSelected() const { return m_IsSelected; }
    bool IsNew() const { return m_IsNew; }
    bool IsReduced() const { return m_IsReduced; }

private:
    bool m_IsSelected = false;
    bool m_IsNew = false;
    bool m_IsReduced = false;
};

} // namespace Brelto::Tidewake::Interfaces
