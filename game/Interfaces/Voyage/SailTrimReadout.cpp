/*
 * Shows the speed, its change since the tracked sail was taken up, and how well that sail draws.
 * Initialization subscribes to the speed, Track picks the sail and passes its figures, and both
 * Track and SpeedChanged lead to Refresh. Stop ends the subscription and hides the card.
 */
#include "game/Interfaces/Voyage/SailTrimReadout.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Mathf.h"
#include "engine/Services/Localization.h"
#include "engine/UI/Text.h"
#include "game/Gameplay/LevelGameplayData.h"
#include "game/Interfaces/Kit/Style.h"
#include "game/Tools/DistanceUnit.h"

#include <cmath>

namespace Brelto::Tidewake::Interfaces
{

std::string SailTrimReadout::ChangeText(float knots)
{
    const std::string amount = Tools::DistanceUnit::Speed(std::fabs(knots));
    // The sign follows the figure as shown: a change that rounds to nothing carries none.
    if (amount == Tools::DistanceUnit::Speed(0.0f))
    {
        return amount;
    }
    return (knots > 0.0f ? "+" : "\u2212") + amount;
}

// Halves go to the even number: a share of 0.625 gives 62.5 and shows as 62.
int SailTrimReadout::SharePercent(float share)
{
    return Engine::Mathf::RoundToIntHalfEven(Engine::Mathf::Clamp01(share) * 100.0f);
}

void SailTrimReadout::Initialization()
{
    m_Sail = Sail::None;
    m_Knots = m_OpeningSpeed = 0.0f;
    // Emptying the remembered texts makes the next Refresh write the labels again.
    m_ShownSpeed.clear();
    m_ShownChange.clear();
    m_ShownShare.clear();
    if (auto* card = m_Card.Get())
    {
        // Hidden directly, because Track acts on the card only when the sail changes, and it was
        // just set to none.
        card->SetActive(false);
    }
    m_SpeedSubscription = Gameplay::LevelGameplayData::OnSpeedValueChanged.Subscribe(
        [this](float knots) { SpeedChanged(knots); }, this);
}

void SailTrimReadout::Stop()
{
    m_SpeedSubscription.Reset();
    Track(Sail::None, 0.0f, false);
}

void SailTrimReadout::SpeedChanged(float knots)
{
    // Kept even while no sail is tracked, so that Track opens with the current speed.
    m_Knots = knots;
    if (m_Sail != Sail::None)
    {
        Refresh();
    }
}

void SailTrimReadout::Track(Sail sail, float share, bool setOut)
{
    if (sail != m_Sail)
    {
        m_Sail = sail;
        // The change counts from here: taken up at 6 knots and now at 7.5, it is 1.5. Later calls
        // for the same sail keep this starting point.
        m_OpeningSpeed = m_Knots;
        if (auto* card = m_Card.Get())
        {
            card->SetActive(sail != Sail::None);
        }
    }
    if (sail == Sail::None)
    {
        return;
    }
    m_DrawShare = share;
    m_SetOut = setOut;
    Refresh();
}

void SailTrimReadout::Refresh()
{
    std::string speed = Tools::DistanceUnit::Speed(m_Knots);
    // Labels are written only when their text differs from the one last shown, not at every speed
    // event.
    if (speed != m_ShownSpeed)
    {
        m_ShownSpeed = std::move(speed);
        if (auto* text = m_Speed.Get())
        {
            text->m_Text = m_ShownSpeed;
        }
    }
    const float change = m_Knots - m_OpeningSpeed;
    std::string changeText = ChangeText(change);
    if (changeText != m_ShownChange)
    {
        m_ShownChange = std::move(changeText);
        if (auto* text = m_Change.Get())
        {
            text->m_Text = m_ShownChange;
            const bool none = m_ShownChange == Tools::DistanceUnit::Speed(0.0f);
            // Setting the colour only with a new text is enough, since a change of direction also
            // changes the sign in the text.
            text->m_Color = none ? Style::INK_SOFT : change > 0.0f ? Style::SUCCESS : Style::WARNING;
        }
    }
    // A sail that isn't set out shows an empty bar, whatever share was passed with it.
    const float shown = m_SetOut ? m_DrawShare : 0.0f;
    std::string shareText = m_SetOut ? std::to_string(SharePercent(m_DrawShare)) + " %"
                                     : Engine::Localization::Instance().GetString("Action_Furled");
    if (shareText != m_ShownShare)
    {
        m_ShownShare = std::move(shareText);
        if (auto* text = m_Share.Get())
        {
            text->m_Text = m_ShownShare;
        }
    }
    if (auto* fill = m_ShareFill.Get())
    {
        fill->GetTransform().m_LocalScale.x = Engine::Mathf::Clamp01(shown);
    }
}

} // namespace Brelto::Tidewake::Interfaces
