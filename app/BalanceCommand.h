#pragma once

#include <string>
#include <vector>

namespace Tidewake::App
{

// `tidewake balance [--voyages N] [--pilot trim|naive|noengine] [--seed S] [--repair worn|never]
// [--assets DIR]`: a designer's economy run. A new player's game, headless and in memory, buys its first
// boat, then sails voyage after voyage through the real voyage loop, repairs through the maintenance
// screen, opens zones through the general shop and buys the next boat of the shop's ladder as a sensible
// player would; it prints a line a voyage, the milestones and the figures of the economy as text, then all
// of it as one JSON object on the last line. The date is the machine's, or TIDEWAKE_DATE's.
int RunBalanceCommand(const std::vector<std::string>& args);

} // namespace Tidewake::App
