#pragma once

#include "game/Interfaces/Kit/BaseInterface.h"

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;

// The designers' widget gallery: sample pages with every kind of widget and text the game's screens are
// made of, in the style sheet's looks and the selected language. It is no part of the game's navigation:
// it is laid over whatever shows, for pictures.
class GalleryCanvas : public BaseInterface
{
public:
    enum class Page
    {
        Widgets,
        Texts,
        List,
        Popup,
    };

    // Lays `page` out over the game with the kit (in GalleryCanvasLayout.cpp) and shows it.
    static GalleryCanvas& BuildLayout(LayoutKit& kit, Page page);

    // Holds a finger down on the page's pressed sample button, if it has one.
    void PressSample();
};

} // namespace Brelto::Tidewake::Interfaces
