#pragma once

#include "engine/Assets/AssetDatabase.h"
#include "game/Data/Enumerations.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Brelto::Tidewake::Journeys
{

// An authored route between two countries, sailed in either direction, with its length, rewards and the
// requirements that unlock it.
class JourneyScriptableObject
{
public:
    static constexpr const char* ASSET_TYPE = "journeys";

    struct JourneyData
    {
        // Row of the countries table.
        int m_Index = 0;
        // Extra route points after this waypoint, each (latitude, longitude) in degrees.
        std::vector<glm::vec2> m_BonusPoints;

        // The country's name (a localization key); empty when the index is outside the countries table.
        std::string GetJourneyName() const;
    };

    struct RequirementData
    {
        int m_PlayerLevel = 0;
        int m_MilesTraveled = 0;
        float m_JourneyCount = 0.0f;
        Data::GeographicalZoneType m_GeographicalZoneType = Data::GeographicalZoneType::Null;
        Data::AccessoryType m_AccessoryType = Data::AccessoryType::Autopilot;
        std::string m_AccessoryKey;

        // The five rules one by one, each true when met, read from the saved progress.
        bool IsLevelMet() const;
        bool IsMilesMet() const;
        bool IsJourneyCountMet() const;
        // A zone type without a zone item in the library is never met (a content error check-data reports).
        bool IsZoneMet() const;
        // Whether the selected boat carries an accessory of the required type.
        bool IsAccessoryMet() const;
        static bool HasAccessoryType(const std::vector<int>& elementTypeIDs,
                                     Data::AccessoryType accessoryType);

        // Level, miles, journey count or zone not met.
        bool GetLocked() const;
        // GetLocked() or the selected boat lacks the accessory.
        bool GetRequirementLocked() const;
        // GetLocked() or the given accessory types lack the required one (a mission's generated boat).
        bool GetMissionRequirementLocked(const std::vector<int>& elementTypeIDs) const;
    };

    // Reads a journey asset; throws Engine::AssetError naming the file and field of the first problem.
    static std::shared_ptr<JourneyScriptableObject> FromAsset(const Engine::AssetReader& reader);

    // The two ends' country indices (first and last waypoint); -1 for a journey without waypoints.
    int FirstIndex() const { return m_JourneyData.empty() ? -1 : m_JourneyData.front().m_Index; }
    int LastIndex() const { return m_JourneyData.empty() ? -1 : m_JourneyData.back().m_Index; }
    // Whether the journey joins these two countries, in either direction.
    bool Joins(int departureID, int destinationID) const;

    const std::string& Name() const { return m_Name; }
    int Id() const { return m_Id; }
    const std::vector<JourneyData>& JourneyDataList() const { return m_JourneyData; }
    float JourneyDistance() const { return m_JourneyDistance; }
    int JourneySOSPrice() const { return m_JourneySOSPrice; }
    int JourneyWeatherTokenGain() const { return m_JourneyWeatherTokenGain; }
    int JourneyDiamondGain() const { return m_JourneyDiamondGain; }
    const RequirementData& Requirement() const { return m_RequirementData; }

    std::string m_Name;
    int m_Id = -1;
    std::vector<JourneyData> m_JourneyData;
    // Kilometres.
    float m_JourneyDistance = 0.0f;
    int m_JourneySOSPrice = 0;
    int m_JourneyWeatherTokenGain = 0;
    int m_JourneyDiamondGain = 0;
    RequirementData m_RequirementData;
};

} // namespace Brelto::Tidewake::Journeys
