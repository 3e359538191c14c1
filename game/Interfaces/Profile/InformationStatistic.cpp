/*
 * Fills one statistic row and hides it when its value is exactly 0. Both public show methods go
 * through SetShown and then Write, so the text is refreshed even while the row is hidden. Missing
 * references are skipped.
 */
#include "game/Interfaces/Profile/InformationStatistic.h"

#include "engine/Core/GameObject.h"
#include "engine/Services/Localization.h"
#include "engine/UI/Text.h"
#include "game/Interfaces/Hangar/HangarWidgets.h"
#include "game/Tools/LocalizationManager.h"

#include <cmath>

namespace Brelto::Tidewake::Interfaces
{

void InformationStatistic::ShowValue(float value)
{
    SetShown(value != 0.0f);
    Write(HangarWidgets::NumberText(value));
}

void InformationStatistic::ShowSignedValue(float value, bool higherIsBetter, Engine::Color good,
                                           Engine::Color bad)
{
    SetShown(value != 0.0f);
    // The number is formatted without its sign, which WithSign then adds from the flag.
    Write(Tools::LocalizationManager::WithSign(HangarWidgets::NumberText(std::abs(value)), !(value > 0.0f)));
    if (Engine::UI::Text* text = m_TextValue.Get())
    {
        // The colour is good when the direction of the value matches the wanted one: -2 with
        // higherIsBetter false compares false with false and gives good.
        text->m_Color = (value > 0.0f) == higherIsBetter ? good : bad;
    }
}

bool InformationStatistic::IsShown() const
{
    const Engine::GameObject* root = m_Root.Get();
    return root != nullptr && root->IsActiveSelf();
}

const std::string& InformationStatistic::Text() const
{
    // The function returns a reference, so the empty result needs static storage to outlive the
    // call.
    static const std::string EMPTY;
    const Engine::UI::Text* text = m_TextValue.Get();
    return text != nullptr ? text->m_Text : EMPTY;
}

void InformationStatistic::Write(const std::string& number)
{
    if (Engine::UI::Text* text = m_TextValue.Get())
    {
        text->m_Text =
            m_FormatKey.empty() ? number : Engine::Localization::Instance().GetString(m_FormatKey, {number});
    }
}

void InformationStatistic::SetShown(bool shown)
{
    if (Engine::GameObject* root = m_Root.Get())
    {
        root->SetActive(shown);
    }
}

} // namespace Brelto::Tidewake::Interfaces
