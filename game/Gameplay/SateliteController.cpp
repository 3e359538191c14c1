#include "game/Gameplay/SateliteController.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "game/Cameras/CameraManager.h"
#include "game/Cameras/WorldCameraData.h"
#include "game/Earth/GeographicCoordinates.h"
#include "game/Earth/GlobeBuilder.h"
#include "game/Game/CountriesCsvHelper.h"
#include "game/Game/CsvHelperManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/CountryJourneyPoint.h"
#include "game/Gameplay/CountryLine.h"
#include "game/Gameplay/LevelDestination.h"

#include <algorithm>
#include <cmath>

namespace Brelto::Tidewake::Gameplay
{

namespace
{
// Share of the view's half-height that the route may span across: a portrait screen is about 0.56 as wide
// as it is high, less a margin.
constexpr float SCREEN_HALF_WIDTH_RATIO = 0.45f;
} // namespace

void SateliteController::Initialization(const Journeys::JourneyScriptableObject* journey)
{
    Stop();
    m_Journey = journey;
    m_Progress = 0.0f;
    auto* tables = Game::CsvHelperManager::Instance();
    auto* countries = tables != nullptr ? tables->_CountriesCsvHelper() : nullptr;
    Engine::GameObject* pointParent = m_CountryPointParent.Get();
    if (journey == nullptr || countries == nullptr || pointParent == nullptr)
    {
        return;
    }
    const Game::LibraryManager* library = Game::LibraryManager::Instance();
    const int headquarters = library != nullptr ? library->m_CountryQG : -1;
    const auto& table = countries->GetCountryData();
    for (const auto& waypoint : journey->JourneyDataList())
    {
        if (waypoint.m_Index < 0 || static_cast<std::size_t>(waypoint.m_Index) >= table.size())
        {
            continue;
        }
        std::vector<glm::vec3> bonusPoints;
        for (const glm::vec2& bonus : waypoint.m_BonusPoints)
        {
            bonusPoints.push_back(Earth::GeographicCoordinates::FromCoordinatesToPoint({bonus.x, bonus.y}));
        }
        const auto& country = table[static_cast<std::size_t>(waypoint.m_Index)];
        const glm::vec3 position =
            Earth::GeographicCoordinates::FromCoordinatesToPoint({country.m_Latitude, country.m_Longitude});
        Engine::GameObject& object = GetScene().CreateGameObject(country.m_Name, pointParent);
        auto& marker = object.AddComponent<CountryJourneyPoint>();
        BaseCountryPoint::BuildVisuals(marker, 0);
        marker.Initialization(country.m_Name, position, country.m_Show, waypoint.m_Index == headquarters, 0,
                              bonusPoints, m_BaseCameraData.Get());
        m_CountryPoints.push_back(marker.SelfRef<CountryJourneyPoint>());
    }
    if (!journey->JourneyDataList().empty() && LevelDestination::m_DepartureID == journey->LastIndex() &&
        journey->FirstIndex() != journey->LastIndex())
    {
        std::reverse(m_CountryPoints.begin(), m_CountryPoints.end());
    }
    std::vector<CountryJourneyPoint*> points;
    for (const auto& point : m_CountryPoints)
    {
        points.push_back(point.Get());
    }
    if (Engine::GameObject* lineParent = m_CountryLineParent.Get())
    {
        CountryLine& line = CountryLine::Create(*lineParent);
        line.Initialization(points);
        m_CountryLine = line.SelfRef<CountryLine>();
        // The view opens over the middle of the route.
        glm::vec3 middle(0.0f);
        for (const glm::vec3& position : line.Positions())
        {
            middle += position;
        }
        if (Cameras::WorldCameraData* camera = m_BaseCameraData.Get();
            camera != nullptr && glm::length(middle) > 1e-6f)
        {
            middle = glm::normalize(middle);
            // Zoomed so that the whole route fits the width of a portrait screen, within the limits.
            float widest = 0.0f;
            for (const glm::vec3& position : line.Positions())
            {
                widest = std::max(widest, glm::length(glm::cross(middle, position)));
            }
            camera->m_InitialZoom = std::clamp(Earth::GlobeBuilder::RADIUS * widest / SCREEN_HALF_WIDTH_RATIO,
                                               camera->LimitZoomMax(), camera->LimitZoomMin());
            for (const auto& point : m_CountryPoints)
            {
                if (CountryJourneyPoint* marker = point.Get())
                {
                    marker->GetTransform().m_LocalScale = glm::vec3(
                        BaseCountryPoint::ScaleForZoom(camera->m_InitialZoom, camera->LimitZoomMin(),
                                                       camera->LimitZoomMax(), marker->m_ScaleMin));
                }
            }
            if (Engine::GameObject* boat = line.m_BoatLocation.Get())
            {
                boat->GetTransform().m_LocalScale = glm::vec3(BaseCountryPoint::ScaleForZoom(
                    camera->m_InitialZoom, camera->LimitZoomMin(), camera->LimitZoomMax(), line.m_ScaleMin));
            }
            camera->m_StartCoordinates = glm::vec2(glm::degrees(std::asin(std::clamp(middle.y, -1.0f, 1.0f))),
                                                   glm::degrees(std::atan2(middle.x, -middle.z)));
        }
    }
}

void SateliteController::ManualUpdate(float progress)
{
    m_Progress = progress;
    const Cameras::WorldCameraData* camera = m_BaseCameraData.Get();
    if (camera == nullptr)
    {
        return;
    }
    if (CountryLine* line = m_CountryLine.Get())
    {
        line->ManualUpdate(*camera, progress);
    }
    const auto* cameras = Cameras::CameraManager::Instance();
    if (cameras == nullptr || cameras->CurrentCamera() != static_cast<const Cameras::BaseCameraData*>(camera))
    {
        return;
    }
    for (const auto& point : m_CountryPoints)
    {
        if (CountryJourneyPoint* marker = point.Get())
        {
            marker->ManualUpdate(*camera);
        }
    }
}

void SateliteController::Stop()
{
    m_Journey = nullptr;
    if (CountryLine* line = m_CountryLine.Get())
    {
        GetScene().Destroy(line->GetGameObject());
    }
    m_CountryLine = Engine::Ref<CountryLine>();
    for (auto point = m_CountryPoints.rbegin(); point != m_CountryPoints.rend(); ++point)
    {
        if (CountryJourneyPoint* marker = point->Get())
        {
            marker->Stop();
            GetScene().Destroy(marker->GetGameObject());
        }
    }
    m_CountryPoints.clear();
}

} // namespace Brelto::Tidewake::Gameplay
