#include "game/Interfaces/Voyage/GaugeWearInGameVisual.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Image.h"
#include "game/Interfaces/Kit/Style.h"
#include "game/Interfaces/Voyage/WearEffect.h"

#include <algorithm>

namespace Brelto::Tidewake::Interfaces
{

void GaugeWearInGameVisual::Initialization(float value, float maxValue)
{
    m_MaxValue = std::max(maxValue, 0.0f);
    m_Value = std::max(std::min(value, maxValue), 0.0f);
    const float ratio = m_MaxValue > 0.0f ? m_Value / m_MaxValue : 0.0f;
    if (auto* fill = m_Fill.Get())
    {
        fill->GetTransform().m_LocalScale.x = ratio;
    }
    if (auto* image = m_FillImage.Get())
    {
        const Engine::Color worn = Style::WARNING;
        const Engine::Color fresh = Style::CONDITION;
        image->m_Color = Engine::Color::Lerp(worn, fresh, ratio);
    }
}

void GaugeWearInGameVisual::ManageWearVisual(bool active)
{
    if (auto* effect = m_WearEffect.Get())
    {
        effect->ManageVisual(active);
    }
}

void GaugeWearInGameVisual::ManageWearEffect(int wearIndex)
{
    if (auto* effect = m_WearEffect.Get())
    {
        effect->ManageEffect(wearIndex);
    }
}

} // namespace Brelto::Tidewake::Interfaces
