#pragma once

#include "engine/Core/Component.h"

#include <vector>

namespace Brelto::Tidewake::Data
{

// The geographical zones granted in the general shop; zone 0 is owned from the start.
class SaveGeneralShopManager : public Engine::Component
{
public:
    static constexpr const char* GEOGRAPHICAL_ZONE_PURCHASED_IDS_KEY = "GeographicalZonePurchasedID";
    static constexpr int FIRST_ZONE_ID = 0;

    void InitializePreferences();
    void Initialization() { InitializePreferences(); }

    void AddGeographicalZonePurchasedID(int geographicalZonePurchasedID);
    bool GeographicalZonePurchased(int geographicalZonePurchasedID) const;

    const std::vector<int>& _GeographicalZonePurchasedIDs() const { return m_GeographicalZonePurchasedIDs; }

private:
    std::vector<int> m_GeographicalZonePurchasedIDs;
};

} // namespace Brelto::Tidewake::Data
