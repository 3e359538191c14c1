#pragma once

#include <optional>
#include <string>

namespace Engine
{

// The folder of the saved game as the platform keeps it. On the desktop a committed SQLite write is already
// on disk and Flush does nothing; in the browser the folder is a copy in memory of a persistent store
// (IndexedDB), and Flush starts writing the changed files there, so that a tab closed or reloaded right
// after keeps every value written before. Flush returns at once; flushes asked for while one runs are
// joined into one more.
class SaveFolder
{
public:
    static void Flush();

    // The persistent store could not be read when the game started. In the browser its records were then
    // copied, untouched, into a store of their own (`m_KeptAs`) and the game starts afresh; `m_KeptAs` is
    // empty when the browser's storage could not be opened at all (nothing was read, nothing is lost, and
    // saving is tried again at every write-through). The desktop reads its folder directly and never says
    // this (a damaged file there is the store's own to keep aside).
    struct Unreadable
    {
        std::string m_KeptAs;
        std::string m_Error;
    };
    // Once: later calls return nothing.
    static std::optional<Unreadable> TakeUnreadable();
};

} // namespace Engine
