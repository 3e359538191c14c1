#include "game/Interfaces/Voyage/WearEffect.h"

#include "engine/Core/GameObject.h"

namespace Brelto::Tidewake::Interfaces
{

void WearEffect::ManageVisual(bool active)
{
    if (auto* root = m_Root.Get())
    {
        root->SetActive(active);
    }
}

void WearEffect::ManageEffect(int wearIndex)
{
    // The marks up to the wear index show, the others hide; each is set once, so a frame with the same
    // wear changes nothing in the scene.
    for (std::size_t index = 0; index < m_WearEffects.size(); ++index)
    {
        if (auto* object = m_WearEffects[index].Get())
        {
            object->SetActive(static_cast<int>(index) <= wearIndex);
        }
    }
}

} // namespace Brelto::Tidewake::Interfaces
