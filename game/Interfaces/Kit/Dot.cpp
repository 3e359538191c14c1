/*
 * Shows the one visual out of four that fits the selected and new flags, and scales the root for
 * the reduced look. Missing visuals or a missing root are skipped.
 */
#include "game/Interfaces/Kit/Dot.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

namespace Brelto::Tidewake::Interfaces
{

void Dot::SetLook(bool selected, bool isNew, bool reduced)
{
    m_IsSelected = selected;
    m_IsNew = isNew;
    m_IsReduced = reduced;
    // The four conditions exclude one another: selected and new together show only
    // m_VisualNewEnabled.
    const struct
    {
        const Engine::Ref<Engine::GameObject>& m_Visual;
        bool m_Shown;
    } looks[] = {{m_VisualEnabled, selected && !isNew},
                 {m_VisualDisabled, !selected && !isNew},
                 {m_VisualNewEnabled, selected && isNew},
                 {m_VisualNewDisabled, !selected && isNew}};
    for (const auto& look : looks)
    {
        if (auto* visual = look.m_Visual.Get())
        {
            visual->SetActive(look.m_Shown);
        }
    }
    if (auto* root = m_Root.Get())
    {
        const float scale = reduced ? m_LittleScale : m_NormalScale;
        root->GetTransform().m_LocalScale = {scale, scale, 1.0f};
    }
}

} // namespace Brelto::Tidewake::Interfaces
