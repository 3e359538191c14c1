/*
 * Puts a badge on the globe for each reached harbour that the country table shows, and handles
 * selection, taps and detailed coasts. Initialization builds the badges and subscribes to the
 * world screen's selection; Stop undoes both and comes first in every Initialization.
 * UpdateGameplay drives the rest per frame, but only while the world camera is the current one.
 * Badges and their country identifiers sit in two parallel lists, whose positions can differ from
 * those in the reached list because hidden harbours get no badge. Selection and taps therefore
 * translate between the two through the country identifier.
 */
#include "game/Game/WorldGameplayData.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Material.h"
#include "engine/Render/MeshBuilder.h"
#include "engine/Render/MeshRenderer.h"
#include "game/Cameras/CameraManager.h"
#include "game/Cameras/WorldCameraData.h"
#include "game/Controls/ControlSystem.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveJourneyManager.h"
#include "game/Data/SaveManager.h"
#include "game/Earth/CoastDetail.h"
#include "game/Earth/GeographicCoordinates.h"
#include "game/Earth/GlobeBuilder.h"
#include "game/Game/CountriesCsvHelper.h"
#include "game/Game/CsvHelperManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/CountryWorldPoint.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Kit/Style.h"
#include "game/Interfaces/World/WorldCanvas.h"
#include "game/Tutorial/TutorialManager.h"

#include <algorithm>

namespace Brelto::Tidewake::Game
{

void WorldGameplayData::Initialization()
{
    // Clears the badges and the subscription of an earlier run, which would otherwise be doubled.
    Stop();
    auto* tables = CsvHelperManager::Instance();
    auto* countries = tables != nullptr ? tables->_CountriesCsvHelper() : nullptr;
    auto* save = Data::SaveManager::Instance();
    const auto* journeys = save != nullptr ? save->_SaveJourneyManager() : nullptr;
    const auto* boats = save != nullptr ? save->_SaveBoatManager() : nullptr;
    Engine::GameObject* parent = m_CountryPointParent.Get();
    if (countries == nullptr || journeys == nullptr || parent == nullptr)
    {
        return;
    }
    const LibraryManager* library = LibraryManager::Instance();
    // -1 stands for no headquarters. It can match no badge, since negative identifiers are skipped
    // below.
    const int headquarters = library != nullptr ? library->m_CountryQG : -1;
    const auto& table = countries->GetCountryData();
    for (const int id : journeys->ReachedIDs())
    {
        // Identifiers index the country table directly, so the bounds are tested before m_Show is
        // read. A skipped harbour shifts the later badges: with 4, 9 and 2 reached and 9 hidden,
        // the badges stand for 4 and 2.
        if (id < 0 || static_cast<std::size_t>(id) >= table.size() ||
            !table[static_cast<std::size_t>(id)].m_Show)
        {
            continue;
        }
        const auto& country = table[static_cast<std::size_t>(id)];
        const glm::vec3 position =
            Earth::GeographicCoordinates::FromCoordinatesToPoint({country.m_Latitude, country.m_Longitude});
        const int boatCount = boats != nullptr ? boats->GetBoatCountPerLocationID(id) : 0;
        Engine::GameObject& object = GetScene().CreateGameObject(country.m_Name, parent);
        auto& marker = object.AddComponent<Gameplay::CountryWorldPoint>();
        Gameplay::BaseCountryPoint::BuildVisuals(marker, boatCount);
        // The selection: a lagoon ring behind the badge, larger than either badge so that it shows round
        // it.
        Engine::GameObject& ring = GetScene().CreateGameObject("Selected", &object);
        ring.GetTransform().m_LocalPosition = glm::vec3(0.0f, 0.0f, 0.002f);
        auto ringMaterial = Engine::Material::Create(Engine::ShaderType::Unlit);
        ringMaterial->SetMainTexture(
            Gameplay::BaseCountryPoint::BadgeTexture(Interfaces::Style::MAP_WAYPOINT, ""));
        ringMaterial->SetTransparent(true);
        ring.AddComponent<Engine::MeshRenderer>(Engine::MeshBuilder::Quad(SELECTION_SIZE, SELECTION_SIZE),
                                                ringMaterial)
            .SetLayer(Earth::GlobeBuilder::LAYER);
        marker.m_SelectedRoot = ring.SelfRef();
        marker.Initialization(country.m_Name, position, true, id == headquarters, boatCount, {},
                              m_BaseCameraData.Get());
        // Each badge starts unselected; WorldCanvas_OnIndexSelected turns on one at a time.
        marker.SelectedPoint(false);
        // The two lists must grow together: the badge at k belongs to the country identifier at k,
        // and both selection and taps rely on it.
        m_CountryPoints.push_back(marker.SelfRef<Gameplay::CountryWorldPoint>());
        m_PointCountryIDs.push_back(id);
    }
    // The callback captures this, so the subscription must not outlive the object's use of it;
    // Stop resets it.
    m_IndexSubscription = Interfaces::WorldCanvas::OnIndexSelected.Subscribe(
        [this](int index) { WorldCanvas_OnIndexSelected(index); }, this);
}

// Moves the selection to an entry of the reached list. The old badge is released before the index
// is checked, so an index out of range, or a harbour without a badge, leaves nothing selected and
// the camera where it was.
void WorldGameplayData::WorldCanvas_OnIndexSelected(int index)
{
    if (auto* current = m_CurrentSelectedPoint.Get())
    {
        current->SelectedPoint(false);
    }
    m_CurrentSelectedPoint = Engine::Ref<Gameplay::CountryWorldPoint>();
    auto* tables = CsvHelperManager::Instance();
    auto* countries = tables != nullptr ? tables->_CountriesCsvHelper() : nullptr;
    auto* save = Data::SaveManager::Instance();
    const auto* journeys = save != nullptr ? save->_SaveJourneyManager() : nullptr;
    if (countries == nullptr || journeys == nullptr || index < 0 ||
        static_cast<std::size_t>(index) >= journeys->ReachedIDs().size())
    {
        return;
    }
    // The screen counts in the reached list; a badge stands only for a harbour the table shows.
    const int id = journeys->ReachedIDs()[static_cast<std::size_t>(index)];
    // Goes from reached position to identifier to badge. With 4, 9 and 2 reached and 9 hidden,
    // index 2 gives identifier 2, which is badge 1; index 1 finds no badge.
    const auto badge = std::find(m_PointCountryIDs.begin(), m_PointCountryIDs.end(), id);
    if (badge == m_PointCountryIDs.end())
    {
        return;
    }
    m_CurrentSelectedPoint = m_CountryPoints[static_cast<std::size_t>(badge - m_PointCountryIDs.begin())];
    if (auto* current = m_CurrentSelectedPoint.Get())
    {
        current->SelectedPoint(true);
    }
    // The globe turns to the harbour selected, so that the zoom closes in round it.
    const auto& country = countries->GetCountryData()[static_cast<std::size_t>(id)];
    if (Cameras::WorldCameraData* camera = m_BaseCameraData.Get())
    {
        camera->LookAtCoordinates(country.m_Latitude, country.m_Longitude);
    }
}

// Returns the position in m_CountryPoints of the badge nearest to the screen point, or -1 when
// none is closer than TAP_RADIUS. The same position is valid in m_PointCountryIDs.
int WorldGameplayData::PointAt(glm::vec2 screen) const
{
    const Cameras::WorldCameraData* data = m_BaseCameraData.Get();
    const Engine::Camera* camera = data != nullptr ? data->_Camera() : nullptr;
    if (camera == nullptr)
    {
        return -1;
    }
    const glm::vec3 eye = camera->GetTransform().WorldPosition();
    int nearest = -1;
    // Starting from the tap radius makes one comparison do two jobs: it rejects badges too far
    // away and keeps the nearest so far. On an exact tie the earlier badge stays.
    float best = TAP_RADIUS;
    for (std::size_t k = 0; k < m_CountryPoints.size(); ++k)
    {
        const Gameplay::CountryWorldPoint* marker = m_CountryPoints[k].Get();
        if (marker == nullptr || !marker->GetGameObject().IsActiveInHierarchy())
        {
            continue;
        }
        // The side test below measures from the world origin, so it holds for a globe centred
        // there. With the eye at (0, 0, 3), a badge at (0, 0, 1) gives 3 and is kept, and one at
        // (0, 0, -1) gives -3 and is skipped.
        const glm::vec3 at = marker->GetTransform().WorldPosition();
        // A badge on the far side of the globe is hidden by it.
        if (glm::dot(at, eye) <= 0.0f)
        {
            continue;
        }
        // Projected for a 1080 by 1920 screen, so the point passed in and TAP_RADIUS must use the
        // same units.
        const glm::vec3 point = camera->WorldToScreenPoint(at, {1080, 1920});
        const float distance = glm::length(glm::vec2(point) - screen);
        if (point.z > 0.0f && distance < best)
        {
            best = distance;
            nearest = static_cast<int>(k);
        }
    }
    return nearest;
}

// Follows one press over several frames. m_PressStart holds a value only while a press that began
// on the globe is under way; a press that began on the interface leaves it empty, and its later
// frames are ignored.
void WorldGameplayData::FollowTaps()
{
    if (Controls::ControlSystem::GetDown())
    {
        m_PressMoved = false;
        m_PressStart.reset();
        if (!Controls::ControlSystem::IsPointerOverInterface())
        {
            m_PressStart = Controls::ControlSystem::GetPosition();
        }
        return;
    }
    if (!m_PressStart)
    {
        return;
    }
    const glm::vec2 position = Controls::ControlSystem::GetPosition();
    // Once set, the flag stays for the whole press, so dragging away and coming back to the start
    // is still not a tap.
    m_PressMoved = m_PressMoved || glm::length(position - *m_PressStart) > TAP_SLOP;
    if (!Controls::ControlSystem::GetUp())
    {
        return;
    }
    const glm::vec2 start = *m_PressStart;
    // Cleared before the checks that follow, so the press is over whichever of them ends the
    // method.
    m_PressStart.reset();
    // The tutorial's globe steps are about dragging and pinching: a tap leads nowhere while one waits.
    const auto* tutorial = Tutorial::TutorialManager::Instance();
    auto* interfaces = Interfaces::InterfaceManager::Instance();
    if (m_PressMoved || (tutorial != nullptr && tutorial->IsPlaying()) || interfaces == nullptr ||
        interfaces->CurrentPopupType() != Data::PopupType::Null)
    {
        return;
    }
    // The tap is judged by where it began, not by the small drift allowed up to the release.
    const int badge = PointAt(start);
    auto* world = dynamic_cast<Interfaces::WorldCanvas*>(interfaces->GetCanvas(Data::CanvasType::World));
    if (badge < 0 || world == nullptr || !world->IsActive())
    {
        return;
    }
    // The world screen counts in its own reached list, so the badge is turned back into an
    // identifier and looked up there; the badge position itself would be wrong as soon as a
    // harbour is hidden.
    const auto& reached = world->ReachedIDs();
    const auto at =
        std::find(reached.begin(), reached.end(), m_PointCountryIDs[static_cast<std::size_t>(badge)]);
    if (at == reached.end())
    {
        return;
    }
    // The harbour is selected first, so that OpenHarbour, which takes no argument, follows the new
    // selection.
    world->SelectHarbour(static_cast<int>(at - reached.begin()));
    world->OpenHarbour();
}

void WorldGameplayData::UpdateGameplay()
{
    const Cameras::WorldCameraData* camera = m_BaseCameraData.Get();
    const auto* cameras = Cameras::CameraManager::Instance();
    // While another camera is current, badges, taps and coasts all stand still.
    if (camera == nullptr || cameras == nullptr ||
        cameras->CurrentCamera() != static_cast<const Cameras::BaseCameraData*>(camera))
    {
        return;
    }
    for (const auto& point : m_CountryPoints)
    {
        if (auto* marker = point.Get())
        {
            marker->ManualUpdate(*camera);
        }
    }
    FollowTaps();
    FollowCoasts(*camera);
}

// Paints a detailed patch of coast round the centre of the view when zoomed in, and hides it when
// zoomed out. Repainting waits until the view has both moved away from the painted one and come to
// rest.
void WorldGameplayData::FollowCoasts(const Cameras::WorldCameraData& camera)
{
    auto* coasts = GetScene().FindObjectOfType<Earth::CoastDetail>();
    Engine::GameObject* parent = m_CountryPointParent.Get();
    if (coasts == nullptr || parent == nullptr)
    {
        return;
    }
    // The view as (latitude, longitude, zoom).
    const glm::vec3 view(camera._AngleY(), -camera._AngleX(), camera._Zoom());
    // Counts frames in a row without noticeable movement; any larger change starts again from 0,
    // so no patch is painted in the middle of a drag or a pinch.
    m_StillFrames = glm::length(view - m_LastView) < 1e-3f ? m_StillFrames + 1 : 0;
    m_LastView = view;
    if (view.z > COAST_ZOOM)
    {
        if (m_CoastsShown)
        {
            coasts->Hide();
            m_CoastsShown = false;
            // A value far from any real view, which makes the next close view count as away and so
            // be painted.
            m_PaintedView = glm::vec3(1000.0f);
        }
        return;
    }
    // A patch a little more than the view each way: repainted once the view has settled away from it.
    const float half = glm::degrees(1.2f * view.z / Earth::GlobeBuilder::RADIUS);
    // Longitude differences are scaled by the cosine of the latitude because meridians draw
    // together: at 60 degrees north, 2 degrees of longitude count as 1.
    const bool away = std::abs(view.x - m_PaintedView.x) > 0.3f * half ||
                      std::abs(view.y - m_PaintedView.y) * std::cos(glm::radians(view.x)) > 0.3f * half ||
                      std::abs(view.z - m_PaintedView.z) > 0.2f * view.z;
    if (!away || m_StillFrames < STILL_FRAMES)
    {
        return;
    }
    // The patch is widened in longitude to cover the same ground: at 60 degrees it spans twice as
    // many degrees. The floor of 0.2 limits this to five times half near the poles, where the
    // cosine goes to 0.
    const float across = half / std::max(0.2f, std::cos(glm::radians(view.x)));
    coasts->Show(*parent, {std::max(-89.0f, view.x - half), std::min(89.0f, view.x + half), view.y - across,
                           view.y + across});
    // Show may leave no patch. The view is remembered even then, so the same view is not tried
    // again every frame.
    m_CoastsShown = coasts->Patch() != nullptr;
    m_PaintedView = view;
}

// Takes down what Initialization and the frame updates built. It can be called with nothing built,
// as on the first Initialization.
void WorldGameplayData::Stop()
{
    for (auto point = m_CountryPoints.rbegin(); point != m_CountryPoints.rend(); ++point)
    {
        if (auto* marker = point->Get())
        {
            GetScene().Destroy(marker->GetGameObject());
        }
    }
    // From here on a selection on the world screen no longer reaches this object, whose badge
    // lists are about to be emptied.
    m_IndexSubscription.Reset();
    m_CountryPoints.clear();
    m_PointCountryIDs.clear();
    // Drops a press under way, so that its release cannot act on badges built later.
    m_PressStart.reset();
    if (m_CoastsShown)
    {
        if (auto* coasts = GetScene().FindObjectOfType<Earth::CoastDetail>())
        {
            coasts->Hide();
        }
        m_CoastsShown = false;
    }
    // Forgets the painted view, so the coast is painted afresh even if the globe comes back to the
    // same place.
    m_PaintedView = glm::vec3(1000.0f);
    m_CurrentSelectedPoint = Engine::Ref<Gameplay::CountryWorldPoint>();
}

} // namespace Brelto::Tidewake::Game
