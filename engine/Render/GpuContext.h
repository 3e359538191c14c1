#pragma once

namespace Engine
{

// Tells GPU resources whether the GL context they were created in still exists. Meshes and textures are
// owned by game code and may outlive the window; their GL names are only deleted in their own context.
class GpuContext
{
public:
    // Called by the window when its context is created and just before it is destroyed.
    static void Begin()
    {
        s_Generation += 1;
        s_Alive = true;
    }
    static void End() { s_Alive = false; }
    // Identifier of the current context, 0 when none exists.
    static unsigned Current() { return s_Alive ? s_Generation : 0u; }

private:
    static inline unsigned s_Generation = 0;
    static inline bool s_Alive = false;
};

} // namespace Engine
