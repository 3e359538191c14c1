#pragma once

namespace Brelto::Tidewake::Interfaces
{

// Hands the style sheet's looks to the engine's text and sprite libraries: the title materials in the
// palette's colours, and the game's pictograms ("Coin", "Diamond", "SkipCoin", "CrossDestroy",
// "CrossWear") drawn in code. Called once the interface is built; calling it again changes nothing.
class StyleSheet
{
public:
    static void Install();
};

} // namespace Brelto::Tidewake::Interfaces
