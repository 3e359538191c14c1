#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Data/Enumerations.h"
#include "game/Patterns/SingletonComponent.h"

#include <map>
#include <vector>

namespace Brelto::Tidewake::Interfaces
{

class BaseInterface;
class BaseTransition;

// Decides which full-screen canvas is visible and which popups are stacked on it. A canvas switch is
// masked by a transition: the canvases are swapped at its middle, when the screen is covered, and for the
// hangar, world and voyage screens the game state switches at that same moment. Popups close last in,
// first out; every state change starts both stacks afresh.
class InterfaceManager : public Patterns::SingletonComponent<InterfaceManager>
{
public:
    Engine::Event<Data::CanvasType> OnCanvasChanged;
    Engine::Event<Data::PopupType> OnPopupChanged;

    // Wiring done by the scene: the canvas of each type (the header and the loading canvas included), the
    // popup of each type, and the transition that leads to each canvas (the voyage transition also leads
    // to the win and lose screens).
    void SetCanvas(Data::CanvasType canvasType, BaseInterface* canvas);
    void SetPopup(Data::PopupType popupType, BaseInterface* popup);
    void SetTransition(Data::CanvasType canvasType, BaseTransition* transition);

    void Initialization(Data::StateType stateType);
    void ChangeCanvas(Data::CanvasType canvasType);
    void OpenPopup(Data::PopupType popupType);
    void CloseCurrentPopup();
    void OverviewToMaintenance(Data::SectionType sectionType);

    Data::CanvasType CurrentCanvasType() const { return m_CurrentCanvasType; }
    Data::CanvasType PreviousCanvasType() const { return m_PreviousCanvasType; }
    Data::PopupType CurrentPopupType() const { return m_CurrentPopupType; }
    Data::SectionType OverviewToSectionType() const { return m_OverviewToSectionType; }
    std::size_t PopupCount() const { return m_PopupStacks.size(); }
    int PopupStackResets() const { return m_PopupStackResets; }

    BaseInterface* GetCanvas(Data::CanvasType canvasType) const;
    BaseInterface* GetPopup(Data::PopupType popupType) const;
    BaseTransition* GetTransition(Data::CanvasType canvasType) const;

protected:
    void WakeUp() override;
    void TearDown() override;

private:
    enum class HeaderRule
    {
        Unchanged,
        Shown,
        Hidden,
    };
    void SwapCanvas(Data::CanvasType canvasType, Data::StateType stateType, bool raiseEvent,
                    HeaderRule header);
    void SwapConditionCanvas(Data::CanvasType canvasType);
    void HideAllExcept(Data::CanvasType kept, bool hideHeader);
    void ResetPopupStacks();

    Data::CanvasType m_CurrentCanvasType = Data::CanvasType::Null;
    Data::CanvasType m_PreviousCanvasType = Data::CanvasType::Null;
    Data::PopupType m_CurrentPopupType = Data::PopupType::Null;
    std::map<Data::CanvasType, Engine::Ref<BaseInterface>> m_Canvases;
    std::map<Data::PopupType, Engine::Ref<BaseInterface>> m_Popups;
    std::map<Data::CanvasType, Engine::Ref<BaseTransition>> m_Transitions;
    std::vector<Data::PopupType> m_PopupTypeStacks{Data::PopupType::Null};
    std::vector<Engine::Ref<BaseInterface>> m_PopupStacks;
    Data::SectionType m_OverviewToSectionType = Data::SectionType::Structure;
    int m_PopupStackResets = 0;
    Engine::Subscription m_LocaleSubscription;
    Engine::Subscription m_UnitSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
