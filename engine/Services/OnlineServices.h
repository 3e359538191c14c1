#pragma once

#include <functional>
#include <string>

namespace Engine
{

// The online services' start-up. This build connects to nothing: initialization completes at once.
class OnlineServices
{
public:
    using Completion = std::function<void(const std::string& error)>;
    // Starts the initialization in the named environment; `done` is called when it ends (an empty error
    // text on success).
    static void Initialize(const std::string& environment, Completion done);
    static const std::string& Environment() { return s_Environment; }
    static bool IsInitialized() { return s_Initialized; }

private:
    static inline std::string s_Environment;
    static inline bool s_Initialized = false;
};

} // namespace Engine
