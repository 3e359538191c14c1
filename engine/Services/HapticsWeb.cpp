#include "engine/Services/Haptics.h"

#include <emscripten.h>

namespace Engine
{

namespace
{
// The browser's vibration (a phone's vibrator); a browser without it, or a desktop, stays silent. The
// strength has no say there: a pulse is only as long as it lasts.
class WebHaptics final : public HapticsBackend
{
public:
    void Pulse(float /*strength*/, int milliseconds) override
    {
        EM_ASM(
            {
                if (typeof navigator != 'undefined' && navigator.vibrate)
                {
                    try
                    {
                        navigator.vibrate($0);
                    }
                    catch (e)
                    {
                    }
                }
            },
            milliseconds);
    }
};
} // namespace

std::unique_ptr<HapticsBackend> Haptics::CreatePlatformBackend()
{
    return std::make_unique<WebHaptics>();
}

} // namespace Engine
