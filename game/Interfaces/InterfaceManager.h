#pragma once

#include "game/Data/Enumerations.h"
#include "game/Patterns/SingletonComponent.h"

namespace Brelto::Tidewake::Interfaces
{

// Stand-in until the screens are built: swaps the screen type at once (no transition) and tells the game
// manager, as the real one does at the middle of its transition.
class InterfaceManager : public Patterns::SingletonComponent<InterfaceManager>
{
public:
    void Initialization(Data::StateType stateType);
    Data::CanvasType CurrentCanvasType() const { return m_CurrentCanvasType; }
    int PopupStackResets() const { return m_PopupStackResets; }

private:
    Data::CanvasType m_CurrentCanvasType = Data::CanvasType::Null;
    int m_PopupStackResets = 0;
};

} // namespace Brelto::Tidewake::Interfaces
