/*
 * Reports a click on a picture through one event shared by all pictures, with m_ID telling the
 * subscriber which entry was picked.
 */
#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/Profile/BaseChangeElementButton.h"

namespace Brelto::Tidewake::Interfaces
{

// A picture of the profile's picture list.
class PictureElementButton : public BaseChangeElementButton
{
public:
    static inline Engine::Event<int> OnButtonClicked;
    std::string_view ClassName() const override { return "PictureElementButton"; }

protected:
    void EventClicked() override { OnButtonClicked.Invoke(m_ID); }
};

} // namespace Brelto::Tidewake::Interfaces
