/*
 * Keeps the two balances on screen in step with the stored currencies. Show writes the current
 * balances without animation and then subscribes to their changes; from then on each change starts
 * a routine that counts from the number displayed to the new balance, until Hide drops the
 * subscriptions. The displayed numbers are kept apart from the real balances because they are
 * where the next count starts.
 */
#include "game/Interfaces/Kit/HeaderCanvas.h"

#include "engine/Math/Mathf.h"
#include "engine/Time/Time.h"
#include "engine/UI/Text.h"
#include "game/Data/Currencies.h"
#include "game/Interfaces/Buttons/ProfilButton.h"
#include "game/Tools/LocalizationManager.h"

namespace Brelto::Tidewake::Interfaces
{

std::string HeaderCanvas::SoftCurrencyText(int value)
{
    return Tools::LocalizationManager::FormatBigNumber(value) + " <sprite name=\"Coin\">";
}

std::string HeaderCanvas::HardCurrencyText(int value)
{
    return Tools::LocalizationManager::FormatBigNumber(value) + " <sprite name=\"Diamond\">";
}

void HeaderCanvas::Show()
{
    // A second Show while active would repeat the base call and subscribe again.
    if (m_IsActive)
    {
        return;
    }
    BaseInterface::Show();
    // Balances may have changed while the header was hidden and unsubscribed, so they are caught
    // up here at once, without counting.
    InitializeSoftCurrency(false);
    InitializeHardCurrency(false);
    m_SoftSubscription =
        Data::Currencies::OnSoftCurrencyUpdated.Subscribe([this] { InitializeSoftCurrency(true); }, this);
    m_HardSubscription =
        Data::Currencies::OnHardCurrencyUpdated.Subscribe([this] { InitializeHardCurrency(true); }, this);
}

void HeaderCanvas::Hide()
{
    if (!m_IsActive)
    {
        return;
    }
    BaseInterface::Hide();
    m_SoftSubscription.Reset();
    m_HardSubscription.Reset();
}

void HeaderCanvas::StartTutorial()
{
    BaseInterface::StartTutorial();
    if (ProfilButton* button = m_ProfilButton.Get())
    {
        button->EnableButton();
    }
}

void HeaderCanvas::EndTutorial()
{
    // Undoes StartTutorial in reverse order: the button first, then the base.
    if (ProfilButton* button = m_ProfilButton.Get())
    {
        button->DisableButton();
    }
    BaseInterface::EndTutorial();
}

void HeaderCanvas::InitializeSoftCurrency(bool withAnimation)
{
    InitializeCurrency(Currency::Soft, withAnimation);
}

void HeaderCanvas::InitializeHardCurrency(bool withAnimation)
{
    InitializeCurrency(Currency::Hard, withAnimation);
}

void HeaderCanvas::InitializeCurrency(Currency currency, bool withAnimation)
{
    const bool soft = currency == Currency::Soft;
    const int balance = soft ? Data::Currencies::GetSoftCurrency() : Data::Currencies::GetHardCurrency();
    const int displayed = soft ? m_CurrentSoftCurrency : m_CurrentHardCurrency;
    if (balance == displayed)
    {
        return;
    }
    Engine::RoutineHandle& routine = soft ? m_SoftRoutine : m_HardRoutine;
    // Two routines on one currency would write over each other. The new count takes over from the
    // number on screen: a count from 100 to 200 cut off at 150 by a balance of 300 goes on from
    // 150.
    StopRoutine(routine);
    if (!withAnimation)
    {
        Display(currency, balance);
        return;
    }
    routine = StartRoutine(CO_InitializeCurrency(currency, displayed, balance));
}

void HeaderCanvas::Display(Currency currency, int value)
{
    if (currency == Currency::Soft)
    {
        // Recorded even when there is no text to write, since it decides where the next count
        // starts.
        m_CurrentSoftCurrency = value;
        if (Engine::UI::Text* text = m_SoftCurrency.Get())
        {
            text->m_Text = SoftCurrencyText(value);
        }
        return;
    }
    m_CurrentHardCurrency = value;
    if (Engine::UI::Text* text = m_HardCurrency.Get())
    {
        text->m_Text = HardCurrencyText(value);
    }
}

Engine::Routine HeaderCanvas::CO_InitializeCurrency(Currency currency, int lastCurrency, int targetCurrency)
{
    float elapsed = 0.0f;
    float ratio = 0.0f;
    while (true)
    {
        elapsed += Engine::Time::DeltaTime();
        // A duration of 0 or less gives a ratio of 1, so the count ends in its first pass.
        ratio = m_ChangeCurrencyDuration > 0.0f ? elapsed / m_ChangeCurrencyDuration : 1.0f;
        // Taken in double because the difference of two ints may not fit in an int. From 100 to
        // 200 over 0.6 s, 0.15 s gives a ratio of 0.25 and a value of 125.
        const double span = static_cast<double>(targetCurrency) - static_cast<double>(lastCurrency);
        const double value =
            static_cast<double>(lastCurrency) + span * static_cast<double>(Engine::Mathf::Clamp01(ratio));
        Display(currency, static_cast<int>(Engine::Mathf::RoundHalfEven(static_cast<float>(value))));
        if (ratio >= 1.0f)
        {
            // The counted value passed through a float, which holds every whole number only up to
            // 16,777,216, so the last step writes the exact target.
            Display(currency, targetCurrency);
            co_return;
        }
        co_await Engine::NextFrame{};
    }
}

} // namespace Brelto::Tidewake::Interfaces
