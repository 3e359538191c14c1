/*
 * Passes each change of the front sail slider to ManageTargetScaleValue, from Initialization until
 * Stop drops the subscription, whose callback captures this object.
 */
#include "game/Gameplay/FrontSailAnimator.h"

#include "game/Interfaces/Voyage/FrontSailElement.h"

namespace Brelto::Tidewake::Gameplay
{

void FrontSailAnimator::Initialization()
{
    SailAnimator::Initialization();
    m_SliderSubscription = Interfaces::FrontSailElement::OnFrontSailSliderChanged.Subscribe(
        [this](float ratio) { ManageTargetScaleValue(ratio); }, this);
}

void FrontSailAnimator::Stop()
{
    m_SliderSubscription.Reset();
}

} // namespace Brelto::Tidewake::Gameplay
