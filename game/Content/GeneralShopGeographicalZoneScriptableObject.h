#pragma once

#include "engine/Core/Event.h"
#include "game/Content/GeneralShopSubElementScriptableObject.h"
#include "game/Data/Enumerations.h"

#include <memory>

namespace Brelto::Tidewake::Interfaces
{

// A geographical zone of the general shop. Granting it opens the journeys that require it.
class GeneralShopGeographicalZoneScriptableObject : public GeneralShopSubElementScriptableObject
{
public:
    static constexpr const char* ASSET_TYPE = "zones";

    static inline Engine::Event<const GeneralShopGeographicalZoneScriptableObject*> OnBuyElement;

    static std::shared_ptr<GeneralShopGeographicalZoneScriptableObject>
    FromAsset(const Engine::AssetReader& reader);

    // Locked while the voyages finished (truncated) are fewer than required, while the required zone has
    // not been granted, or while the zone is still coming soon (its journeys are not ready to sail).
    bool ElementIsLocked() const override;
    bool ElementIsAlreadyBought() const override;
    // Grants the zone once; a locked zone is refused and nothing changes.
    GeneralShopBuyResult BuyElement() const override;
    // The voyages finished, truncated, as the journey requirement counts them.
    static int JourneyCountDone();

    Data::GeographicalZoneType m_GeographicalZoneType = Data::GeographicalZoneType::Null;
    int m_ID = -1;
    int m_JourneyCount = 1;
    Data::GeographicalZoneType m_GeographicalZoneRequirement = Data::GeographicalZoneType::Null;
    bool m_ComingSoon = false;
};

} // namespace Brelto::Tidewake::Interfaces
