/*
 * Turns font files, sizes and UTF-8 text into line metrics, widths and RGBA bitmaps, and keeps the
 * named text materials. Measuring and rasterizing go through Impl::Open, which searches the
 * directory list and hands out a cached SDL_ttf font for a file, size and outline. Rendered
 * surfaces then pass through ToBitmap, which also frees them. Glyph names take a separate path
 * that reads the file with FreeType directly. The caches are changed without locking, so calls
 * from several threads must not overlap.
 */
#include "engine/UI/FontLibrary.h"

#include "engine/UI/Utf8.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ft2build.h>
#include <set>
#include <tuple>
#include <unordered_map>
#include FT_FREETYPE_H

namespace Engine::UI
{

namespace
{
int WholeSize(float size)
{
    // Rounds to the nearest whole size but not below 1, so 16.4 gives 16 and 0.3 gives 1. Callers
    // divide by the result, so it must not be zero.
    return std::max(1, static_cast<int>(std::lround(size)));
}
} // namespace

struct FontLibrary::Impl
{
    std::vector<std::filesystem::path> m_Directories;
    // Keyed by file name, whole size and outline in pixels. The fonts are owned here and closed in
    // the destructor; a null entry records a failed open.
    std::map<std::tuple<std::string, int, int>, TTF_Font*> m_Fonts;
    std::unordered_map<std::string, float> m_WidthCache;
    std::map<std::string, std::unordered_map<std::string, char32_t>> m_GlyphNames;
    std::set<std::string> m_ReportedMissing;
    bool m_TtfReady = false;

    Impl()
    {
        m_TtfReady = TTF_Init() == 0;
        if (const char* base = SDL_GetBasePath())
        {
            const std::filesystem::path basePath(base);
            m_Directories.push_back(basePath / "fonts");
            // The base path ends in a separator, so the first parent_path only strips that:
            // "/app/bin/" becomes "/app/bin", then "/app", giving "/app/fonts".
            m_Directories.push_back(basePath.parent_path().parent_path() / "fonts");
            SDL_free(const_cast<char*>(base));
        }
        m_Directories.emplace_back("/usr/share/fonts/opentype/inter");
        m_Directories.emplace_back("/usr/share/fonts/truetype/quicksand");
        m_Directories.emplace_back("/usr/share/fonts/truetype/materialdesignicons-webfont");
        m_Directories.emplace_back("/usr/share/fonts/truetype/noto");
    }

    ~Impl()
    {
        // Fonts have to be closed before TTF_Quit shuts the library down.
        for (auto& [key, font] : m_Fonts)
        {
            if (font != nullptr)
            {
                TTF_CloseFont(font);
            }
        }
        if (m_TtfReady)
        {
            TTF_Quit();
        }
    }

    std::filesystem::path Resolve(const std::string& fileName) const
    {
        // The first directory holding the file wins, so list order is priority. The error_code
        // overload makes an unreadable directory count as a miss instead of throwing.
        for (const auto& directory : m_Directories)
        {
            std::error_code error;
            const auto candidate = directory / fileName;
            if (std::filesystem::is_regular_file(candidate, error))
            {
                return candidate;
            }
        }
        return {};
    }

    TTF_Font* Open(const std::string& fileName, int size, int outline)
    {
        // The outline is part of the key because it is a setting of the opened font: sharing one
        // font would put the outline on plain text too.
        const auto key = std::make_tuple(fileName, size, outline);
        if (const auto found = m_Fonts.find(key); found != m_Fonts.end())
        {
            return found->second;
        }
        TTF_Font* font = nullptr;
        const auto path = Resolve(fileName);
        if (m_TtfReady && !path.empty())
        {
            font = TTF_OpenFont(path.string().c_str(), size);
            if (font != nullptr && outline > 0)
            {
                TTF_SetFontOutline(font, outline);
            }
        }
        // The set holds file names, not keys, so a missing font requested at ten sizes is reported
        // once.
        if (font == nullptr && m_ReportedMissing.insert(fileName).second)
        {
            std::fprintf(stderr, "ui: cannot open font %s (%s)\n", fileName.c_str(),
                         path.empty() ? "not found in the fonts folders" : TTF_GetError());
        }
        // Failures are stored as well, which spares the disk search on later calls. A directory
        // added afterwards does not help a file, size and outline that already failed.
        m_Fonts.emplace(key, font);
        return font;
    }
};

FontLibrary& FontLibrary::Instance()
{
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() : m_Impl(std::make_unique<Impl>())
{
    // Effects default to black; a game gives them its own colours by registering the material again.
    const Color ink{0.0f, 0.0f, 0.0f, 1.0f};
    RegisterMaterial({"Body", "Inter-Regular.otf"});
    RegisterMaterial({"BodyMedium", "Inter-Medium.otf"});
    RegisterMaterial({"BodyBold", "Inter-SemiBold.otf"});
    RegisterMaterial({"Caption", "Inter-Medium.otf"});
    RegisterMaterial({"Number", "Inter-Bold.otf"});
    RegisterMaterial({"Title", "Quicksand-Bold.ttf"});
    RegisterMaterial({"Heading", "Quicksand-Bold.ttf"});
    FontMaterial outline{"TitleOutline", "Quicksand-Bold.ttf"};
    outline.m_OutlineWidth = 0.08f;
    outline.m_OutlineColor = ink;
    RegisterMaterial(outline);
    FontMaterial shadow{"TitleShadow", "Quicksand-Bold.ttf"};
    shadow.m_UnderlayColor = ink.WithAlpha(0.35f);
    shadow.m_UnderlayOffset = {0.0f, -0.06f};
    RegisterMaterial(shadow);
}

// Defined here because destroying the unique_ptr needs the complete Impl type.
FontLibrary::~FontLibrary() = default;

void FontLibrary::AddFontDirectory(const std::filesystem::path& directory)
{
    // Inserted at the front, so the latest added directory is searched before all others, and its
    // files take precedence over same-named ones elsewhere.
    m_Impl->m_Directories.insert(m_Impl->m_Directories.begin(), directory);
}

std::filesystem::path FontLibrary::ResolveFont(const std::string& fileName) const
{
    return m_Impl->Resolve(fileName);
}

void FontLibrary::RegisterMaterial(FontMaterial material)
{
    // The name is copied first because the material is moved in the same call that needs the key.
    // Registering an existing name assigns into the same map element, so references from
    // GetMaterial stay valid and show the new values.
    auto name = material.m_Name;
    m_Materials.insert_or_assign(std::move(name), std::move(material));
}

const FontMaterial& FontLibrary::GetMaterial(const std::string& name) const
{
    if (const auto found = m_Materials.find(name); found != m_Materials.end())
    {
        return found->second;
    }
    // The constructor registers "Body" and nothing here removes materials, so at() finds it.
    return m_Materials.at("Body");
}

bool FontLibrary::HasMaterial(const std::string& name) const
{
    return m_Materials.contains(name);
}

FontLibrary::LineMetrics FontLibrary::Metrics(const std::string& fontFile, float size)
{
    const int whole = WholeSize(size);
    TTF_Font* font = m_Impl->Open(fontFile, whole, 0);
    if (font == nullptr)
    {
        // Without a font, plausible proportions keep layout working: size 20 gives ascent 16,
        // descent 4 and line height 24.
        return {size * 0.8f, size * 0.2f, size * 1.2f};
    }
    // Scales from the opened whole size back to the requested one: for 16.4 the font is opened at
    // 16 and the values are multiplied by 1.025.
    const float ratio = size / static_cast<float>(whole);
    return {static_cast<float>(TTF_FontAscent(font)) * ratio,
            static_cast<float>(-TTF_FontDescent(font)) * ratio,
            static_cast<float>(TTF_FontHeight(font)) * ratio};
}

float FontLibrary::MeasureWidth(const std::string& fontFile, float size, std::string_view text)
{
    if (text.empty())
    {
        return 0.0f;
    }
    const int whole = WholeSize(size);
    std::string key = fontFile;
    // The separators keep the parts apart: without them size 1 with text "23" and size 12 with
    // text "3" would share a key.
    key += '\x1f';
    key += std::to_string(whole);
    key += '\x1f';
    key += text;
    float width = 0.0f;
    if (const auto found = m_Impl->m_WidthCache.find(key); found != m_Impl->m_WidthCache.end())
    {
        width = found->second;
    }
    else
    {
        TTF_Font* font = m_Impl->Open(fontFile, whole, 0);
        int measured = 0;
        int height = 0;
        // SDL_ttf needs a terminated string, which a string_view does not promise.
        const std::string copy(text);
        if (font == nullptr || TTF_SizeUTF8(font, copy.c_str(), &measured, &height) != 0)
        {
            // Estimates half the size per code point when measuring fails: 5 code points at size
            // 16 give 40. The estimate is cached like a measured width.
            measured = static_cast<int>(Utf8::CountCodePoints(text)) * whole / 2;
        }
        width = static_cast<float>(measured);
        // Labels change (counters, timers); a bounded cache keeps memory flat over a long session.
        if (m_Impl->m_WidthCache.size() > 20000)
        {
            m_Impl->m_WidthCache.clear();
        }
        m_Impl->m_WidthCache.emplace(std::move(key), width);
    }
    // The cache holds widths at the whole size, so nearby sizes share an entry and are scaled
    // here: 80 measured at 16 becomes 82 for 16.4.
    return width * size / static_cast<float>(whole);
}

bool FontLibrary::HasGlyph(const std::string& fontFile, char32_t codePoint)
{
    TTF_Font* font = m_Impl->Open(fontFile, 32, 0);
    return font != nullptr && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint)) != 0;
}

namespace
{
// Copies an SDL surface into a bitmap, in RGBA order, and frees the surface.
Bitmap ToBitmap(SDL_Surface* surface)
{
    Bitmap bitmap;
    if (surface == nullptr)
    {
        return bitmap;
    }
    // On a little-endian machine ABGR8888 lies in memory as the bytes R, G, B, A, the order the
    // bitmap copy relies on.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(surface);
    if (converted == nullptr)
    {
        return bitmap;
    }
    bitmap.Resize(converted->w, converted->h);
    SDL_LockSurface(converted);
    for (int y = 0; y < converted->h; ++y)
    {
        // Rows are stepped by pitch, since a surface row may be padded beyond width * 4 bytes.
        const auto* row = static_cast<const std::uint8_t*>(converted->pixels) + y * converted->pitch;
        std::copy(row, row + converted->w * 4, bitmap.Pixel(0, y));
    }
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return bitmap;
}
} // namespace

Bitmap FontLibrary::RasterizeText(const std::string& fontFile, int pixelSize, int outline,
                                  std::string_view text)
{
    Bitmap result;
    TTF_Font* face = m_Impl->Open(fontFile, std::max(1, pixelSize), 0);
    if (face == nullptr || text.empty())
    {
        return result;
    }
    const std::string copy(text);
    const SDL_Color white{255, 255, 255, 255};
    // Blended rendering in white leaves the glyph coverage in alpha, which is the channel read
    // below.
    const Bitmap faceBitmap = ToBitmap(TTF_RenderUTF8_Blended(face, copy.c_str(), white));
    Bitmap outlineBitmap;
    if (outline > 0)
    {
        if (TTF_Font* outlined = m_Impl->Open(fontFile, std::max(1, pixelSize), outline))
        {
            outlineBitmap = ToBitmap(TTF_RenderUTF8_Blended(outlined, copy.c_str(), white));
        }
    }
    if (faceBitmap.IsEmpty())
    {
        return result;
    }
    // The outline grows the glyphs by its width on each side, so the face is shifted by that much
    // to sit centred in it. With outline 3, a 40x20 face needs at least 46x26. If the outline
    // could not be rendered, the face stays at the origin.
    const int margin = outlineBitmap.IsEmpty() ? 0 : outline;
    // Taking the larger of both sizes keeps the two copy loops below inside the result.
    result.Resize(std::max(faceBitmap.m_Width + 2 * margin, outlineBitmap.m_Width),
                  std::max(faceBitmap.m_Height + 2 * margin, outlineBitmap.m_Height));
    for (int y = 0; y < faceBitmap.m_Height; ++y)
    {
        for (int x = 0; x < faceBitmap.m_Width; ++x)
        {
            std::uint8_t* pixel = result.Pixel(x + margin, y + margin);
            pixel[0] = faceBitmap.Pixel(x, y)[3];
        }
    }
    for (int y = 0; y < outlineBitmap.m_Height; ++y)
    {
        for (int x = 0; x < outlineBitmap.m_Width; ++x)
        {
            result.Pixel(x, y)[1] = outlineBitmap.Pixel(x, y)[3];
        }
    }
    for (std::size_t i = 0; i < result.m_Pixels.size(); i += 4)
    {
        // Alpha covers wherever either the face or the outline has ink.
        result.m_Pixels[i + 3] = std::max(result.m_Pixels[i], result.m_Pixels[i + 1]);
    }
    return result;
}

Bitmap FontLibrary::RasterizeColorText(const std::string& fontFile, int pixelSize, std::string_view text)
{
    TTF_Font* font = m_Impl->Open(fontFile, std::max(1, pixelSize), 0);
    if (font == nullptr || text.empty())
    {
        return {};
    }
    const std::string copy(text);
    return ToBitmap(TTF_RenderUTF8_Blended(font, copy.c_str(), SDL_Color{255, 255, 255, 255}));
}

Bitmap FontLibrary::RasterizeGlyph(const std::string& fontFile, int pixelSize, char32_t codePoint)
{
    TTF_Font* font = m_Impl->Open(fontFile, std::max(1, pixelSize), 0);
    if (font == nullptr || TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint)) == 0)
    {
        return {};
    }
    Bitmap full = ToBitmap(
        TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(codePoint), SDL_Color{255, 255, 255, 255}));
    if (full.IsEmpty())
    {
        return full;
    }
    // Cut to the ink so that icons centre on their shape, not on the font's em box.
    int lowX = full.m_Width, lowY = full.m_Height, highX = -1, highY = -1;
    for (int y = 0; y < full.m_Height; ++y)
    {
        for (int x = 0; x < full.m_Width; ++x)
        {
            // Very faint edge pixels do not count as ink, so they cannot widen the box.
            if (full.Pixel(x, y)[3] > 8)
            {
                lowX = std::min(lowX, x);
                highX = std::max(highX, x);
                lowY = std::min(lowY, y);
                highY = std::max(highY, y);
            }
        }
    }
    if (highX < 0)
    {
        return {};
    }
    Bitmap cut;
    // Both bounds are inclusive, hence the + 1: columns 3 to 10 are 8 pixels wide.
    cut.Resize(highX - lowX + 1, highY - lowY + 1);
    for (int y = 0; y < cut.m_Height; ++y)
    {
        std::copy(full.Pixel(lowX, lowY + y), full.Pixel(lowX, lowY + y) + cut.m_Width * 4, cut.Pixel(0, y));
    }
    return cut;
}

char32_t FontLibrary::FindGlyphByName(const std::string& fontFile, const std::string& glyphName)
{
    auto found = m_Impl->m_GlyphNames.find(fontFile);
    // The whole name table of a font is read on the first lookup and kept. An unreadable file or
    // one without names leaves an empty table, so it is not opened again.
    if (found == m_Impl->m_GlyphNames.end())
    {
        std::unordered_map<std::string, char32_t> names;
        const auto path = m_Impl->Resolve(fontFile);
        FT_Library library = nullptr;
        if (!path.empty() && FT_Init_FreeType(&library) == 0)
        {
            FT_Face face = nullptr;
            if (FT_New_Face(library, path.string().c_str(), 0, &face) == 0)
            {
                if (FT_HAS_GLYPH_NAMES(face))
                {
                    FT_UInt glyphIndex = 0;
                    FT_ULong codePoint = FT_Get_First_Char(face, &glyphIndex);
                    // FreeType signals the end of the character map with glyph index 0, not with
                    // the code point.
                    while (glyphIndex != 0)
                    {
                        char buffer[128];
                        if (FT_Get_Glyph_Name(face, glyphIndex, buffer, sizeof(buffer)) == 0)
                        {
                            // emplace keeps the first entry, so a glyph mapped from several code
                            // points answers with the lowest, as FreeType walks them in ascending
                            // order.
                            names.emplace(buffer, static_cast<char32_t>(codePoint));
                        }
                        codePoint = FT_Get_Next_Char(face, codePoint, &glyphIndex);
                    }
                }
                FT_Done_Face(face);
            }
            FT_Done_FreeType(library);
        }
        found = m_Impl->m_GlyphNames.emplace(fontFile, std::move(names)).first;
    }
    const auto glyph = found->second.find(glyphName);
    return glyph != found->second.end() ? glyph->second : 0;
}

} // namespace Engine::UI
