#include "game/Interfaces/Voyage/WearEffect.h"

#include "engine/Core/GameObject.h"

#include <algorithm>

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
    for (auto& effect : m_WearEffects)
    {
        if (auto* object = effect.Get())
        {
            object->SetActive(false);
        }
    }
    if (m_WearEffects.empty())
    {
        return;
    }
    const int last = std::min(wearIndex, static_cast<int>(m_WearEffects.size()) - 1);
    for (int index = 0; index <= last; ++index)
    {
        if (auto* object = m_WearEffects[static_cast<std::size_t>(index)].Get())
        {
            object->SetActive(true);
        }
    }
}

} // namespace Brelto::Tidewake::Interfaces
