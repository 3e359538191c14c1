#include "game/Interfaces/Voyage/GaugeWearInGameVisual.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Image.h"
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
        const Engine::Color worn = Engine::Color::FromHex(0xFF6B5B);
        const Engine::Color fresh = Engine::Color::FromHex(0x5FC3E4);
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
