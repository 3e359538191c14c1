/*
 * Runs the action bar as a small state machine around one selected button and panel. Button events
 * enter SelectNewMainAction, which closes, opens or swaps; m_IsOpen tells whether a panel is meant
 * to be up, and m_IsAnimated whether a slide is under way. Each frame the panels update first,
 * then the camera framing and trim readout follow the open panel. Finished closes everything at
 * the voyage's end, and Stop ends the panels' work and drops the subscriptions. The capture and
 * restore pair carries sail and engine settings through a snapshot.
 */
#include "game/Interfaces/Voyage/MainActionController.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Mathf.h"
#include "engine/UI/Slider.h"
#include "game/Cameras/LevelCameraData.h"
#include "game/Gameplay/LevelFuel.h"
#include "game/Gameplay/VoyageSnapshot.h"
#include "game/Interfaces/Voyage/AccessoryAction.h"
#include "game/Interfaces/Voyage/AccessoryButton.h"
#include "game/Interfaces/Voyage/CloseMainActionButton.h"
#include "game/Interfaces/Voyage/EngineElement.h"
#include "game/Interfaces/Voyage/EnginesAction.h"
#include "game/Interfaces/Voyage/EnginesButton.h"
#include "game/Interfaces/Voyage/FrontSailAction.h"
#include "game/Interfaces/Voyage/FrontSailButton.h"
#include "game/Interfaces/Voyage/FrontSailElement.h"
#include "game/Interfaces/Voyage/MainActionTransition.h"
#include "game/Interfaces/Voyage/MainSailAction.h"
#include "game/Interfaces/Voyage/MainSailButton.h"
#include "game/Interfaces/Voyage/MainSailElement.h"
#include "game/Interfaces/Voyage/SOSAction.h"
#include "game/Interfaces/Voyage/SOSActionButton.h"
#include "game/Interfaces/Voyage/SailTrimReadout.h"
#include "game/Interfaces/Voyage/StructureAction.h"
#include "game/Interfaces/Voyage/StructureButton.h"
#include "game/Interfaces/Voyage/WeatherAction.h"
#include "game/Interfaces/Voyage/WeatherButton.h"
#include "game/Tools/AudioManager.h"
#include "game/Tools/VibrationManager.h"

#include <cmath>
#include <utility>

namespace Brelto::Tidewake::Interfaces
{

namespace
{
void Play(Data::AudioID sound)
{
    if (auto* audio = Tools::AudioManager::Instance())
    {
        audio->PlayAudio(sound);
    }
}
} // namespace

// The SOS panel is not in this list, so the loops over it leave that panel out; it is reached only
// through its button and the current selection. Entries can be null, and each caller checks for
// that.
std::vector<MainAction*> MainActionController::Actions() const
{
    return {m_MainSailAction.Get(), m_FrontSailAction.Get(), m_WeatherAction.Get(),
            m_EnginesAction.Get(),  m_StructureAction.Get(), m_AccessoryAction.Get()};
}

void MainActionController::Initialization()
{
    m_IsOpen = false;
    m_IsAnimated = false;
    for (MainAction* action : Actions())
    {
        if (action != nullptr)
        {
            action->Initialize();
        }
    }
    m_Subscriptions.clear();
    // Takes a pointer to the member Ref, not to the panel, so the panel is resolved at the moment
    // of the press. The pointer stays valid as long as this controller does.
    auto bind = [this](auto& event, auto actionRef)
    {
        m_Subscriptions.push_back(event.Subscribe([this, actionRef](MainActionButton* button)
                                                  { SelectNewMainAction(button, actionRef->Get()); },
                                                  this));
    };
    bind(MainSailButton::OnButtonClicked, &m_MainSailAction);
    bind(FrontSailButton::OnButtonClicked, &m_FrontSailAction);
    bind(EnginesButton::OnButtonClicked, &m_EnginesAction);
    bind(WeatherButton::OnButtonClicked, &m_WeatherAction);
    bind(SOSActionButton::OnButtonClicked, &m_SOSAction);
    bind(StructureButton::OnButtonClicked, &m_StructureAction);
    bind(AccessoryButton::OnButtonClicked, &m_AccessoryAction);
    m_Subscriptions.push_back(CloseMainActionButton::OnButtonClicked.Subscribe(
        [this] { CloseMainActionButton_OnButtonClicked(); }, this));
    if (auto* fuel = Gameplay::LevelFuel::Instance())
    {
        m_Subscriptions.push_back(fuel->OnOutOfFuel.Subscribe([this] { Instance_OnOutOfFuel(); }, this));
    }
    if (auto* readout = m_SailTrimReadout.Get())
    {
        readout->Initialization();
    }
}

void MainActionController::ManualUpdate()
{
    for (MainAction* action : Actions())
    {
        if (action != nullptr)
        {
            action->ManualUpdate();
        }
    }
    // Both calls follow the panels' updates, so they read the state those updates leave for this
    // frame.
    FrameTrimmedSail();
    TrackTrim();
}

void MainActionController::TrackTrim()
{
    auto* readout = m_SailTrimReadout.Get();
    if (readout == nullptr)
    {
        return;
    }
    // A closing panel stays in m_MainAction until its slide ends, so m_IsOpen is what makes the
    // readout let go as soon as the close begins.
    const MainAction* open = m_IsOpen ? m_MainAction.Get() : nullptr;
    // Since open is not null here, equality also proves that m_MainSailAction is set, which is why
    // it is used below without a check of its own.
    if (open != nullptr && open == static_cast<const MainAction*>(m_MainSailAction.Get()))
    {
        const auto* sail = m_MainSailAction.Get()->m_MainSailElement.Get();
        if (sail != nullptr && sail->HasElement())
        {
            readout->Track(SailTrimReadout::Sail::Main, sail->DrawShare(), sail->SliderRatio() > 0.0f);
            return;
        }
    }
    if (open != nullptr && open == static_cast<const MainAction*>(m_FrontSailAction.Get()))
    {
        // Only once a sail is chosen: the list of the three slots trims nothing.
        const auto* sail = m_FrontSailAction.Get()->CurrentFrontSailElement();
        const auto* trim = m_FrontSailAction.Get()->m_SystemContainer.Get();
        if (sail != nullptr && trim != nullptr && trim->IsActiveSelf())
        {
            readout->Track(SailTrimReadout::Sail::Front, sail->DrawShare(), sail->SliderRatio() > 0.0f);
            return;
        }
    }
    // Reached for other panels, for no panel, and for a sail panel whose sail is not ready to
    // trim, so a previous sail's values do not linger.
    readout->Track(SailTrimReadout::Sail::None, 0.0f, false);
}

void MainActionController::FrameTrimmedSail()
{
    // The sail a panel trims, framed above the panel while it is open.
    const MainAction* open = m_IsOpen ? m_MainAction.Get() : nullptr;
    const int sail = open == nullptr                                                   ? 0
                     : open == static_cast<const MainAction*>(m_MainSailAction.Get())  ? 1
                     : open == static_cast<const MainAction*>(m_FrontSailAction.Get()) ? 2
                                                                                       : 0;
    // The scene search and camera call below run only when the framed sail changes, not each
    // frame.
    if (sail == m_FramedSail)
    {
        return;
    }
    m_FramedSail = sail;
    if (auto* camera = GetScene().FindObjectOfType<Cameras::LevelCameraData>())
    {
        using View = Cameras::LevelCameraData;
        // An empty optional takes the framing away; it is sent when the panel closes or a panel
        // without a sail replaces it.
        camera->FramePanel(sail == 1   ? std::optional(View::MAIN_SAIL_VIEW)
                           : sail == 2 ? std::optional(View::FRONT_SAIL_VIEW)
                                       : std::nullopt);
    }
}

void MainActionController::StopRunningTransition()
{
    // A press while the panel slides: the slide ends at once (its end step runs), so the press acts on a
    // settled panel and a closing slide can never close the panel that the press opens.
    for (auto* transition : {m_ShowMainActionTransition.Get(), m_HideMainActionTransition.Get()})
    {
        if (transition != nullptr && transition->IsPlaying())
        {
            transition->Stop();
        }
    }
    // Normally the slide's end step has already cleared this; it is cleared here too in case
    // neither transition was playing.
    m_IsAnimated = false;
}

void MainActionController::OnShowEnd()
{
    m_IsAnimated = false;
    if (auto* close = m_CloseMainActionRoot.Get())
    {
        close->SetActive(true);
    }
}

// A press on the selected button closes its panel; a press on another swaps or opens. Closing
// keeps the selection until the hide slide ends, so the panel's content stays in place while it
// moves down. A swap replaces the content without a slide.
void MainActionController::SelectNewMainAction(MainActionButton* button, MainAction* action)
{
    // Has to run before the comparison below. If the selected button is pressed during its own
    // closing slide, ending the slide clears the selection, so the press no longer matches and
    // opens the panel again.
    if (m_IsAnimated)
    {
        StopRunningTransition();
    }
    if (button != nullptr && button == m_MainActionButton.Get())
    {
        if (auto* close = m_CloseMainActionRoot.Get())
        {
            close->SetActive(false);
        }
        // Dropped at the start of the slide, so the next frame already releases the camera and the
        // readout.
        m_IsOpen = false;
        Play(Data::AudioID::ClickDefault);
        Tools::VibrationManager::LightImpact();
        // The end step compares this kept reference with the current panel, so it closes only the
        // panel the slide was started for, and nothing if the selection is already empty.
        const Engine::Ref<MainAction> closing = m_MainAction;
        auto end = [this, closing]
        {
            m_IsAnimated = false;
            if (m_MainAction.Get() != nullptr && m_MainAction == closing)
            {
                CloseMainAction();
            }
        };
        if (auto* hide = m_HideMainActionTransition.Get())
        {
            m_IsAnimated = true;
            hide->Play(nullptr, end);
        }
        else
        {
            // With no hide transition there is nothing to wait for, so the panel closes at once.
            end();
        }
        return;
    }
    if (m_MainAction.Get() != nullptr)
    {
        CloseMainAction();
    }
    Play(Data::AudioID::ClickLow);
    Tools::VibrationManager::MediumImpact();
    m_MainActionButton = button != nullptr ? button->SelfRef<MainActionButton>() : nullptr;
    if (button != nullptr)
    {
        // This is a flip, not a set: it shows the close face here, and the matching flip in
        // CloseMainAction brings the main face back. An extra call on either side would leave the
        // button showing the wrong face.
        button->ManageVisual();
    }
    m_MainAction = action != nullptr ? action->SelfRef<MainAction>() : nullptr;
    if (action != nullptr)
    {
        action->Initialization();
    }
    // During a swap m_IsOpen is still true, so this block is skipped and the raised panel is not
    // slid up a second time.
    if (!m_IsOpen)
    {
        m_IsOpen = true;
        if (auto* show = m_ShowMainActionTransition.Get())
        {
            m_IsAnimated = true;
            show->Play(nullptr, [this] { OnShowEnd(); });
        }
        else
        {
            OnShowEnd();
        }
    }
}

// Passing the selected button back in makes it match itself, which sends the call down the closing
// branch.
void MainActionController::CloseMainActionButton_OnButtonClicked()
{
    SelectNewMainAction(m_MainActionButton.Get(), m_MainAction.Get());
}

// Undoes a selection without moving the panel or touching m_IsOpen; the callers settle both. The
// button flips back before its reference is cleared.
void MainActionController::CloseMainAction()
{
    if (auto* button = m_MainActionButton.Get())
    {
        button->ManageVisual();
    }
    m_MainActionButton = nullptr;
    if (auto* action = m_MainAction.Get())
    {
        action->Stop();
    }
    m_MainAction = nullptr;
}

// Closes without a slide, for the end of the voyage.
void MainActionController::ResetAction()
{
    if (m_MainAction.Get() == nullptr)
    {
        return;
    }
    if (m_IsAnimated)
    {
        StopRunningTransition();
    }
    // Tested again because ending a hide slide above runs its end step, which may have closed the
    // panel already; closing then would be a second pass.
    if (m_MainAction.Get() != nullptr)
    {
        CloseMainAction();
    }
    m_IsOpen = false;
    if (auto* root = m_Root.Get())
    {
        // No hide slide brings the root down on this path, so it is put at the hidden height
        // directly.
        root->GetTransform().m_LocalPosition.y = CONTENT_HIDE_POSITION_Y;
    }
}

void MainActionController::Finished()
{
    // Goes first because it clears m_IsOpen and the selection; the two calls after it then see no
    // open panel and release the camera framing and the readout without waiting for another
    // ManualUpdate.
    ResetAction();
    FrameTrimmedSail();
    TrackTrim();
    for (MainAction* action : Actions())
    {
        if (action != nullptr)
        {
            // Reaches panels that were not selected as well, and repeats Stop on the one
            // ResetAction has just closed, so a panel's Stop must tolerate a second call.
            action->Stop();
        }
    }
    if (auto* close = m_CloseMainActionRoot.Get())
    {
        close->SetActive(false);
    }
}

void MainActionController::Stop()
{
    for (MainAction* action : Actions())
    {
        if (action != nullptr)
        {
            action->Finish();
        }
    }
    if (auto* readout = m_SailTrimReadout.Get())
    {
        readout->Stop();
    }
    m_Subscriptions.clear();
}

void MainActionController::SaveConditions()
{
    for (MainAction* action : Actions())
    {
        if (action != nullptr)
        {
            action->SaveConditions();
        }
    }
}

// Where a panel is missing, its snapshot fields keep the values they came with. A front sail panel
// with no current sail gives a ratio of 0, and an absent engine is recorded as off.
void MainActionController::CaptureSettings(Gameplay::VoyageSnapshot& snapshot) const
{
    if (const auto* main = m_MainSailAction.Get();
        main != nullptr && main->m_MainSailElement.Get() != nullptr)
    {
        snapshot.m_MainSailAngle = main->m_MainSailElement.Get()->CurrentAngle();
        snapshot.m_MainSailStep = main->m_MainSailElement.Get()->PreviousValue();
    }
    if (const auto* front = m_FrontSailAction.Get())
    {
        snapshot.m_FrontSailSlot = front->CurrentSlot();
        snapshot.m_FrontSailAngle = static_cast<float>(front->CurrentAngle());
        const auto* sail = front->CurrentFrontSailElement();
        snapshot.m_FrontSailRatio = sail != nullptr ? sail->SliderRatio() : 0.0f;
    }
    if (const auto* engines = m_EnginesAction.Get())
    {
        snapshot.m_FirstEngineOn =
            engines->m_FirstEngine.Get() != nullptr && engines->m_FirstEngine.Get()->IsActive();
        snapshot.m_SecondEngineOn =
            engines->m_SecondEngine.Get() != nullptr && engines->m_SecondEngine.Get()->IsActive();
    }
}

void MainActionController::RestoreSettings(const Gameplay::VoyageSnapshot& snapshot)
{
    if (auto* main = m_MainSailAction.Get(); main != nullptr && main->m_MainSailElement.Get() != nullptr)
    {
        auto* sail = main->m_MainSailElement.Get();
        if (!sail->IsLocked())
        {
            // The dial takes a touch's offset from its centre: one on the kept angle.
            const float radians = static_cast<float>(snapshot.m_MainSailAngle) / 57.29578f;
            // 57.29578 is the number of degrees in a radian. A kept angle of 60 becomes about
            // 1.047 radians and so the offset (0.5, 0.866).
            sail->UpdateAngle({std::cos(radians), std::sin(radians)});
            if (auto* slider = sail->m_Slider.Get())
            {
                // The slider is moved silently and its handler called by hand just after, so the
                // step is applied once, and also when the slider already stood at that value.
                slider->SetValueWithoutNotify(static_cast<float>(snapshot.m_MainSailStep));
            }
            sail->OnSliderValueChanged(static_cast<float>(snapshot.m_MainSailStep));
        }
    }
    if (auto* front = m_FrontSailAction.Get())
    {
        front->Restore(snapshot.m_FrontSailSlot, snapshot.m_FrontSailAngle, snapshot.m_FrontSailRatio);
    }
    // Engines are brought back only while the panel reports fuel; otherwise their kept state is
    // ignored.
    if (auto* engines = m_EnginesAction.Get(); engines != nullptr && engines->IsFuel())
    {
        const std::pair<EngineElement*, bool> kept[] = {
            {engines->m_FirstEngine.Get(), snapshot.m_FirstEngineOn},
            {engines->m_SecondEngine.Get(), snapshot.m_SecondEngineOn}};
        for (const auto& [engine, on] : kept)
        {
            // Restoring only switches engines on: a kept value of off leaves a running engine as
            // it is, and a locked or already active engine is skipped.
            if (engine != nullptr && on && !engine->IsLocked() && !engine->IsActive())
            {
                engine->ManageVisual(true);
                engine->SendValues();
            }
        }
    }
}

void MainActionController::Instance_OnOutOfFuel()
{
    if (auto* engines = m_EnginesAction.Get())
    {
        engines->NoFuel();
    }
}

} // namespace Brelto::Tidewake::Interfaces
