/*
 * Shows a long list as a short row of dots: a window of consecutive item indices is computed
 * around the selection, and each dot stands for one index in it. Initialization destroys the old
 * dots, recounts the items and creates one dot per window position. ManageDots then keeps those
 * objects and only gives them new looks, so Initialization has to come first, and again whenever
 * the number of items changes. Both end by raising OnNewDotSelected.
 */
#include "game/Interfaces/Kit/DotCoordinator.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/RectTransform.h"
#include "game/Interfaces/Kit/Dot.h"

#include <algorithm>

namespace Brelto::Tidewake::Interfaces
{

void DotCoordinator::Initialization(int id, int count)
{
    m_InitialID = id;
    ResetDot();
    // Dots left under the parent by anyone else go too.
    if (auto* parent = m_DotParent.Get())
    {
        for (Engine::Transform* child : parent->GetTransform().GetChildren())
        {
            // ResetDot has just destroyed the coordinator's own dots, so the IsDestroyed test
            // skips those should they still be listed. Children without a Dot component are left
            // alone.
            Engine::GameObject& object = child->GetGameObject();
            if (!object.IsDestroyed() && object.GetComponent<Dot>() != nullptr)
            {
                object.SetActive(false);
                GetScene().Destroy(object);
            }
        }
    }
    // The new dot counts as an item: 4 items plus the new dot give a count of 5, the new dot
    // having index 4. A negative count is taken as 0.
    m_Count = std::max(0, count) + (m_WithNewDot ? 1 : 0);
    CreateDots();
    OnNewDotSelected.Invoke(IsNewItem(id));
}

void DotCoordinator::ComputeWindow()
{
    // The window holds `visible` dots with the selection at its middle (just right of it when the count is
    // even), slid back inside the list at either end.
    const int visible = std::max(1, m_DotVisibleCountMax);
    if (m_Count <= visible)
    {
        // Everything fits, so the window is the whole list. With no items the end is -1, and the
        // loop in CreateDots makes nothing.
        m_StartIndexDot = 0;
        m_EndIndexDot = m_Count - 1;
        return;
    }
    // With 10 items and 5 visible, selection 4 gives 2 to 6; selection 9 would start at 7 but is
    // held at 5, giving 5 to 9.
    m_StartIndexDot = std::clamp(m_InitialID - visible / 2, 0, m_Count - visible);
    m_EndIndexDot = m_StartIndexDot + visible - 1;
}

void DotCoordinator::CreateDots()
{
    ComputeWindow();
    Engine::GameObject* parent = m_DotParent.Get();
    if (parent == nullptr || !m_DotTemplate)
    {
        return;
    }
    const int shown = m_EndIndexDot - m_StartIndexDot + 1;
    for (int item = m_StartIndexDot; item <= m_EndIndexDot; ++item)
    {
        const int position = item - m_StartIndexDot;
        Engine::GameObject& object = GetScene().Instantiate(m_DotTemplate, "Dot", parent);
        Dot* dot = object.GetComponent<Dot>();
        if (dot == nullptr)
        {
            GetScene().Destroy(object);
            continue;
        }
        if (auto* rect = object.GetComponent<Engine::UI::RectTransform>())
        {
            // Five dots at spacing 48 land at -96, -48, 0, 48 and 96.
            rect->m_AnchoredPosition.x =
                (static_cast<float>(position) - static_cast<float>(shown - 1) * 0.5f) * m_DotSpacing;
        }
        GiveLook(*dot, item, position, item == m_InitialID);
        m_Dots.push_back(dot->SelfRef<Dot>());
    }
}

void DotCoordinator::GiveLook(Dot& dot, int item, int position, bool selected) const
{
    // A window of 2 to 6 out of 10 items reduces both end dots; 0 to 4 reduces only the last.
    const bool firstReduced = m_StartIndexDot != 0 && position == 0;
    const bool lastReduced = position == m_DotVisibleCountMax - 1 && m_EndIndexDot != m_Count - 1;
    dot.SetLook(selected, IsNewItem(item), firstReduced || lastReduced);
}

void DotCoordinator::ManageDots(int id)
{
    if (id != m_InitialID)
    {
        if (id > m_InitialID && m_InitialID + 1 < m_Count)
        {
            ++m_InitialID;
        }
        else if (id < m_InitialID && m_InitialID > 0)
        {
            --m_InitialID;
        }
        ComputeWindow();
    }
    for (std::size_t position = 0; position < m_Dots.size(); ++position)
    {
        if (Dot* dot = m_Dots[position].Get())
        {
            // A dot keeps its place in the row while the item it stands for shifts with the
            // window.
            const int item = m_StartIndexDot + static_cast<int>(position);
            GiveLook(*dot, item, static_cast<int>(position), item == id);
        }
    }
    OnNewDotSelected.Invoke(IsNewItem(id));
}

void DotCoordinator::ResetDot()
{
    for (auto& reference : m_Dots)
    {
        if (Dot* dot = reference.Get())
        {
            dot->GetGameObject().SetActive(false);
            GetScene().Destroy(dot->GetGameObject());
        }
    }
    m_Dots.clear();
}

} // namespace Brelto::Tidewake::Interfaces
