#pragma once

#include "engine/Core/Component.h"
#include "engine/UI/IPointerDownHandler.h"
#include "engine/UI/IPointerUpHandler.h"

namespace Brelto::Tidewake::Tools
{

// A press effect: sits on a button's object and follows the pointer going down and up on it.
class BaseButtonAnimation : public Engine::Component,
                            public Engine::UI::IPointerDownHandler,
                            public Engine::UI::IPointerUpHandler
{
};

} // namespace Brelto::Tidewake::Tools
