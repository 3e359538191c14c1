/*
 * Lays out the catalogue's boat models under one root and scrolls the row by moving that root. A
 * canvas change stops a running snap, locks input, hides the models and calls the arranging
 * function for the new screen, which chooses what is shown and installs a drag callback and a
 * release callback. A release takes the lock, settles the index and starts a routine that eases
 * the root, or the turned boat, back to rest and then unlocks. m_CurrentID ties these steps
 * together: the rest position is computed from it, so it must be set before the callbacks are
 * installed or a snap starts.
 */
#include "game/Boats/BoatSelector.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Prefs/PreferenceStore.h"
#include "engine/Time/Time.h"
#include "game/Boats/BoatModelBuilder.h"
#include "game/Boats/BoatScriptableObject.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveManager.h"
#include "game/Elements/ElementManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Tools/AudioManager.h"

#include <algorithm>
#include <cmath>

namespace Brelto::Tidewake::Boats
{

namespace
{
Engine::Ref<Engine::GameObject> ObjectRef(Engine::GameObject* object)
{
    return object != nullptr ? object->SelfRef() : Engine::Ref<Engine::GameObject>();
}

void PlaySwipe()
{
    if (auto* audio = Tools::AudioManager::Instance())
    {
        audio->PlayAudio(Data::AudioID::Swipe);
    }
}
} // namespace

void BoatSelector::Initialization()
{
    // The models have to exist before the first canvas change, because the arranging functions
    // only show and place entries of m_Boats.
    InstantiateBoats();
    if (auto* interfaces = Interfaces::InterfaceManager::Instance())
    {
        m_CanvasChangedSubscription = interfaces->OnCanvasChanged.Subscribe(
            [this](Data::CanvasType canvasType) { InterfaceManager_OnCanvasChanged(canvasType); }, this);
    }
}

void BoatSelector::Stop()
{
    // The preview is dropped directly instead of through EndPreview, which would rebuild models
    // that the next line destroys.
    m_PreviewLooks.reset();
    DestroyBoats();
    StopRootAnimation();
    m_CanvasChangedSubscription.Reset();
    ActionSelector = nullptr;
    ResetSelector = nullptr;
    // With the lock set and the callbacks cleared, Step returns early until an arranging function
    // installs new ones.
    m_Lock = true;
}

void BoatSelector::TearDown()
{
    // The subscribed lambda holds a raw this, so the subscription must end before the component
    // does.
    m_CanvasChangedSubscription.Reset();
}

void BoatSelector::InstantiateBoats()
{
    // A second start of the hangar without a stop in between must not leave a second row behind.
    DestroyBoats();
    Engine::GameObject* root = m_BoatRoot.Get();
    auto* library = Game::LibraryManager::Instance();
    if (root == nullptr || library == nullptr)
    {
        return;
    }
    // The root may still stand where the last snap left it, so it returns to the origin before a
    // new row is built.
    root->GetTransform().m_LocalPosition = glm::vec3(0.0f);
    for (const auto& boat : library->m_BoatScriptableObjects)
    {
        if (!boat)
        {
            continue;
        }
        Engine::GameObject& model = GetScene().CreateGameObject("BoatModel", root);
        BuildModel(model, *boat);
        model.SetName(model.GetName() + " | " + boat->Name());
        model.GetTransform().m_LocalPosition = glm::vec3(0.0f);
        model.GetTransform().SetLocalEulerAngles(m_RotationElement);
        m_Boats.push_back(Model{model.SelfRef(), boat});
    }
    // The stable sort keeps catalogue order among boats with the same PositionId. The shop and
    // filter rows inherit this order by walking m_Boats, while the hangar row follows the order of
    // the saved list.
    std::stable_sort(m_Boats.begin(), m_Boats.end(),
                     [](const Model& a, const Model& b)
                     { return a.m_Boat->PositionId() < b.m_Boat->PositionId(); });
    HideAllBoats();
}

// A custom builder takes precedence over a preview, so m_PreviewLooks has no effect on models made
// through m_ModelBuilder.
void BoatSelector::BuildModel(Engine::GameObject& model, const BoatScriptableObject& boat) const
{
    if (m_ModelBuilder)
    {
        m_ModelBuilder(model, boat);
    }
    else if (m_PreviewLooks)
    {
        BoatModelBuilder::Build(model, boat, *m_PreviewLooks);
    }
    else
    {
        BoatModelBuilder::Build(model, boat);
    }
}

// Replaces only the parts below each model object. The object itself stays, so its place in the
// row, its active state and the references in m_Boats and m_CurrentBoat remain valid.
void BoatSelector::RefreshLooks()
{
    for (const auto& entry : m_Boats)
    {
        Engine::GameObject* model = entry.m_Object.Get();
        if (model == nullptr || !entry.m_Boat)
        {
            continue;
        }
        // The children are collected into a list of their own first, so destroying them cannot
        // disturb the iteration.
        const std::vector<Engine::Transform*> parts = model->GetTransform().GetChildren();
        for (Engine::Transform* child : parts)
        {
            GetScene().Destroy(child->GetGameObject());
        }
        BuildModel(*model, *entry.m_Boat);
    }
}

void BoatSelector::PreviewLooks(const BoatLooks& looks)
{
    m_PreviewLooks = looks;
    RefreshLooks();
}

void BoatSelector::EndPreview()
{
    // Without a preview there is nothing to undo, so leaving an ordinary screen does not cost a
    // rebuild of the models.
    if (m_PreviewLooks)
    {
        m_PreviewLooks.reset();
        RefreshLooks();
    }
}

void BoatSelector::DestroyBoats()
{
    for (const auto& model : m_Boats)
    {
        if (Engine::GameObject* object = model.m_Object.Get())
        {
            GetScene().Destroy(*object);
        }
    }
    m_Boats.clear();
    // The selected boat is one of the models just destroyed, so its reference is dropped together
    // with the row.
    m_CurrentBoat = nullptr;
}

void BoatSelector::HideAllBoats()
{
    for (const auto& model : m_Boats)
    {
        if (Engine::GameObject* object = model.m_Object.Get())
        {
            object->SetActive(false);
        }
    }
}

void BoatSelector::InterfaceManager_OnCanvasChanged(Data::CanvasType canvasType)
{
    // A snap of the previous screen must not keep moving the row once the next screen arranged it.
    StopRootAnimation();
    // Both snap routines clear the lock when they finish, which is why the running one is stopped
    // first. A screen outside the three cases below leaves the row hidden and locked.
    m_Lock = true;
    if (canvasType != Data::CanvasType::Customization)
    {
        EndPreview();
    }
    HideAllBoats();
    switch (canvasType)
    {
    case Data::CanvasType::Hangar:
        InitializationUnlockedBoats();
        break;
    case Data::CanvasType::Customization:
        InitializationSelectedBoat();
        break;
    case Data::CanvasType::BoatShop:
        InitializationAllAccessBoats();
        break;
    default:
        break;
    }
}

// Puts the root at the rest position of m_CurrentID, installs the callbacks and unlocks. Callers
// must have chosen m_CurrentID already, or the row would open on the previous screen's index.
void BoatSelector::SetInitializeMethods(std::function<void(float)> actionSelector,
                                        std::function<void()> resetSelector)
{
    m_StartPosition = RestPosition();
    if (Engine::GameObject* root = m_BoatRoot.Get())
    {
        root->GetTransform().m_LocalPosition = m_StartPosition;
    }
    ActionSelector = std::move(actionSelector);
    ResetSelector = std::move(resetSelector);
    m_Lock = false;
}

// Rebuilds the list of owned boats from the saved game and opens the row on the saved one. Without
// saved data the list is empty, and the function returns before any callbacks are installed, so
// the lock keeps its state.
void BoatSelector::InitializationUnlockedBoats()
{
    m_DeltaX = 0.0f;
    auto* saved = Data::SavedBoats();
    m_UnlockedBoats.clear();
    const auto* library = Game::LibraryManager::Instance();
    for (const int boatID : saved != nullptr ? saved->GetUnlockedBoats() : std::vector<int>{})
    {
        // A boat the catalogue no longer has stays in the saved game (a later catalogue may bring it
        // back) but is not shown; the player is told once, and the hangar shows the boats that remain.
        if (library == nullptr || library->GetBoat(boatID) != nullptr)
        {
            m_UnlockedBoats.push_back(boatID);
        }
        else if (m_ReportedMissing.insert(boatID).second)
        {
            Engine::Preferences::PostNotice(
                {Engine::PreferenceNotice::Kind::ValueCorrected, Data::SaveBoatManager::BOAT_ELEMENTS_KEY, "",
                 "boat " + std::to_string(boatID) + " is no longer in the catalogue -> not shown"});
        }
    }
    if (m_UnlockedBoats.empty())
    {
        ActionSelector = nullptr;
        ResetSelector = nullptr;
        OnBoatChanged.Invoke(m_BoatID, m_CurrentID);
        return;
    }
    ShowOnlyUnlockedBoats();
    Elements::ElementManager::Initialization(m_BoatID);
    // The customization screen shows m_CurrentBoat, so the hangar's choice is recorded here. The
    // shop rows leave it alone, and browsing there does not change which boat is customized.
    m_CurrentBoat = ObjectRef(ModelOf(m_BoatID));
    SetInitializeMethods([this](float deltaX) { MoveBoats(deltaX); }, [this] { ResetMoveUnlockedBoats(); });
}

// Places the owned boats and reconciles the saved selection with them. The list must not be empty,
// since back() and count - 1 are used below; the caller returns early in that case.
void BoatSelector::ShowOnlyUnlockedBoats()
{
    auto* saved = Data::SavedBoats();
    m_BoatID = saved != nullptr ? saved->BoatID() : -1;
    m_CurrentID = saved != nullptr ? saved->CurrentBoatID() : 0;
    const int count = static_cast<int>(m_UnlockedBoats.size());
    for (int k = 0; k < count; ++k)
    {
        // The slot number is k even when an earlier boat has no model. That leaves a gap but keeps
        // row positions equal to indices in m_UnlockedBoats.
        if (Engine::GameObject* model = ModelOf(m_UnlockedBoats[static_cast<std::size_t>(k)]))
        {
            ShowAt(*model, k);
        }
    }
    // With owned boats 4, 7 and 9, a saved boat 7 at saved position 0 is corrected to position 1,
    // while a saved boat of -1 opens on index 2, boat 9.
    const auto owned = std::find(m_UnlockedBoats.begin(), m_UnlockedBoats.end(), m_BoatID);
    if (m_BoatID == -1 || owned == m_UnlockedBoats.end())
    {
        // The buy slot (or a boat no longer owned) is never where the hangar opens: the newest boat is.
        m_CurrentID = count - 1;
        m_BoatID = m_UnlockedBoats.back();
        if (saved != nullptr)
        {
            saved->SetCurrentBoatID(m_CurrentID);
            saved->SetBoatID(m_BoatID);
        }
    }
    else if (const int position = static_cast<int>(owned - m_UnlockedBoats.begin()); position != m_CurrentID)
    {
        // The saved position follows the saved boat, so the row opens on the boat the game will sail.
        m_CurrentID = position;
        if (saved != nullptr)
        {
            saved->SetCurrentBoatID(m_CurrentID);
        }
    }
    // The buy slot is not counted here; it sits at index count, one place after the last boat.
    m_CurrentCount = count;
}

void BoatSelector::InitializationAllAccessBoats()
{
    m_DeltaX = 0.0f;
    m_IsFilterActive = false;
    ShowAllAccessBoats();
    SetInitializeMethods([this](float deltaX) { MoveBoats(deltaX); }, [this] { ResetMoveAllAccessBoats(); });
}

void BoatSelector::ShowAllAccessBoats()
{
    m_AllAccessBoats.clear();
    for (const auto& model : m_Boats)
    {
        Engine::GameObject* object = model.m_Object.Get();
        if (object == nullptr || !model.m_Boat->IsAccessInBoatShop())
        {
            continue;
        }
        // The list size before the push is the next free slot, so skipped boats leave no gaps and
        // the slot equals the index in m_AllAccessBoats.
        ShowAt(*object, static_cast<int>(m_AllAccessBoats.size()));
        m_AllAccessBoats.push_back(model.m_Boat->Id());
    }
    m_BoatID = m_AllAccessBoats.empty() ? -1 : m_AllAccessBoats.front();
    m_CurrentID = 0;
    m_CurrentCount = static_cast<int>(m_AllAccessBoats.size());
}

// This can run while the shop is already on display, without a canvas change, so it stops the snap
// and hides the models itself. A snap left running would pull the root towards the old index.
void BoatSelector::InitializationFilterBoats(Data::BoatType boatTypes, Data::BoatBrand boatBrands,
                                             int minSize, int maxSize)
{
    StopRootAnimation();
    m_DeltaX = 0.0f;
    HideAllBoats();
    ShowWithFilterBoats(static_cast<int>(boatTypes), static_cast<int>(boatBrands), minSize, maxSize);
    SetInitializeMethods([this](float deltaX) { MoveBoats(deltaX); }, [this] { ResetMoveFilterBoats(); });
}

void BoatSelector::ShowWithFilterBoats(int boatTypes, int boatBrands, int minSize, int maxSize)
{
    m_CurrentID = 0;
    m_IsFilterActive = false;
    m_FilterBoats.clear();
    for (const auto& model : m_Boats)
    {
        Engine::GameObject* object = model.m_Object.Get();
        if (object == nullptr)
        {
            continue;
        }
        const BoatScriptableObject& boat = *model.m_Boat;
        // Type and brand are compared as bit sets: each bit the boat has must also be in the
        // filter. With filter 3, a boat of type 2 passes because 2 & ~3 is 0, while type 6 is
        // hidden because 6 & ~3 is 4. Both size limits are inclusive.
        const int type = static_cast<int>(boat._BoatType());
        const int brand = static_cast<int>(boat._BoatBrand());
        if (!boat.IsAccessInBoatShop())
        {
            object->SetActive(false);
            continue;
        }
        // Only a shop boat that the filter hides makes the filter active: the boats the shop never sells
        // are hidden without any filter.
        if (boat._Size() < minSize || boat._Size() > maxSize || (type & ~boatTypes) != 0 ||
            (brand & ~boatBrands) != 0)
        {
            object->SetActive(false);
            m_IsFilterActive = true;
            continue;
        }
        ShowAt(*object, static_cast<int>(m_FilterBoats.size()));
        m_FilterBoats.push_back(boat.Id());
    }
    m_CurrentCount = static_cast<int>(m_FilterBoats.size());
    m_BoatID = m_FilterBoats.empty() ? -1 : m_FilterBoats.front();
    // Listeners are told before the caller installs the filtered row's callbacks and moves the
    // root to its first slot.
    OnFilterChanged.Invoke(m_BoatID, m_CurrentCount);
}

void BoatSelector::InitializationSelectedBoat()
{
    m_DeltaX = 0.0f;
    ShowOnlySelectedBoat();
    SetInitializeMethods([this](float deltaX) { RotateBoat(deltaX); }, [this] { ResetRotateBoat(); });
}

void BoatSelector::ShowOnlySelectedBoat()
{
    // Index 0 makes the rest position the root's origin, and the boat is moved to slot 0 to match.
    // m_BoatID keeps the boat's ID.
    m_CurrentID = 0;
    if (Engine::GameObject* model = m_CurrentBoat.Get())
    {
        ShowAt(*model, 0);
    }
    m_CurrentCount = 1;
}

// Slots are m_BoatDistance apart along the root's local x axis, so index 3 at the default distance
// of 10 stands at x = 30.
void BoatSelector::ShowAt(Engine::GameObject& model, int index)
{
    model.SetActive(true);
    model.GetTransform().m_LocalPosition =
        glm::vec3(1.0f, 0.0f, 0.0f) * m_BoatDistance * static_cast<float>(index);
}

void BoatSelector::MoveBoats(float deltaX)
{
    // The limit applies to a single call, not to the whole drag. With the defaults, a deltaX of 50
    // moves the row by 0.6, and 100 would give 1.2 but is held to 0.8.
    m_DeltaX = std::clamp(m_DeltaXSlideMultiplier * deltaX, -m_DeltaXSlideMax, m_DeltaXSlideMax);
    if (Engine::GameObject* root = m_BoatRoot.Get())
    {
        root->GetTransform().m_LocalPosition -= RootRight() * m_DeltaX;
    }
}

void BoatSelector::RotateBoat(float deltaX)
{
    const float angle = std::clamp(m_DeltaXRotateMultiplier * deltaX, -m_DeltaXRotateMax, m_DeltaXRotateMax);
    m_DeltaX = angle;
    if (Engine::GameObject* model = m_CurrentBoat.Get())
    {
        Engine::Transform& transform = model->GetTransform();
        // Multiplying from the left turns the boat about its parent's vertical axis, so a tilt in
        // the model's own rotation does not tilt the turning axis.
        transform.m_LocalRotation =
            glm::angleAxis(glm::radians(angle), glm::vec3(0.0f, 1.0f, 0.0f)) * transform.m_LocalRotation;
    }
}

void BoatSelector::Step(int direction)
{
    if (m_Lock || direction == 0 || !ResetSelector)
    {
        return;
    }
    // The request lives only for the duration of the callback, which reads it synchronously
    // through ComputeReleaseIndex. Left set, it would override the distance test of the next drag.
    m_StepRequest = direction > 0 ? 1 : -1;
    ResetSelector();
    m_StepRequest = 0;
}

int BoatSelector::ComputeReleaseIndex(int lastIndex) const
{
    if (m_StepRequest != 0)
    {
        // The inner max keeps the clamp range valid for an empty shop row, where lastIndex is -1.
        return std::clamp(m_CurrentID + m_StepRequest, 0, std::max(lastIndex, 0));
    }
    const Engine::GameObject* root = m_BoatRoot.Get();
    if (root == nullptr)
    {
        return m_CurrentID;
    }
    const float rootX = root->GetTransform().WorldPosition().x;
    // Moving exactly m_SlideDistanceToChange still snaps back. From a start of x = -10, a root at
    // -12 has moved 2, more than the default 1.5, and to the left, so the next index is chosen.
    // However long the drag, the index changes by one at most.
    if (std::fabs(m_StartPosition.x - rootX) <= m_SlideDistanceToChange)
    {
        return m_CurrentID;
    }
    const int index = rootX < m_StartPosition.x ? m_CurrentID + 1 : m_CurrentID - 1;
    return std::clamp(index, 0, std::max(lastIndex, 0));
}

void BoatSelector::ResetMoveUnlockedBoats()
{
    if (m_Lock)
    {
        return;
    }
    // The lock holds until the snap ends, because m_StartPosition is updated only then and a
    // release in between would be measured from the old slot.
    m_Lock = true;
    // The count itself is the last index allowed here, which makes the buy slot reachable: with
    // three boats, index 3 lies past the list and gives boat ID -1.
    const int index = ComputeReleaseIndex(m_CurrentCount);
    if (index != m_CurrentID)
    {
        PlaySwipe();
        m_CurrentID = index;
        m_BoatID = index < static_cast<int>(m_UnlockedBoats.size())
                       ? m_UnlockedBoats[static_cast<std::size_t>(index)]
                       : -1;
        if (m_BoatID >= 0)
        {
            Elements::ElementManager::Initialization(m_BoatID);
        }
    }
    m_CurrentBoat = ObjectRef(m_BoatID >= 0 ? ModelOf(m_BoatID) : nullptr);
    // The routine takes its target from m_CurrentID, so the index must be final before the snap
    // starts.
    RestartRootAnimation();
    if (auto* saved = Data::SavedBoats())
    {
        saved->SetCurrentBoatID(m_CurrentID);
        saved->SetBoatID(m_BoatID);
    }
    OnBoatChanged.Invoke(m_BoatID, m_CurrentID);
}

void BoatSelector::ResetMoveAllAccessBoats()
{
    ReleaseOnRow(m_AllAccessBoats);
}

void BoatSelector::ResetMoveFilterBoats()
{
    ReleaseOnRow(m_FilterBoats);
}

// Unlike the hangar's release, this one stops at the last boat and writes nothing to the saved
// game. An empty row stays at index 0 and reports boat ID -1.
void BoatSelector::ReleaseOnRow(const std::vector<int>& boatIDs)
{
    if (m_Lock)
    {
        return;
    }
    m_Lock = true;
    const int index = ComputeReleaseIndex(m_CurrentCount - 1);
    if (index != m_CurrentID)
    {
        PlaySwipe();
        m_CurrentID = index;
    }
    m_BoatID =
        m_CurrentID < static_cast<int>(boatIDs.size()) ? boatIDs[static_cast<std::size_t>(m_CurrentID)] : -1;
    RestartRootAnimation();
    OnBoatChanged.Invoke(m_BoatID, m_CurrentID);
}

void BoatSelector::ResetRotateBoat()
{
    if (m_Lock)
    {
        return;
    }
    m_Lock = true;
    StopRootAnimation();
    m_RootAnimation = StartRoutine(CO_ResetRotateBoat());
}

void BoatSelector::RestartRootAnimation()
{
    StopRootAnimation();
    m_RootAnimation = StartRoutine(CO_ResetBoatRoot());
}

void BoatSelector::StopRootAnimation()
{
    StopRoutine(m_RootAnimation);
}

Engine::Routine BoatSelector::CO_ResetBoatRoot()
{
    Engine::GameObject* root = m_BoatRoot.Get();
    if (root == nullptr)
    {
        // Releases take the lock before starting this routine, so an early exit must give it back
        // or input would stay blocked.
        m_Lock = false;
        co_return;
    }
    const glm::vec3 start = root->GetTransform().m_LocalPosition;
    const glm::vec3 end = RestPosition();
    float elapsed = 0.0f;
    float t = 0.0f;
    do
    {
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::DeltaTime();
        // At the default 0.3 seconds, 0.15 elapsed gives t = 0.5, half the way. A duration of zero
        // or less gives 2.0, which avoids the division and ends the snap after one frame.
        t = m_ResetBoatRootDuration > 0.0f ? elapsed / m_ResetBoatRootDuration : 2.0f;
        // The root is looked up again after each wait, since it may have been destroyed while the
        // routine was suspended.
        if (Engine::GameObject* current = m_BoatRoot.Get())
        {
            current->GetTransform().m_LocalPosition = glm::mix(start, end, std::clamp(t, 0.0f, 1.0f));
        }
    } while (t <= 1.0f);
    // The next drag is measured from the new slot.
    m_StartPosition = end;
    if (Engine::GameObject* current = m_BoatRoot.Get())
    {
        current->GetTransform().m_LocalPosition = end;
    }
    m_Lock = false;
}

Engine::Routine BoatSelector::CO_ResetRotateBoat()
{
    Engine::GameObject* model = m_CurrentBoat.Get();
    const glm::quat rest = glm::quat(glm::radians(m_RotationElement));
    if (model == nullptr)
    {
        m_Lock = false;
        co_return;
    }
    const glm::quat start = model->GetTransform().m_LocalRotation;
    float elapsed = 0.0f;
    while (true)
    {
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::DeltaTime();
        const float t = m_ResetBoatRootDuration > 0.0f ? elapsed / m_ResetBoatRootDuration : 2.0f;
        Engine::GameObject* current = m_CurrentBoat.Get();
        if (current == nullptr)
        {
            break;
        }
        if (t > 1.0f)
        {
            current->GetTransform().m_LocalRotation = rest;
            break;
        }
        // Interpolating the components shortens the quaternion, so it is normalized to remain a
        // pure rotation.
        current->GetTransform().m_LocalRotation =
            glm::normalize(glm::lerp(start, rest, std::clamp(t, 0.0f, 1.0f)));
    }
    m_Lock = false;
}

// Returns null both for an ID without an entry and for an entry whose object is gone, so callers
// test the result.
Engine::GameObject* BoatSelector::ModelOf(int boatID) const
{
    for (const auto& model : m_Boats)
    {
        if (model.m_Boat->Id() == boatID)
        {
            return model.m_Object.Get();
        }
    }
    return nullptr;
}

Engine::GameObject* BoatSelector::CurrentBoat() const
{
    return m_CurrentBoat.Get();
}

glm::vec3 BoatSelector::RootRight() const
{
    const Engine::GameObject* root = m_BoatRoot.Get();
    return root != nullptr ? root->GetTransform().Right() : glm::vec3(1.0f, 0.0f, 0.0f);
}

glm::vec3 BoatSelector::RestPosition() const
{
    // The root moves opposite to the slot: at index 2 and distance 10 an unrotated root rests at x
    // = -20, which brings the model at local x = 20 to the centre.
    return -RootRight() * m_BoatDistance * static_cast<float>(m_CurrentID);
}

} // namespace Brelto::Tidewake::Boats
