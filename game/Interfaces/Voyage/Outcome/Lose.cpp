/*
 * Writes the rescue price into its own text, when there is one, before Condition writes the
 * others.
 */
#include "game/Interfaces/Voyage/Outcome/Lose.h"

#include "engine/UI/Text.h"

namespace Brelto::Tidewake::Interfaces
{

void Lose::ManageTexts()
{
    if (auto* price = m_SOSPrice.Get())
    {
        price->m_Text = Signed(m_Statement.m_RescuePrice, true) + TOTAL_SOFT_PREFIX;
    }
    Condition::ManageTexts();
}

} // namespace Brelto::Tidewake::Interfaces
