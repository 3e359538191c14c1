#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"

#include <string>

namespace Brelto::Tidewake::Tools
{

class LocalizationDynamic;

// A distance shown in one of two units (miles first, kilometres second) with a toggle. The choice is the
// player's one saved distance unit (DistanceUnit): the toggle changes it for every screen.
class LocalizationUnit : public Engine::Component
{
public:
    void SetElements(Engine::Ref<LocalizationDynamic> firstElement,
                     Engine::Ref<LocalizationDynamic> secondElement,
                     Engine::Ref<Engine::GameObject> firstElementRoot,
                     Engine::Ref<Engine::GameObject> secondElementRoot);

    void ManageTexts(float firstValue, float secondValue);
    void ChangeUnit();
    bool IsFirstElement() const;

    // A float as the game writes it: whole numbers grouped in the selected language's pattern, others as
    // short as they read back exactly.
    static std::string FormatValue(float value);

private:
    void ShowCurrentUnit();

    Engine::Ref<LocalizationDynamic> m_FirstElement;
    Engine::Ref<LocalizationDynamic> m_SecondElement;
    Engine::Ref<Engine::GameObject> m_FirstElementRoot;
    Engine::Ref<Engine::GameObject> m_SecondElementRoot;
    Engine::Subscription m_UnitSubscription;
};

} // namespace Brelto::Tidewake::Tools
