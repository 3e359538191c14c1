#include "engine/Platform/SaveFolder.h"

#include <emscripten.h>

namespace Engine
{

// The page's loader (web/tidewake.js) mounts the folder and owns the flushing.
void SaveFolder::Flush()
{
    EM_ASM({
        if (Module.tidewakeFlushSaves)
        {
            Module.tidewakeFlushSaves();
        }
    });
}

} // namespace Engine
