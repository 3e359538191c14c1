/*
 * Draws an element's condition. Initialization clamps the value and drives the fill's width, its
 * colour and the percentage from one ratio, while the wear calls are passed on to the WearEffect.
 */
#include "game/Interfaces/Voyage/GaugeWearInGameVisual.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Game/LibraryManager.h"
#include "game/Interfaces/Kit/Style.h"
#include "game/Interfaces/Voyage/WearEffect.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Brelto::Tidewake::Interfaces
{

void GaugeWearInGameVisual::Initialization(float value, float maxValue)
{
    m_MaxValue = std::max(maxValue, 0.0f);
    // With a maximum of 100, a value of 120 is held at 100 and one of -5 at 0.
    m_Value = std::max(std::min(value, maxValue), 0.0f);
    // A maximum of zero or less gives ratio 0 instead of a division by zero.
    const float ratio = m_MaxValue > 0.0f ? m_Value / m_MaxValue : 0.0f;
    if (auto* fill = m_Fill.Get())
    {
        fill->GetTransform().m_LocalScale.x = ratio;
    }
    if (auto* image = m_FillImage.Get())
    {
        // The bands of the hangar's and the maintenance's condition bars, so that a part shows one colour
        // ashore and at sea.
        const auto* library = Game::LibraryManager::Instance();
        image->m_Color = library != nullptr ? library->LerpBarColors(ratio)
                                            : Engine::Color::Lerp(Style::WARNING, Style::CONDITION, ratio);
    }
    ShowPercent(ratio);
}

void GaugeWearInGameVisual::ShowPercent(float ratio)
{
    if (auto* percent = m_Percent.Get())
    {
        // Rounds down, so 0.999 shows 99 %; the added 0.001 keeps a product such as 28.9999 from
        // showing 28.
        percent->m_Text =
            std::to_string(static_cast<int>(std::floor(std::clamp(ratio, 0.0f, 1.0f) * 100.0f + 0.001f))) +
            " %";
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
