#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"
#include "game/Interfaces/Kit/BaseInterface.h"

#include <string>

namespace Engine::UI
{
class Text;
}

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;
class ProfilButton;

// The band at the top of the hangar screens: the profile button and the two balances, which count to
// their new value whenever they change.
class HeaderCanvas : public BaseInterface
{
public:
    // Lays the screen out with the kit (in HeaderCanvasLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);

    Engine::Ref<Engine::UI::Text> m_SoftCurrency;
    Engine::Ref<Engine::UI::Text> m_HardCurrency;
    float m_ChangeCurrencyDuration = 0.6f;
    Engine::Ref<ProfilButton> m_ProfilButton;

    void Show() override;
    void Hide() override;
    // The profile button stays usable while the tutorial holds the header.
    void StartTutorial() override;
    void EndTutorial() override;

    void InitializeSoftCurrency(bool withAnimation);
    void InitializeHardCurrency(bool withAnimation);

    int CurrentSoftCurrency() const { return m_CurrentSoftCurrency; }
    int CurrentHardCurrency() const { return m_CurrentHardCurrency; }
    // The text shown for a balance: the plain number and the currency's pictogram.
    static std::string SoftCurrencyText(int value);
    static std::string HardCurrencyText(int value);

private:
    enum class Currency
    {
        Soft,
        Hard,
    };
    void InitializeCurrency(Currency currency, bool withAnimation);
    void Display(Currency currency, int value);
    Engine::Routine CO_InitializeCurrency(Currency currency, int lastCurrency, int targetCurrency);

    int m_CurrentSoftCurrency = 0;
    int m_CurrentHardCurrency = 0;
    Engine::RoutineHandle m_SoftRoutine;
    Engine::RoutineHandle m_HardRoutine;
    Engine::Subscription m_SoftSubscription;
    Engine::Subscription m_HardSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
