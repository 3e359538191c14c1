#include "engine/Platform/SaveFolder.h"

namespace Engine
{

// Every set is a committed statement with synchronous writes: the file on disk is already complete.
void SaveFolder::Flush() {}

std::optional<SaveFolder::Unreadable> SaveFolder::TakeUnreadable()
{
    return std::nullopt;
}

} // namespace Engine
