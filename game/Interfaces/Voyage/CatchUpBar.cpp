/*
 * On each update, shows or hides the card as the voyage asks, then sets the fill's width and the
 * percentage while it is shown.
 */
#include "game/Interfaces/Voyage/CatchUpBar.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Services/Localization.h"
#include "engine/UI/Text.h"
#include "game/Gameplay/LevelGameplayData.h"

#include <cmath>
#include <string>

namespace Brelto::Tidewake::Interfaces
{

void CatchUpBar::Update()
{
    const auto* voyage = GetScene().FindObjectOfType<Gameplay::LevelGameplayData>();
    const bool shown = voyage != nullptr && voyage->ShowsCatchUpBar();
    auto* card = m_Card.Get();
    if (card == nullptr)
    {
        return;
    }
    if (card->IsActiveSelf() != shown)
    {
        card->SetActive(shown);
        // No progress from 0 up gives -1, so the text is written afresh at the next showing.
        m_ShownPercent = -1;
    }
    if (!shown)
    {
        return;
    }
    // A null voyage has already returned above, because it makes shown false.
    const float progress = voyage->CatchUpProgress();
    if (auto* fill = m_Fill.Get())
    {
        fill->GetTransform().m_LocalScale.x = progress;
    }
    // The text changes only with the whole per cent.
    const int percent = static_cast<int>(std::floor(progress * 100.0f));
    // Progress of 0.479 rounds down to 47.
    if (percent != m_ShownPercent)
    {
        m_ShownPercent = percent;
        if (auto* text = m_Percent.Get())
        {
            text->m_Text =
                Engine::Localization::Instance().GetString("Level_CatchUpPercent", {std::to_string(percent)});
        }
    }
}

bool CatchUpBar::IsShown() const
{
    const auto* card = m_Card.Get();
    // A hidden parent hides the card too, hence the check through the hierarchy.
    return card != nullptr && card->IsActiveInHierarchy();
}

} // namespace Brelto::Tidewake::Interfaces
