// Every data-asset loader. The first byte picks the asset type; the rest is the asset's JSON file, read
// through the asset database like the game's own start-up. Boats resolve their elements in the shipped
// content.
#include "FuzzSupport.h"
#include "game/Boats/BoatScriptableObject.h"
#include "game/Content/CustomizationScriptableObject.h"
#include "game/Content/GeneralShopElementScriptableObject.h"
#include "game/Content/GeneralShopGeographicalZoneScriptableObject.h"
#include "game/Content/MissionElementScriptableObject.h"
#include "game/Elements/ElementAssetCache.h"
#include "game/Game/LibraryManager.h"
#include "game/Game/NotificationScriptableObject.h"
#include "game/Gameplay/CurrentScriptableObject.h"
#include "game/Gameplay/NauticalScriptableObject.h"
#include "game/Gameplay/WeatherScriptableObject.h"
#include "game/Gameplay/WeatherWaterScriptableObject.h"
#include "game/Journeys/JourneyScriptableObject.h"
#include "game/Tools/AudioManager.h"
#include "game/Tutorial/TutorialElement.h"

#include <array>
#include <memory>

using namespace Brelto::Tidewake;

namespace
{
// New types go at the end, so that the seeds' first bytes keep naming their types.
constexpr std::array<const char*, 16> TYPES{"audio",         "boats",     "currents",       "elements",
                                            "journeys",      "library",   "nautical",       "waters",
                                            "weathers",      "zones",     "customizations", "missions",
                                            "notifications", "shopitems", "shopsections",   "tutorial"};

// Loaded on the first call and kept for the life of the process, so later runs don't read the
// shipped content again. The returned reference stays valid between runs.
const Engine::AssetDatabase& Shipped()
{
    static const Engine::AssetDatabase assets = Engine::AssetDatabase::Load(FuzzSupport::ShippedAssets());
    return assets;
}

// Runs the one loader that belongs to `type` and drops its result; an AssetError passes through to
// the entry point. The last branch takes every name not matched before it, which is "tutorial"
// now, so a type added to TYPES needs its own branch above that one.
void LoadOne(const std::string& type, const Engine::AssetDatabase& assets, const Engine::DataAsset& asset)
{
    const Engine::AssetReader reader(asset);
    if (type == "audio")
    {
        Tools::AudioManager audio;
        // The sound folder is one that this target never creates, next to the asset folder that
        // each run clears.
        audio.Load(assets, FuzzSupport::Scratch() / "no-sounds");
    }
    else if (type == "boats")
    {
        // The input's own database holds a single file of type "boats", so the elements that a
        // boat refers to must come from the shipped one.
        Elements::ElementAssetCache cache(Shipped());
        const auto boat = Boats::BoatScriptableObject::FromAsset(reader, cache.Resolver());
        // Validation comes before the section data is computed, so a boat that it refuses by
        // throwing never gets that far.
        boat->Validate(reader.File());
        boat->ComputeSectionData(0.0f, 1.0f);
    }
    else if (type == "currents")
    {
        Gameplay::CurrentScriptableObject::Load(reader);
    }
    else if (type == "elements")
    {
        // Unlike for boats, the cache is built over the input's database, because the element
        // under test is itself the input.
        Elements::ElementAssetCache cache(assets);
        cache.Get(asset.m_Name, reader, "name");
    }
    else if (type == "journeys")
    {
        Journeys::JourneyScriptableObject::FromAsset(reader);
    }
    else if (type == "library")
    {
        Game::LibraryManager library;
        library.LoadTuning(reader);
    }
    else if (type == "nautical")
    {
        Gameplay::NauticalScriptableObject::Load(reader);
    }
    else if (type == "waters")
    {
        Gameplay::WeatherWaterScriptableObject::Load(reader);
    }
    else if (type == "weathers")
    {
        Gameplay::WeatherScriptableObject::Load(reader);
    }
    else if (type == "zones")
    {
        Interfaces::GeneralShopGeographicalZoneScriptableObject::FromAsset(reader);
    }
    else if (type == "customizations")
    {
        Interfaces::CustomizationScriptableObject::FromAsset(reader);
    }
    else if (type == "missions")
    {
        Interfaces::MissionElementScriptableObject::FromAsset(reader);
    }
    else if (type == "notifications")
    {
        Game::NotificationScriptableObject::Load(reader);
    }
    else if (type == "shopitems")
    {
        Interfaces::GeneralShopElementScriptableObject::ReadItem(reader);
    }
    else if (type == "shopsections")
    {
        // Items resolve among the shipped item assets; no zone is known.
        Interfaces::GeneralShopElementScriptableObject::FromAsset(Shipped(), reader,
                                                                  [](const std::string&) { return nullptr; });
    }
    else
    {
        Tutorial::TutorialElement::Load(reader);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first byte is needed to pick a type. A single byte is enough to go on: it gives an empty
    // asset file.
    if (size < 1)
    {
        return 0;
    }
    // Bytes below the number of types are indexes into TYPES, and larger ones wrap around: with 16
    // types, 18 picks index 2, "currents".
    const std::string type = TYPES[data[0] % TYPES.size()];
    // Declared before the load and alive until the return, so messages from both the database and
    // the loader are silenced; its destructor then restores the stream.
    const FuzzSupport::QuietErrors quiet;
    const auto root = FuzzSupport::Scratch() / "assets";
    // The scratch folder is shared by all runs of the process. Without this, the file of an
    // earlier run with another type would still be in the database, and a result would depend on
    // more than its own input.
    std::filesystem::remove_all(root);
    // The type names the folder under data, which is how the file is found again by DataOfType
    // below. Audio differs from the other types in its fixed file name, Sounds.json.
    FuzzSupport::Write(root / "data" / type / (type == "audio" ? "Sounds.json" : "Asset.json"),
                       FuzzSupport::Text(data + 1, size - 1));
    // An AssetError is the expected answer to a malformed asset and ends the run normally. Any
    // other exception leaves the function and ends the process, which the fuzzer reports as a
    // crash.
    try
    {
        const auto assets = Engine::AssetDatabase::Load(root);
        // If the database holds no asset of this type after the load, the loop does nothing and
        // the run still counts as passed.
        for (const auto* asset : assets.DataOfType(type))
        {
            LoadOne(type, assets, *asset);
        }
    }
    catch (const Engine::AssetError&)
    {
    }
    return 0;
}
