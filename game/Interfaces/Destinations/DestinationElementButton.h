#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// A destination row's button: the lock button asks why the journey is locked, the other opens it.
class DestinationElementButton : public BaseInterfaceButton
{
public:
    bool m_IsLock = false;
    Engine::Event<DestinationElementButton*, bool> OnButtonClicked;

    void ButtonClicked() override
    {
        PlayFeedback();
        OnButtonClicked.Invoke(this, m_IsLock);
    }
    std::string_view ClassName() const override { return "DestinationElementButton"; }
    bool IsTutorialTarget() const override { return !m_IsLock; }
};

} // namespace Brelto::Tidewake::Interfaces
