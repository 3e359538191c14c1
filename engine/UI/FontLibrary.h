#pragma once

#include "engine/UI/Bitmap.h"
#include "engine/UI/FontMaterial.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI
{

// Fonts and text materials of the interface, with measuring and rasterizing of text runs (SDL_ttf with
// HarfBuzz shaping). Letters the interface fonts lack (Arabic, Hebrew, Thai, Chinese, Japanese, Korean) are
// drawn from a script font of their own (fonts/NotoSans*), right-to-left scripts shaped right to left. Works
// without a window or GPU. Fonts are looked up in the fonts folder next to the executable, then in the
// folders added with AddFontDirectory, then in the system font folders.
class FontLibrary
{
public:
    static constexpr const char* EMOJI_FONT = "NotoColorEmoji.ttf";
    static constexpr const char* ICON_FONT = "materialdesignicons-webfont.ttf";

    struct LineMetrics
    {
        float m_Ascent = 0.0f;
        float m_Descent = 0.0f;
        float m_LineHeight = 0.0f;
    };

    static FontLibrary& Instance();

    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    void AddFontDirectory(const std::filesystem::path& directory);
    // Full path of a font file, or empty when it is nowhere to be found.
    std::filesystem::path ResolveFont(const std::string& fileName) const;

    // Adds or replaces a material. The defaults: "Title", "Heading", "TitleOutline", "TitleShadow"
    // (Quicksand), "Body", "BodyMedium", "BodyBold", "Caption", "Number" (Inter).
    void RegisterMaterial(FontMaterial material);
    // The material of that name, or "Body" when there is none, so a misspelt name still shows text.
    const FontMaterial& GetMaterial(const std::string& name) const;
    bool HasMaterial(const std::string& name) const;

    // Sizes are in the caller's units (canvas units); fonts are opened at the nearest whole size.
    LineMetrics Metrics(const std::string& fontFile, float size);
    float MeasureWidth(const std::string& fontFile, float size, std::string_view text);
    bool HasGlyph(const std::string& fontFile, char32_t codePoint);
    // The script font a letter is drawn from, or null when the interface font draws it.
    static const char* ScriptFontFor(char32_t codePoint);

    // Face coverage in the red channel and outline coverage in the green channel (alpha = the larger), the
    // bitmap one font height tall; outline is in pixels.
    Bitmap RasterizeText(const std::string& fontFile, int pixelSize, int outline, std::string_view text);
    // A text in its own colours (emoji), white where the font has no colour.
    Bitmap RasterizeColorText(const std::string& fontFile, int pixelSize, std::string_view text);
    // A single glyph cut to its ink box with `padding` pixels around, as white with coverage in alpha.
    Bitmap RasterizeGlyph(const std::string& fontFile, int pixelSize, char32_t codePoint);

    // Code point of a named glyph of a font with glyph names (icon fonts), 0 when absent.
    char32_t FindGlyphByName(const std::string& fontFile, const std::string& glyphName);

private:
    FontLibrary();
    // A text whose pieces come from several fonts (names in other scripts), as white with coverage in alpha.
    Bitmap RasterizePieces(const std::string& fontFile, int pixelSize, int outline, std::string_view text);
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
    std::map<std::string, FontMaterial> m_Materials;
};

} // namespace Engine::UI
