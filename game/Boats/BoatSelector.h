#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"
#include "game/Boats/BoatLooks.h"
#include "game/Data/Enumerations.h"
#include "game/Patterns/SingletonComponent.h"

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace Engine
{
class GameObject;
}

namespace Brelto::Tidewake::Boats
{

class BoatScriptableObject;

// The hangar's row of boat models in front of a fixed camera. It makes one model per catalogue boat when
// the hangar starts and arranges them for the screen on display: the player's boats and a buy slot in the
// hangar, the boats of the shop (optionally filtered) in the boat shop, and the selected boat alone, to be
// turned, in the customization screen. A horizontal drag moves the row (or turns the boat); the release
// snaps to the neighbour or back.
class BoatSelector : public Patterns::SingletonComponent<BoatSelector>
{
public:
    // Selected boat ID (-1 for the buy slot or none) and its position in the row, after every snap.
    static inline Engine::Event<int, int> OnBoatChanged;
    // First boat ID shown (-1 for none) and the number shown, after every filter.
    static inline Engine::Event<int, int> OnFilterChanged;

    Engine::Ref<Engine::GameObject> m_BoatRoot;
    float m_BoatDistance = 10.0f;
    float m_DeltaXSlideMax = 0.8f;
    float m_DeltaXSlideMultiplier = 0.012f;
    float m_ResetBoatRootDuration = 0.3f;
    float m_DeltaXRotateMax = 10.0f;
    float m_DeltaXRotateMultiplier = 0.25f;
    float m_SlideDistanceToChange = 1.5f;
    glm::vec3 m_RotationElement{0.0f, 0.0f, 0.0f};
    // Builds the hangar model of a boat under the given object (the generated models by default).
    std::function<void(Engine::GameObject&, const BoatScriptableObject&)> m_ModelBuilder;

    std::function<void(float)> ActionSelector;
    std::function<void()> ResetSelector;

    void Initialization();
    void Stop();
    void ActiveAction() { m_DeltaX = 0.0f; }
    void InitializationFilterBoats(Data::BoatType boatTypes, Data::BoatBrand boatBrands, int minSize,
                                   int maxSize);
    void InitializationUnlockedBoats();
    void InitializationAllAccessBoats();
    void InitializationSelectedBoat();

    void MoveBoats(float deltaX);
    void RotateBoat(float deltaX);
    void ResetMoveUnlockedBoats();
    void ResetMoveAllAccessBoats();
    void ResetMoveFilterBoats();
    void ResetRotateBoat();
    // The row's arrows: one boat to the right (+1) or left (-1), snapped as a drag released that far would
    // be; nothing while a snap plays or past an end of the row (the customization screen's turned boat only
    // comes back to rest).
    void Step(int direction);

    void InterfaceManager_OnCanvasChanged(Data::CanvasType canvasType);
    // Builds every model again, so that the looks the player applied show at once.
    void RefreshLooks();
    // A look tried on before it is paid for: the models wear `looks` instead of the applied ones until the
    // preview ends (with EndPreview, or when a screen other than the customization shows). Nothing is
    // saved.
    void PreviewLooks(const BoatLooks& looks);
    void EndPreview();
    bool IsPreviewing() const { return m_PreviewLooks.has_value(); }

    int BoatID() const { return m_BoatID; }
    int CurrentID() const { return m_CurrentID; }
    int CurrentCount() const { return m_CurrentCount; }
    float DeltaX() const { return m_DeltaX; }
    bool IsLocked() const { return m_Lock; }
    // True when the last filter hid at least one boat that the shop sells.
    bool IsFilterActive() const { return m_IsFilterActive; }
    bool IsAnimating() const { return IsRoutineRunning(m_RootAnimation); }
    const std::vector<int>& UnlockedBoats() const { return m_UnlockedBoats; }
    const std::vector<int>& AllAccessBoats() const { return m_AllAccessBoats; }
    const std::vector<int>& FilterBoats() const { return m_FilterBoats; }
    Engine::GameObject* CurrentBoat() const;
    // The models in row order, with their boats.
    struct Model
    {
        Engine::Ref<Engine::GameObject> m_Object;
        std::shared_ptr<const BoatScriptableObject> m_Boat;
    };
    const std::vector<Model>& Models() const { return m_Boats; }

protected:
    void TearDown() override;

private:
    void InstantiateBoats();
    void BuildModel(Engine::GameObject& model, const BoatScriptableObject& boat) const;
    void DestroyBoats();
    void HideAllBoats();
    void ShowOnlyUnlockedBoats();
    void ShowAllAccessBoats();
    void ShowWithFilterBoats(int boatTypes, int boatBrands, int minSize, int maxSize);
    void ShowOnlySelectedBoat();
    void ShowAt(Engine::GameObject& model, int index);
    void SetInitializeMethods(std::function<void(float)> actionSelector, std::function<void()> resetSelector);
    // The row's neighbour index for the release, limited to 0 ... lastIndex; m_CurrentID when the row
    // did not move far enough.
    int ComputeReleaseIndex(int lastIndex) const;
    // The release in the shop or filtered row: snap to the nearest boat of `boatIDs` (the row shows them).
    void ReleaseOnRow(const std::vector<int>& boatIDs);
    void RestartRootAnimation();
    void StopRootAnimation();
    Engine::GameObject* ModelOf(int boatID) const;
    glm::vec3 RestPosition() const;
    glm::vec3 RootRight() const;
    Engine::Routine CO_ResetBoatRoot();
    Engine::Routine CO_ResetRotateBoat();

    std::vector<Model> m_Boats;
    std::vector<int> m_UnlockedBoats;
    // Saved boats the catalogue no longer has, already told to the player.
    std::set<int> m_ReportedMissing;
    std::vector<int> m_AllAccessBoats;
    std::vector<int> m_FilterBoats;
    Engine::Ref<Engine::GameObject> m_CurrentBoat;
    glm::vec3 m_StartPosition{0.0f};
    int m_BoatID = -1;
    int m_CurrentID = 0;
    int m_CurrentCount = 0;
    float m_DeltaX = 0.0f;
    bool m_Lock = true;
    bool m_IsFilterActive = false;
    // Set only during Step: the neighbour the release goes to, whatever the row's position.
    int m_StepRequest = 0;
    Engine::RoutineHandle m_RootAnimation;
    Engine::Subscription m_CanvasChangedSubscription;
    std::optional<BoatLooks> m_PreviewLooks;
};

} // namespace Brelto::Tidewake::Boats
