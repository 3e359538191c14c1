/*
 * Keeps one shared flag, so several requests before a take count as one.
 */
#include "engine/Platform/QuitRequest.h"

#include <utility>

namespace Engine
{

void QuitRequest::Request()
{
    s_Requested = true;
}

bool QuitRequest::Take()
{
    return std::exchange(s_Requested, false);
}

} // namespace Engine
