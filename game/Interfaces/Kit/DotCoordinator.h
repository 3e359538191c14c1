#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Scene.h"

#include <glm/glm.hpp>
#include <vector>

namespace Engine
{
class GameObject;
}

namespace Brelto::Tidewake::Interfaces
{

class Dot;
class LayoutKit;

// The page dots under a browsed list: one dot per item (and, when asked, one extra "new" dot after the
// last item), at most `m_DotVisibleCountMax` of them shown at once in a window that follows the
// selection; the dots at an end of the window are drawn small when more items lie beyond it.
class DotCoordinator : public Engine::Component
{
public:
    // Raised with true when the selected dot is the extra new dot.
    static inline Engine::Event<bool> OnNewDotSelected;

    // Builds one dot on the object it is given: a Dot component with its four looks, and a RectTransform.
    Engine::Prefab m_DotTemplate;
    Engine::Ref<Engine::GameObject> m_DotParent;
    bool m_WithNewDot = false;
    int m_DotVisibleCountMax = 5;
    // Centre-to-centre distance of the dots, which sit in one row centred in their parent.
    float m_DotSpacing = 48.0f;
    std::vector<Engine::Ref<Dot>> m_Dots;

    // A row of page dots under `parent`, centred at `offset` from `anchor`, with the game's dot looks (laid
    // out in DotCoordinatorLayout.cpp).
    static DotCoordinator& BuildLayout(LayoutKit& kit, Engine::GameObject& parent, glm::vec2 anchor,
                                       glm::vec2 offset, bool withNewDot);

    // Rebuilds the dots for `count` items with item `id` selected.
    void Initialization(int id, int count);
    // Moves the selection to item `id`, the window following by one step.
    void ManageDots(int id);
    // Destroys the dots shown.
    void ResetDot();

    int InitialID() const { return m_InitialID; }
    int Count() const { return m_Count; }
    int StartIndexDot() const { return m_StartIndexDot; }
    int EndIndexDot() const { return m_EndIndexDot; }

private:
    void ComputeWindow();
    void CreateDots();
    void GiveLook(Dot& dot, int item, int position, bool selected) const;
    bool IsNewItem(int item) const { return m_WithNewDot && item == m_Count - 1; }

    int m_InitialID = 0;
    int m_Count = 0;
    int m_StartIndexDot = 0;
    int m_EndIndexDot = -1;
};

} // namespace Brelto::Tidewake::Interfaces
