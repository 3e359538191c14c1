#pragma once

#include "engine/Core/Ref.h"
#include "game/Data/Enumerations.h"
#include "game/Interfaces/Kit/BaseInterface.h"

namespace Brelto::Tidewake::Tools
{
class AnimationController;
}

namespace Brelto::Tidewake::Interfaces
{

class Condition;

// Base of the outcome screens of a voyage: the result card, which receives the voyage's final values,
// and its entrance animation.
class ConditionCanvas : public BaseInterface
{
public:
    Engine::Ref<Condition> m_ResultContent;
    Engine::Ref<Tools::AnimationController> m_ShowAnimation;

    void Show() override;
    void Hide() override;

protected:
    // The sound the screen greets the player with.
    virtual Data::AudioID Sound() const = 0;
};

} // namespace Brelto::Tidewake::Interfaces
