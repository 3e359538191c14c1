#pragma once

#include <filesystem>

namespace Tidewake::App
{

// Installs the desktop forms of the phone services for a game run: analytics and review requests in the
// local tables of the saved game's file, reminders through the desktop's notification service (silent when
// headless or without one). A file whose tables cannot be opened leaves analytics and reviews in memory,
// and says so. With no folder (a tool running the game on a copy of the saved game) they stay in memory.
void InstallLocalServices(const std::filesystem::path& dataDir, bool headless);

} // namespace Tidewake::App
