/*
 * Records the environment and reports success through the callback before Initialize returns.
 */
#include "engine/Services/OnlineServices.h"

namespace Engine
{

void OnlineServices::Initialize(const std::string& environment, Completion done)
{
    s_Environment = environment;
    s_Initialized = true;
    if (done)
    {
        done({});
    }
}

} // namespace Engine
