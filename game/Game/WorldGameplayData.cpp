#include "game/Game/WorldGameplayData.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Material.h"
#include "engine/Render/MeshBuilder.h"
#include "engine/Render/MeshRenderer.h"
#include "game/Cameras/CameraManager.h"
#include "game/Cameras/WorldCameraData.h"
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
#include "game/Interfaces/Kit/Style.h"
#include "game/Interfaces/World/WorldCanvas.h"

namespace Brelto::Tidewake::Game
{

void WorldGameplayData::Initialization()
{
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
    const int headquarters = library != nullptr ? library->m_CountryQG : -1;
    const auto& table = countries->GetCountryData();
    for (const int id : journeys->ReachedIDs())
    {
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
        marker.SelectedPoint(false);
        m_CountryPoints.push_back(marker.SelfRef<Gameplay::CountryWorldPoint>());
    }
    m_IndexSubscription = Interfaces::WorldCanvas::OnIndexSelected.Subscribe(
        [this](int index) { WorldCanvas_OnIndexSelected(index); }, this);
}

void WorldGameplayData::WorldCanvas_OnIndexSelected(int index)
{
    if (auto* current = m_CurrentSelectedPoint.Get())
    {
        current->SelectedPoint(false);
    }
    m_CurrentSelectedPoint = Engine::Ref<Gameplay::CountryWorldPoint>();
    if (index < 0 || static_cast<std::size_t>(index) >= m_CountryPoints.size())
    {
        return;
    }
    m_CurrentSelectedPoint = m_CountryPoints[static_cast<std::size_t>(index)];
    if (auto* current = m_CurrentSelectedPoint.Get())
    {
        current->SelectedPoint(true);
    }
}

void WorldGameplayData::UpdateGameplay()
{
    const Cameras::WorldCameraData* camera = m_BaseCameraData.Get();
    const auto* cameras = Cameras::CameraManager::Instance();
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
    FollowCoasts(*camera);
}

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
    m_StillFrames = glm::length(view - m_LastView) < 1e-3f ? m_StillFrames + 1 : 0;
    m_LastView = view;
    if (view.z > COAST_ZOOM)
    {
        if (m_CoastsShown)
        {
            coasts->Hide();
            m_CoastsShown = false;
            m_PaintedView = glm::vec3(1000.0f);
        }
        return;
    }
    // A patch a little more than the view each way: repainted once the view has settled away from it.
    const float half = glm::degrees(1.2f * view.z / Earth::GlobeBuilder::RADIUS);
    const bool away = std::abs(view.x - m_PaintedView.x) > 0.3f * half ||
                      std::abs(view.y - m_PaintedView.y) * std::cos(glm::radians(view.x)) > 0.3f * half ||
                      std::abs(view.z - m_PaintedView.z) > 0.2f * view.z;
    if (!away || m_StillFrames < STILL_FRAMES)
    {
        return;
    }
    const float across = half / std::max(0.2f, std::cos(glm::radians(view.x)));
    coasts->Show(*parent, {std::max(-89.0f, view.x - half), std::min(89.0f, view.x + half), view.y - across,
                           view.y + across});
    m_CoastsShown = coasts->Patch() != nullptr;
    m_PaintedView = view;
}

void WorldGameplayData::Stop()
{
    for (auto point = m_CountryPoints.rbegin(); point != m_CountryPoints.rend(); ++point)
    {
        if (auto* marker = point->Get())
        {
            GetScene().Destroy(marker->GetGameObject());
        }
    }
    m_IndexSubscription.Reset();
    m_CountryPoints.clear();
    if (m_CoastsShown)
    {
        if (auto* coasts = GetScene().FindObjectOfType<Earth::CoastDetail>())
        {
            coasts->Hide();
        }
        m_CoastsShown = false;
    }
    m_PaintedView = glm::vec3(1000.0f);
    m_CurrentSelectedPoint = Engine::Ref<Gameplay::CountryWorldPoint>();
}

} // namespace Brelto::Tidewake::Game
