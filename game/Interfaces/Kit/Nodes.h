#pragma once

#include "engine/Core/GameObject.h"

namespace Brelto::Tidewake::Interfaces
{

// Shows or hides the object behind `ref`; a reference to nothing (a node the layout did not build) is left
// alone.
inline void SetActive(const Engine::Ref<Engine::GameObject>& ref, bool active)
{
    if (Engine::GameObject* object = ref.Get())
    {
        object->SetActive(active);
    }
}

} // namespace Brelto::Tidewake::Interfaces
