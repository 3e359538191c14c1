#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// One choice of the picture or language list: tells its position.
class BaseChangeElementButton : public BaseInterfaceButton
{
public:
    int m_ID = 0;

    void ButtonClicked() override
    {
        PlayFeedback();
        EventClicked();
    }
    std::string_view ClassName() const override { return "BaseChangeElementButton"; }

protected:
    virtual void EventClicked() = 0;
};

} // namespace Brelto::Tidewake::Interfaces
