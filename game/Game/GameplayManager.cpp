/*
 * Keeps one gameplay object current, picked by state from a list. SetGameplayData has to fill that
 * list before Initialization switches state, because the switch looks the object up there;
 * UpdateGameplay then forwards to the object that was picked.
 */
#include "game/Game/GameplayManager.h"

#include "game/Game/BaseGameplayData.h"
#include "game/Game/StateSwitch.h"

namespace Brelto::Tidewake::Game
{

void GameplayManager::SetGameplayData(const std::vector<BaseGameplayData*>& gameplayData)
{
    m_GameplayData.clear();
    for (BaseGameplayData* data : gameplayData)
    {
        m_GameplayData.push_back(data->SelfRef<BaseGameplayData>());
    }
}

void GameplayManager::Initialization(Data::StateType stateType)
{
    if (Game::StateSwitch::Apply(m_StateType, stateType))
    {
        SetCurrentGameplay();
    }
}

void GameplayManager::UpdateGameplay()
{
    // The current object is kept while the state is Null, so the state itself must be tested to
    // keep that object from updating.
    if (m_StateType == Data::StateType::Null)
    {
        return;
    }
    if (auto* current = m_CurrentGameplay.Get())
    {
        current->UpdateGameplay();
    }
}

void GameplayManager::SetCurrentGameplay()
{
    // The old object stops before the next one starts, even when both are the same object, which
    // is then restarted.
    if (auto* current = m_CurrentGameplay.Get())
    {
        current->Stop();
    }
    BaseGameplayData* next = GetGameplayData(m_StateType);
    m_CurrentGameplay = next != nullptr ? next->SelfRef<BaseGameplayData>() : Engine::Ref<BaseGameplayData>();
    if (next != nullptr)
    {
        next->Initialization();
    }
}

BaseGameplayData* GameplayManager::GetGameplayData(Data::StateType controlType) const
{
    for (const auto& data : m_GameplayData)
    {
        if (data && data->StateType() == controlType)
        {
            return data.Get();
        }
    }
    return m_GameplayData.empty() ? nullptr : m_GameplayData.front().Get();
}

} // namespace Brelto::Tidewake::Game
