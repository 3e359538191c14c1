/*
 * Counts the updates in a row without an active viewer camera, and releases the texture at the
 * limit; one active viewer starts the count over.
 */
#include "game/Earth/EarthPicture.h"

#include "engine/Render/Camera.h"
#include "engine/Render/Texture.h"

#include <algorithm>

namespace Brelto::Tidewake::Earth
{

void EarthPicture::Update()
{
    const bool seen = std::any_of(m_Viewers.begin(), m_Viewers.end(),
                                  [](const Engine::Ref<Engine::Camera>& viewer)
                                  { return viewer.Get() != nullptr && viewer.Get()->IsActiveAndEnabled(); });
    // The count stops at the limit, so it cannot overflow while the globe stays hidden.
    m_UnseenFrames = seen ? 0 : std::min(m_UnseenFrames + 1, RELEASE_AFTER_FRAMES);
    if (m_UnseenFrames >= RELEASE_AFTER_FRAMES && m_Texture && m_Texture->IsLoaded())
    {
        m_Texture->Release();
    }
}

} // namespace Brelto::Tidewake::Earth
