#pragma once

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
};

} // namespace Engine
