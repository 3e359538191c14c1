/*
 * Drives both harbours from the voyage progress and hands the single model from one to the other.
 * Initialization builds the departure's model and puts both harbours at their start, ManualUpdate
 * moves them and makes the switch, and Stop sends them to their targets before mooring begins.
 */
#include "game/Gameplay/LevelHarborController.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Gameplay/LevelHarbor.h"

namespace Brelto::Tidewake::Gameplay
{

void LevelHarborController::AttachTo(LevelHarbor* harbor)
{
    Engine::GameObject* node = m_HarborNode.Get();
    Engine::GameObject* root = harbor != nullptr ? harbor->Root() : nullptr;
    if (node == nullptr || root == nullptr)
    {
        return;
    }
    node->GetTransform().SetParent(&root->GetTransform());
    // The offset and rotation are reset so that the model takes its place from the new root and
    // keeps nothing from the previous one.
    node->GetTransform().m_LocalPosition = glm::vec3(0.0f);
    node->GetTransform().m_LocalRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void LevelHarborController::Initialization()
{
    m_CanChangeHarbor = true;
    m_IsStartHarbor = true;
    if (m_BuildHarbor && m_HarborNode)
    {
        m_BuildHarbor(*m_HarborNode.Get(), LevelDestination::m_DepartureID);
    }
    AttachTo(m_StartLevelHarbor.Get());
    for (LevelHarbor* harbor : {m_StartLevelHarbor.Get(), m_EndLevelHarbor.Get()})
    {
        if (harbor != nullptr)
        {
            harbor->Move(0.0f);
        }
    }
}

void LevelHarborController::ManualUpdate(float distanceTraveledRatio)
{
    for (LevelHarbor* harbor : {m_StartLevelHarbor.Get(), m_EndLevelHarbor.Get()})
    {
        if (harbor != nullptr)
        {
            harbor->Move(harbor->MoveValue(distanceTraveledRatio));
        }
    }
    // The flag makes the switch happen once; without it the model would be rebuilt at every update
    // past halfway.
    if (m_CanChangeHarbor && distanceTraveledRatio >= 0.5f)
    {
        m_CanChangeHarbor = false;
        m_IsStartHarbor = false;
        if (m_BuildHarbor && m_HarborNode)
        {
            m_BuildHarbor(*m_HarborNode.Get(), LevelDestination::m_DestinationID);
        }
        AttachTo(m_EndLevelHarbor.Get());
    }
}

void LevelHarborController::Stop()
{
    for (LevelHarbor* harbor : {m_StartLevelHarbor.Get(), m_EndLevelHarbor.Get()})
    {
        if (harbor != nullptr)
        {
            // The arrival harbour's mooring glides on from its target position, so it has to stand
            // there first.
            harbor->Move(1.0f);
        }
    }
    if (LevelHarbor* end = m_EndLevelHarbor.Get())
    {
        end->Stop();
    }
}

} // namespace Brelto::Tidewake::Gameplay
