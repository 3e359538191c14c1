#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Tidewake::App
{

class ScreenStage;

// Every screen and popup of the game that `tidewake screens` pictures, each with the way to bring the
// real game into a state that shows it well. A new screen adds one entry to the table in
// ScreenCatalogue.cpp: its picture's name and a function that starts the game and gets there through the
// game's own paths (a saved game, taps on its buttons, its interface manager).
class ScreenCatalogue
{
public:
    struct Entry
    {
        std::string m_Name;
        std::function<void(ScreenStage& stage)> m_Prepare;
    };

    static const std::vector<Entry>& Entries();
};

} // namespace Tidewake::App
