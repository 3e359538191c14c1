#pragma once

#include "engine/UI/Bitmap.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Engine::UI
{

// Sprites by name, rasterized on the CPU at the size they are drawn at:
// - "mdi-<glyph>": a Material Design Icons glyph by its name in the icon font ("mdi-anchor"), drawn in
//   the colour of its image or text;
// - "flag-<XX>": the emoji flag of an ISO 3166 two-letter country code ("flag-FR");
// - "emoji-<hex>[-<hex>...]": an emoji by its code points ("emoji-2600-fe0f" is a sun);
// - any name registered with RegisterPictogram: a picture drawn in code, in its own colours (a game's
//   currencies, say).
class SpriteLibrary
{
public:
    struct SpriteInfo
    {
        // Drawn in the colour of the image or text (a white shape); otherwise in its own colours.
        bool m_Tintable = false;
        // Width over height.
        float m_Aspect = 1.0f;
    };

    // Draws a pictogram about `pixelSize` pixels tall.
    using Pictogram = std::function<Bitmap(int pixelSize)>;

    static SpriteLibrary& Instance();

    // Adds or replaces the pictogram `name`.
    void RegisterPictogram(const std::string& name, Pictogram draw);

    std::optional<SpriteInfo> Find(const std::string& name);
    bool Exists(const std::string& name) { return Find(name).has_value(); }
    // The sprite about `pixelSize` pixels tall (emoji come at the size of their font's bitmaps and are
    // scaled when drawn); empty for an unknown name. Results are cached.
    std::shared_ptr<const Bitmap> Rasterize(const std::string& name, int pixelSize);

private:
    SpriteLibrary() = default;
    Bitmap Build(const std::string& name, int pixelSize);
    std::map<std::string, Pictogram> m_Pictograms;
    std::map<std::string, std::optional<SpriteInfo>> m_Infos;
    std::map<std::pair<std::string, int>, std::shared_ptr<const Bitmap>> m_Bitmaps;
};

} // namespace Engine::UI
