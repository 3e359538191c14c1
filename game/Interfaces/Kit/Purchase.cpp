/*
 * Runs a purchase in a fixed order: check the balance, record what was bought, take the price,
 * then play the sound. The result tells the caller whether the purchase went through.
 */
#include "game/Interfaces/Kit/Purchase.h"

#include "engine/Prefs/PreferenceStore.h"
#include "game/Data/Currencies.h"
#include "game/Interfaces/Kit/PurchaseNotice.h"
#include "game/Tools/AudioManager.h"

namespace Brelto::Tidewake::Interfaces
{

bool Purchase::Make(bool hard, int price, PurchaseNotice* notice, const std::function<void()>& record)
{
    const int balance = hard ? Data::Currencies::GetHardCurrency() : Data::Currencies::GetSoftCurrency();
    // A price equal to the balance passes, and so does a price of 0. A negative price is refused
    // like one that is too high.
    if (price < 0 || balance < price)
    {
        // The notice is optional; without one the refusal shows only in the returned false.
        if (notice != nullptr)
        {
            notice->Refuse(hard ? "Purchase_NotEnoughDiamonds" : "Purchase_NotEnoughCoins");
        }
        return false;
    }
    {
        // What is bought and its price are saved together: a game killed now keeps both or neither.
        Engine::PreferenceBatch batch;
        // The callback must stay inside the batch's scope, or its writes would no longer be saved
        // together with the payment.
        record();
        if (hard)
        {
            Data::Currencies::RemoveHardCurrency(price);
        }
        else
        {
            Data::Currencies::RemoveSoftCurrency(price);
        }
    }
    if (auto* audio = Tools::AudioManager::Instance())
    {
        audio->PlayAudio(Data::AudioID::Validate);
    }
    return true;
}

} // namespace Brelto::Tidewake::Interfaces
