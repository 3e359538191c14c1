/*
 * Passes the main sail slider's ratio to the base animator as its scale target, from
 * Initialization until Stop drops the subscription.
 */
#include "game/Gameplay/MainSailAnimator.h"

#include "game/Interfaces/Voyage/MainSailElement.h"

namespace Brelto::Tidewake::Gameplay
{

void MainSailAnimator::Initialization()
{
    SailAnimator::Initialization();
    m_SliderSubscription = Interfaces::MainSailElement::OnMainSailSliderChanged.Subscribe(
        [this](float ratio) { ManageTargetScaleValue(ratio); }, this);
}

void MainSailAnimator::Stop()
{
    m_SliderSubscription.Reset();
}

} // namespace Brelto::Tidewake::Gameplay
