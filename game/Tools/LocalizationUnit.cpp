/*
 * Shows one distance in two units, one visible at a time. ManageTexts fills both texts, so a later
 * switch needs no new values: ShowCurrentUnit turns one root on and the other off. The choice
 * itself lives in DistanceUnit, and the subscription made in SetElements brings in changes made
 * elsewhere.
 */
#include "game/Tools/LocalizationUnit.h"

#include "game/Tools/DistanceUnit.h"
#include "game/Tools/LocalizationDynamic.h"
#include "game/Tools/LocalizationManager.h"

#include <charconv>
#include <cmath>

namespace Brelto::Tidewake::Tools
{

void LocalizationUnit::SetElements(Engine::Ref<LocalizationDynamic> firstElement,
                                   Engine::Ref<LocalizationDynamic> secondElement,
                                   Engine::Ref<Engine::GameObject> firstElementRoot,
                                   Engine::Ref<Engine::GameObject> secondElementRoot)
{
    m_FirstElement = std::move(firstElement);
    m_SecondElement = std::move(secondElement);
    m_FirstElementRoot = std::move(firstElementRoot);
    m_SecondElementRoot = std::move(secondElementRoot);
    // Nothing is shown or hidden here: the roots keep their state until ManageTexts, ChangeUnit or
    // a change event runs ShowCurrentUnit.
    m_UnitSubscription = DistanceUnit::OnChanged.Subscribe([this] { ShowCurrentUnit(); }, this);
}

bool LocalizationUnit::IsFirstElement() const
{
    return !DistanceUnit::UsesKilometres();
}

void LocalizationUnit::ManageTexts(float firstValue, float secondValue)
{
    if (auto* first = m_FirstElement.Get())
    {
        first->ManageText(FormatValue(firstValue));
    }
    if (auto* second = m_SecondElement.Get())
    {
        second->ManageText(FormatValue(secondValue));
    }
    ShowCurrentUnit();
}

void LocalizationUnit::ChangeUnit()
{
    DistanceUnit::SetUsesKilometres(!DistanceUnit::UsesKilometres());
    ShowCurrentUnit();
}

void LocalizationUnit::ShowCurrentUnit()
{
    if (auto* root = m_FirstElementRoot.Get())
    {
        root->SetActive(IsFirstElement());
    }
    if (auto* root = m_SecondElementRoot.Get())
    {
        root->SetActive(!IsFirstElement());
    }
}

std::string LocalizationUnit::FormatValue(float value)
{
    // The bound keeps the cast within long long, and NaN and the infinities go to the branch
    // below. 1110.0f takes this path; 2.5f does not and comes out as "2.5".
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15f)
    {
        // A whole distance reads as every number the player sees: "1,110" in English, "1 110" in French.
        return LocalizationManager::FormatBigNumber(static_cast<long long>(value));
    }
    char buffer[32];
    // to_chars writes no terminating zero, so the length comes from result.ptr. The shortest form
    // of a float fits well within 32 characters.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

} // namespace Brelto::Tidewake::Tools
