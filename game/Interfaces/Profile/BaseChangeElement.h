#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class Image;
}

namespace Brelto::Tidewake::Interfaces
{

class BaseChangeElementButton;

// One choice of a chooser list: its picture, its selection mark and its button.
class BaseChangeElement : public Engine::Component
{
public:
    Engine::Ref<Engine::UI::Image> m_Image;
    Engine::Ref<Engine::GameObject> m_Selector;
    Engine::Ref<BaseChangeElementButton> m_ChangeElementButton;
};

} // namespace Brelto::Tidewake::Interfaces
