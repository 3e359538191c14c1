// The localization files: a string table read from JSON, then each of its texts formatted with arguments
// as the interface does.
#include "FuzzSupport.h"
#include "engine/Services/Localization.h"
#include "engine/Services/StringTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try
    {
        const auto table = Engine::StringTable::ParseJson(FuzzSupport::Text(data, size), "fuzz.json");
        for (const auto& [key, text] : table.Entries())
        {
            Engine::Localization::FormatArguments(text, {"12", "Sea Breeze", "3.5"});
        }
    }
    catch (const Engine::AssetError&)
    {
    }
    return 0;
}
