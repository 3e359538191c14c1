#pragma once

#include "engine/Core/Event.h"
#include "game/Data/Enumerations.h"
#include "game/Patterns/SingletonComponent.h"

namespace Brelto::Tidewake::Controls
{

// Stand-in until the controls and cameras are built: it follows the state switch rule only.
class ControlManager : public Patterns::SingletonComponent<ControlManager>
{
public:
    void Initialization(Data::StateType stateType)
    {
        if (stateType == Data::StateType::Loading || stateType == Data::StateType::Null)
        {
            m_StateType = Data::StateType::Null;
            return;
        }
        if (stateType != m_StateType)
        {
            m_StateType = stateType;
            ++m_SwitchCount;
        }
    }
    Data::StateType StateType() const { return m_StateType; }
    int SwitchCount() const { return m_SwitchCount; }
    void UpdateControl() {}
    float Delta_x() const { return m_Delta_x; }

    Engine::Event<> OnGameDown;
    Engine::Event<> OnGameUp;

private:
    Data::StateType m_StateType = Data::StateType::Null;
    int m_SwitchCount = 0;
    float m_Delta_x = 0.0f;
};

} // namespace Brelto::Tidewake::Controls
