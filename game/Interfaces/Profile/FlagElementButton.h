/*
 * Reports a click on a flag through one event shared by all flags, with m_ID telling the
 * subscriber which entry was picked.
 */
#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/Profile/BaseChangeElementButton.h"

namespace Brelto::Tidewake::Interfaces
{

// A flag of the profile's language list.
class FlagElementButton : public BaseChangeElementButton
{
public:
    static inline Engine::Event<int> OnButtonClicked;
    std::string_view ClassName() const override { return "FlagElementButton"; }

protected:
    void EventClicked() override { OnButtonClicked.Invoke(m_ID); }
};

} // namespace Brelto::Tidewake::Interfaces
