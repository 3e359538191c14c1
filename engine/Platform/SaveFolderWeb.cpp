#include "engine/Platform/SaveFolder.h"

#include <cstdlib>
#include <emscripten.h>

namespace Engine
{

// The page's loader (web/tidewake-loader.js) mounts the folder and owns the flushing.
void SaveFolder::Flush()
{
    EM_ASM({
        if (Module.tidewakeFlushSaves)
        {
            Module.tidewakeFlushSaves();
        }
    });
}

// The loader says what it found in the environment of the program: TIDEWAKE_STORE_ERROR when the
// browser's storage could not be read, TIDEWAKE_STORE_KEPT_AS where its records were copied.
std::optional<SaveFolder::Unreadable> SaveFolder::TakeUnreadable()
{
    static bool taken = false;
    const char* error = std::getenv("TIDEWAKE_STORE_ERROR");
    if (taken || error == nullptr || *error == '\0')
    {
        return std::nullopt;
    }
    taken = true;
    const char* keptAs = std::getenv("TIDEWAKE_STORE_KEPT_AS");
    return Unreadable{keptAs != nullptr ? keptAs : "", error};
}

} // namespace Engine
