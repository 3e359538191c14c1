#pragma once

#include <functional>
#include <utility>

namespace Engine
{

// The device screen's sleep setting. The window layer installs the backend that applies it.
class Screen
{
public:
    static void SetNeverSleep(bool neverSleep)
    {
        s_NeverSleep = neverSleep;
        if (s_Backend)
        {
            s_Backend(neverSleep);
        }
    }
    static bool IsNeverSleep() { return s_NeverSleep; }
    static void SetBackend(std::function<void(bool)> backend) { s_Backend = std::move(backend); }

private:
    static inline bool s_NeverSleep = false;
    static inline std::function<void(bool)> s_Backend;
};

} // namespace Engine
