/*
 * Tints two title materials, defines the price materials, and registers the coin, diamond and
 * badge pictures under the names that text and screens use. The pictures are registered as
 * functions: each takes a pixel size and returns a fresh square bitmap. Shapes are fractions of
 * that size, so a picture keeps its proportions at any resolution. Later shapes paint over earlier
 * ones, so the order of the painter calls is part of each drawing.
 */
#include "game/Interfaces/Kit/StyleSheet.h"

#include "engine/UI/BitmapPainter.h"
#include "engine/UI/FontLibrary.h"
#include "engine/UI/SpriteLibrary.h"
#include "game/Interfaces/Kit/Style.h"
#include "game/Interfaces/Kit/WeatherPictograms.h"

#include <utility>

namespace Brelto::Tidewake::Interfaces
{

namespace
{
using Engine::Color;
using Engine::UI::Bitmap;
using Engine::UI::BitmapPainter;

Bitmap Blank(int size)
{
    Bitmap bitmap;
    bitmap.Resize(size, size);
    return bitmap;
}

Bitmap Coin(int size)
{
    Bitmap bitmap = Blank(size);
    BitmapPainter painter(bitmap);
    const float s = static_cast<float>(size);
    const glm::vec2 center(s * 0.5f);
    // The rim's disc sits slightly lower than the face, so it reads as the coin's thickness. At
    // size 100 the rim spans 7 to 99 from top to bottom and the face 5 to 95: nothing of the rim
    // shows at the top, 4 pixels show below.
    painter.Circle(center + glm::vec2(0.0f, s * 0.03f), s * 0.46f, Style::COIN_RIM);
    painter.Circle(center, s * 0.45f, Style::COIN);
    painter.Ring(center, s * 0.34f, s * 0.035f, Style::COIN_RING);
    painter.Glyph(BitmapPainter::IconGlyph({"anchor"}, static_cast<int>(s * 0.5f)), center, Style::COIN_RIM);
    return bitmap;
}

Bitmap Diamond(int size)
{
    Bitmap bitmap = Blank(size);
    BitmapPainter painter(bitmap);
    const float s = static_cast<float>(size);
    auto at = [s](float x, float y)
    {
        return glm::vec2(x * s, y * s);
    };
    // The whole outline goes down first in the facet colour. The crown, the middle facet and the
    // translucent shine then cover parts of it, and what stays visible are the two lower side
    // facets.
    painter.Polygon({at(0.24f, 0.16f), at(0.76f, 0.16f), at(0.96f, 0.40f), at(0.5f, 0.90f), at(0.04f, 0.40f)},
                    Style::DIAMOND_FACET);
    painter.Polygon({at(0.24f, 0.16f), at(0.76f, 0.16f), at(0.96f, 0.40f), at(0.04f, 0.40f)},
                    Style::DIAMOND_CROWN);
    painter.Polygon({at(0.30f, 0.40f), at(0.70f, 0.40f), at(0.5f, 0.90f)}, Style::DIAMOND);
    painter.Polygon({at(0.40f, 0.16f), at(0.60f, 0.16f), at(0.70f, 0.40f), at(0.30f, 0.40f)},
                    Style::INK_ON_DARK.WithAlpha(0.55f));
    return bitmap;
}

// A disc with a rim and an icon in its middle.
Engine::UI::SpriteLibrary::Pictogram Badge(Color disc, Color rim, std::vector<std::string> glyph,
                                           Color glyphColor, float glyphScale)
{
    // Captures by value, because the returned function runs after Badge has returned and its
    // parameters are gone.
    return [=](int size)
    {
        Bitmap bitmap = Blank(size);
        BitmapPainter painter(bitmap);
        const float s = static_cast<float>(size);
        const glm::vec2 center(s * 0.5f);
        // The rim is a full disc under a smaller one: 0.46 against 0.40 leaves a ring of 6 pixels
        // at size 100.
        painter.Circle(center, s * 0.46f, rim);
        painter.Circle(center, s * 0.40f, disc);
        painter.Glyph(BitmapPainter::IconGlyph(glyph, static_cast<int>(s * glyphScale)), center, glyphColor);
        return bitmap;
    };
}
} // namespace

void StyleSheet::Install()
{
    auto& fonts = Engine::UI::FontLibrary::Instance();
    // This is a copy, so the new colour takes effect only through RegisterMaterial. The material's
    // other settings are carried over from the library.
    Engine::UI::FontMaterial outline = fonts.GetMaterial("TitleOutline");
    outline.m_OutlineColor = Style::INK;
    fonts.RegisterMaterial(outline);
    Engine::UI::FontMaterial shadow = fonts.GetMaterial("TitleShadow");
    shadow.m_UnderlayColor = Style::TEXT_SHADOW;
    fonts.RegisterMaterial(shadow);
    // The looks of a price, named by the game library: coins, diamonds, and a price the balance does not pay.
    for (const auto& [name, color] :
         {std::pair{"SoftCurrency", Style::COIN_RIM}, std::pair{"HardCurrency", Style::DIAMOND_FACET},
          std::pair{"NoCurrency", Style::NO_CURRENCY}})
    {
        Engine::UI::FontMaterial price{name, "Inter-Bold.otf"};
        price.m_OverrideFaceColor = true;
        price.m_FaceColor = color;
        fonts.RegisterMaterial(price);
    }

    auto& sprites = Engine::UI::SpriteLibrary::Instance();
    sprites.RegisterPictogram("Coin", Coin);
    sprites.RegisterPictogram("Diamond", Diamond);
    sprites.RegisterPictogram("SkipCoin",
                              Badge(Style::ACCENT, Style::HIGHLIGHT,
                                    {"weather-windy", "weather-partlycloudy"}, Style::INK_ON_DARK, 0.52f));
    sprites.RegisterPictogram(
        "CrossDestroy", Badge(Style::WARNING, Style::WARNING_DARK, {"close"}, Style::INK_ON_DARK, 0.6f));
    sprites.RegisterPictogram("CrossWear",
                              Badge(Style::INK_ON_DARK, Style::WARNING, {"close"}, Style::WARNING, 0.6f));
    WeatherPictograms::Install();
}

} // namespace Brelto::Tidewake::Interfaces
