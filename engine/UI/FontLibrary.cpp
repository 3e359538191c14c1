/*
 * Opens fonts through SDL_ttf at whole pixel sizes, measures text, and draws strings and single
 * glyphs into bitmaps. MeasureWidth and RasterizeText first cut the text into pieces by script,
 * and each piece takes its own font at the same size. Font handles come from Impl::Open, which
 * keeps them until the library is destroyed. Fonts, widths and glyph names are cached on first use
 * without locking, so calls must not overlap. Font folders should be added before the fonts in
 * them are first asked for, because failed opens are remembered too.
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
// Rounds to the nearest pixel size and never below 1: 13.4 gives 13 and 0.3 gives 1. Callers that
// need the exact size scale the result back.
int WholeSize(float size)
{
    return std::max(1, static_cast<int>(std::lround(size)));
}

// The scripts the interface fonts lack, each drawn from a font of its own at the same size (names are typed
// in any script). HarfBuzz shapes each run in its script and direction.
struct ScriptFont
{
    // Open compares file names with this one to set the script and direction, so both must use the
    // same spelling.
    const char* m_File;
    const char* m_Script; // ISO 15924
    bool m_RightToLeft;
    // First and last code point of each range, both included.
    std::vector<std::pair<char32_t, char32_t>> m_Ranges;
};

const std::vector<ScriptFont>& ScriptFonts()
{
    // Built once and never changed. Pieces point at these entries and compare them by address, so
    // the list must not be copied or grown later. Kana, Hangul and Chinese characters share one
    // entry and so stay in one run.
    static const std::vector<ScriptFont> fonts = {
        {"NotoSansArabic-Regular.ttf",
         "Arab",
         true,
         {{0x0600, 0x06FF}, {0x0750, 0x077F}, {0x08A0, 0x08FF}, {0xFB50, 0xFDFF}, {0xFE70, 0xFEFF}}},
        {"NotoSansHebrew-Regular.ttf", "Hebr", true, {{0x0590, 0x05FF}, {0xFB1D, 0xFB4F}}},
        {"NotoSansThai-Regular.ttf", "Thai", false, {{0x0E00, 0x0E7F}}},
        {"NotoSansCJK-Regular.otf",
         "Hani",
         false,
         {{0x1100, 0x11FF},
          {0x2E80, 0x2FFF},
          {0x3000, 0x303F},
          {0x3040, 0x30FF},
          {0x3100, 0x31FF},
          {0x3400, 0x4DBF},
          {0x4E00, 0x9FFF},
          {0xA960, 0xA97F},
          {0xAC00, 0xD7FF},
          {0xF900, 0xFAFF},
          {0xFE30, 0xFE4F},
          {0xFF00, 0xFFEF},
          {0x20000, 0x3FFFF}}},
    };
    return fonts;
}

const ScriptFont* ScriptFontOf(char32_t codePoint)
{
    // Quick exit for Latin, Greek and Cyrillic: 0x0590 is the lowest start in the table. A script
    // added below it needs this bound lowered, and the byte test in Pieces as well.
    if (codePoint < 0x0590)
    {
        return nullptr;
    }
    for (const ScriptFont& font : ScriptFonts())
    {
        for (const auto& [first, last] : font.m_Ranges)
        {
            if (codePoint >= first && codePoint <= last)
            {
                return &font;
            }
        }
    }
    return nullptr;
}

// Spaces, digits and punctuation belong to no script: they stay in the run around them.
bool IsNeutral(char32_t codePoint)
{
    // Only ASCII counts. An accented letter or a typographic quote is not neutral and goes to the
    // interface font's run.
    return codePoint < 0x80 &&
           !((codePoint >= 'A' && codePoint <= 'Z') || (codePoint >= 'a' && codePoint <= 'z'));
}

// A piece of a text drawn from one font: the interface font (m_Font null) or a script font.
struct Piece
{
    // Points into the static ScriptFonts list; not owned.
    const ScriptFont* m_Font = nullptr;
    std::string m_Text;
};

// The text cut where its font changes, in the order they are drawn from left to right (a text that starts
// right to left lays its pieces out from the right). One piece, the whole text, when it needs no other font.
std::vector<Piece> Pieces(std::string_view text)
{
    std::vector<Piece> pieces;
    bool plain = true;
    for (const unsigned char c : text)
    {
        // U+0590 is encoded as D6 90. Continuation bytes lie between 80 and BF, so they cannot
        // trip this test. Other high characters, such as an ellipsis, take the longer path and may
        // still end up as one piece.
        if (c >= 0xD6) // the lead bytes of U+0590 and above
        {
            plain = false;
            break;
        }
    }
    if (plain)
    {
        pieces.push_back({nullptr, std::string(text)});
        return pieces;
    }
    for (const char32_t codePoint : Utf8::Decode(text))
    {
        const ScriptFont* font = ScriptFontOf(codePoint);
        // A neutral character joins the run before it, so a space or digit after Hebrew is drawn
        // with the Hebrew font. At the very start there is no run to join, and it opens an
        // interface piece.
        if (font == nullptr && IsNeutral(codePoint) && !pieces.empty())
        {
            font = pieces.back().m_Font;
        }
        if (pieces.empty() || pieces.back().m_Font != font)
        {
            pieces.push_back({font, {}});
        }
        Utf8::Append(pieces.back().m_Text, codePoint);
    }
    // Trailing spaces and punctuation of a script run go back to the interface font's run after it.
    const ScriptFont* first = nullptr;
    // Looks for the piece that sets the direction of the whole text. Interface pieces holding only
    // neutrals are passed over; one with letters ends the search with first still null, which
    // keeps the order left to right.
    for (const Piece& piece : pieces)
    {
        if (piece.m_Font != nullptr)
        {
            first = piece.m_Font;
            break;
        }
        bool letters = false;
        for (const char32_t codePoint : Utf8::Decode(piece.m_Text))
        {
            letters = letters || !IsNeutral(codePoint);
        }
        if (letters)
        {
            break;
        }
    }
    // Only the order of the pieces turns round; the characters within each stay in reading order
    // for the shaper. The pieces "12 ", Hebrew, "abc" become "abc", Hebrew, "12 ".
    if (first != nullptr && first->m_RightToLeft)
    {
        std::reverse(pieces.begin(), pieces.end());
    }
    return pieces;
}
} // namespace

struct FontLibrary::Impl
{
    std::vector<std::filesystem::path> m_Directories;
    // Keyed by file name, size and outline. The outline is a setting on the handle itself, so each
    // outline width needs a handle of its own. A null value records a failed open.
    std::map<std::tuple<std::string, int, int>, TTF_Font*> m_Fonts;
    // Widths at the whole pixel size, before scaling to the requested one.
    std::unordered_map<std::string, float> m_WidthCache;
    std::map<std::string, std::unordered_map<std::string, char32_t>> m_GlyphNames;
    // File names already reported, so a missing font is logged once and not for every size.
    std::set<std::string> m_ReportedMissing;
    bool m_TtfReady = false;

    Impl()
    {
        m_TtfReady = TTF_Init() == 0;
        if (const char* base = SDL_GetBasePath())
        {
            const std::filesystem::path basePath(base);
            m_Directories.push_back(basePath / "fonts");
            // SDL's base path ends in a separator, so the first parent_path only strips that and
            // the second goes up a folder: /game/bin/ leads to /game/fonts.
            m_Directories.push_back(basePath.parent_path().parent_path() / "fonts");
            // SDL hands over ownership of this string; the paths above hold their own copies.
            SDL_free(const_cast<char*>(base));
        }
        // Folders are searched in order, so fonts shipped with the program win over the system's.
        m_Directories.emplace_back("/usr/share/fonts/opentype/inter");
        m_Directories.emplace_back("/usr/share/fonts/truetype/quicksand");
        m_Directories.emplace_back("/usr/share/fonts/truetype/materialdesignicons-webfont");
        m_Directories.emplace_back("/usr/share/fonts/truetype/noto");
    }

    ~Impl()
    {
        // Fonts are closed before TTF_Quit, because their handles depend on the library still
        // running.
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
        for (const auto& directory : m_Directories)
        {
            std::error_code error;
            const auto candidate = directory / fileName;
            // The error_code form makes a missing or unreadable folder count as not found instead
            // of throwing.
            if (std::filesystem::is_regular_file(candidate, error))
            {
                return candidate;
            }
        }
        return {};
    }

    // Returns a handle that Impl owns and callers must not close, or null. A failure is cached
    // like a success, so a folder added later does not help a file, size and outline that already
    // failed.
    TTF_Font* Open(const std::string& fileName, int size, int outline)
    {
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
            // Script and direction are set once, right after opening, so later measuring and
            // drawing with this handle shape the text alike.
            for (const ScriptFont& script : ScriptFonts())
            {
                if (font != nullptr && fileName == script.m_File)
                {
                    TTF_SetFontScriptName(font, script.m_Script);
                    TTF_SetFontDirection(font, script.m_RightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
                }
            }
        }
        // insert reports true only for a new name, which limits the message to one per file.
        if (font == nullptr && m_ReportedMissing.insert(fileName).second)
        {
            std::fprintf(stderr, "ui: cannot open font %s (%s)\n", fileName.c_str(),
                         path.empty() ? "not found in the fonts folders" : TTF_GetError());
        }
        m_Fonts.emplace(key, font);
        return font;
    }
};

FontLibrary& FontLibrary::Instance()
{
    // Built on the first call, which is also when SDL_ttf starts and the default materials are
    // registered.
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() : m_Impl(std::make_unique<Impl>())
{
    // Effects default to black; a game gives them its own colours by registering the material again.
    const Color ink{0.0f, 0.0f, 0.0f, 1.0f};
    // GetMaterial falls back to this entry through at(), which throws if it is absent, so "Body"
    // must stay registered.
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

FontLibrary::~FontLibrary() = default;

void FontLibrary::AddFontDirectory(const std::filesystem::path& directory)
{
    // Goes to the front, so the folder added last is searched first. Fonts already opened keep
    // their handles.
    m_Impl->m_Directories.insert(m_Impl->m_Directories.begin(), directory);
}

std::filesystem::path FontLibrary::ResolveFont(const std::string& fileName) const
{
    return m_Impl->Resolve(fileName);
}

void FontLibrary::RegisterMaterial(FontMaterial material)
{
    // Copied out first, since the material itself is moved into the map by the same call.
    // Registering a known name replaces its material.
    auto name = material.m_Name;
    m_Materials.insert_or_assign(std::move(name), std::move(material));
}

const FontMaterial& FontLibrary::GetMaterial(const std::string& name) const
{
    if (const auto found = m_Materials.find(name); found != m_Materials.end())
    {
        return found->second;
    }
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
        return {size * 0.8f, size * 0.2f, size * 1.2f};
    }
    // Brings the whole-size metrics back to the requested size: for 13.4 the font opens at 13 and
    // the ratio is about 1.031.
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
    // A control character separates the parts, so file "a1" at size 2 and file "a" at size 12 get
    // different keys.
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
        int total = 0;
        for (const Piece& piece : Pieces(text))
        {
            TTF_Font* font =
                m_Impl->Open(piece.m_Font != nullptr ? piece.m_Font->m_File : fontFile, whole, 0);
            int measured = 0;
            int height = 0;
            if (font == nullptr || TTF_SizeUTF8(font, piece.m_Text.c_str(), &measured, &height) != 0)
            {
                // If a piece cannot be measured, each code point counts as half the size: 10 code
                // points at 16 give 80.
                measured = static_cast<int>(Utf8::CountCodePoints(piece.m_Text)) * whole / 2;
            }
            total += measured;
        }
        width = static_cast<float>(total);
        // Labels change (counters, timers); a bounded cache keeps memory flat over a long session.
        if (m_Impl->m_WidthCache.size() > 20000)
        {
            // Drops all entries at once, since no order of use is kept; later calls fill the cache
            // again.
            m_Impl->m_WidthCache.clear();
        }
        m_Impl->m_WidthCache.emplace(std::move(key), width);
    }
    // The cached width belongs to the whole size, so sizes 12.8 and 13.4 share the entry for 13
    // and differ only in this scaling.
    return width * size / static_cast<float>(whole);
}

const char* FontLibrary::ScriptFontFor(char32_t codePoint)
{
    const ScriptFont* font = ScriptFontOf(codePoint);
    return font != nullptr ? font->m_File : nullptr;
}

bool FontLibrary::HasGlyph(const std::string& fontFile, char32_t codePoint)
{
    // Glyph coverage does not depend on size, so one fixed size serves every query and adds a
    // single cached handle per font.
    TTF_Font* font = m_Impl->Open(fontFile, 32, 0);
    return font != nullptr && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint)) != 0;
}

namespace
{
// Copies an SDL surface into a bitmap, in RGBA order, and frees the surface.
Bitmap ToBitmap(SDL_Surface* surface)
{
    Bitmap bitmap;
    // A failed render arrives as null and becomes an empty bitmap, which callers test with
    // IsEmpty.
    if (surface == nullptr)
    {
        return bitmap;
    }
    // ABGR8888 names the order within a 32-bit value; in memory on a little-endian machine the
    // bytes run R, G, B, A.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    // Freed before the conversion is checked, so the source is released on both paths.
    SDL_FreeSurface(surface);
    if (converted == nullptr)
    {
        return bitmap;
    }
    bitmap.Resize(converted->w, converted->h);
    SDL_LockSurface(converted);
    for (int y = 0; y < converted->h; ++y)
    {
        // Rows are found through the pitch, because a surface may pad each row beyond its width
        // times 4 bytes.
        const auto* row = static_cast<const std::uint8_t*>(converted->pixels) + y * converted->pitch;
        std::copy(row, row + converted->w * 4, bitmap.Pixel(0, y));
    }
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return bitmap;
}
} // namespace

Bitmap FontLibrary::RasterizePieces(const std::string& fontFile, int pixelSize, int outline,
                                    std::string_view text)
{
    // Each piece in its own font, side by side on the interface font's baseline, one line of that font tall.
    TTF_Font* main = m_Impl->Open(fontFile, pixelSize, outline);
    // The interface font sets the baseline and line height, so nothing can be placed without it.
    if (main == nullptr)
    {
        return {};
    }
    const int ascent = TTF_FontAscent(main);
    std::vector<std::pair<Bitmap, int>> drawn;
    int width = 0;
    int height = 0;
    for (const Piece& piece : Pieces(text))
    {
        TTF_Font* font =
            piece.m_Font != nullptr ? m_Impl->Open(piece.m_Font->m_File, pixelSize, outline) : main;
        if (font == nullptr)
        {
            // A missing script font does not drop the piece; the interface font draws it with
            // whatever glyphs it has.
            font = main;
        }
        Bitmap bitmap =
            ToBitmap(TTF_RenderUTF8_Blended(font, piece.m_Text.c_str(), SDL_Color{255, 255, 255, 255}));
        // A piece that rendered nothing takes no width, and the next one closes up to it.
        if (bitmap.IsEmpty())
        {
            continue;
        }
        // Lines up the baselines. With an interface ascent of 30, a script font with ascent 24
        // starts 6 rows down, and one with 36 starts at -6.
        const int top = ascent - TTF_FontAscent(font);
        width += bitmap.m_Width;
        // One interface line plus the outline above and below; taller script glyphs do not make
        // the bitmap grow.
        height = std::max(height, TTF_FontHeight(main) + 2 * outline);
        drawn.emplace_back(std::move(bitmap), top);
    }
    Bitmap result;
    if (width == 0)
    {
        return result;
    }
    result.Resize(width, height);
    int x = 0;
    for (const auto& [bitmap, top] : drawn)
    {
        for (int y = 0; y < bitmap.m_Height; ++y)
        {
            const int target = y + top;
            // Rows of a taller script font that fall outside the line are cut off instead of being
            // written past the bitmap.
            if (target < 0 || target >= height)
            {
                continue;
            }
            std::copy(bitmap.Pixel(0, y), bitmap.Pixel(0, y) + bitmap.m_Width * 4, result.Pixel(x, target));
        }
        x += bitmap.m_Width;
    }
    return result;
}

// Packs two coverage masks into one bitmap: red holds the letter faces, green the outlined
// letters, and alpha the larger of both. Blue is not written. The colours are thus left to whoever
// draws the bitmap.
Bitmap FontLibrary::RasterizeText(const std::string& fontFile, int pixelSize, int outline,
                                  std::string_view text)
{
    Bitmap result;
    TTF_Font* face = m_Impl->Open(fontFile, std::max(1, pixelSize), 0);
    if (face == nullptr || text.empty())
    {
        return result;
    }
    const SDL_Color white{255, 255, 255, 255};
    const int size = std::max(1, pixelSize);
    const std::vector<Piece> pieces = Pieces(text);
    Bitmap faceBitmap;
    Bitmap outlineBitmap;
    // Text wholly in the interface font is rendered in one call; mixed or script text is put
    // together piece by piece.
    if (pieces.size() == 1 && pieces.front().m_Font == nullptr)
    {
        faceBitmap = ToBitmap(TTF_RenderUTF8_Blended(face, pieces.front().m_Text.c_str(), white));
        if (outline > 0)
        {
            // If the outlined handle cannot be opened, the text is still returned with its face
            // alone.
            if (TTF_Font* outlined = m_Impl->Open(fontFile, size, outline))
            {
                outlineBitmap =
                    ToBitmap(TTF_RenderUTF8_Blended(outlined, pieces.front().m_Text.c_str(), white));
            }
        }
    }
    else
    {
        faceBitmap = RasterizePieces(fontFile, size, 0, text);
        if (outline > 0)
        {
            outlineBitmap = RasterizePieces(fontFile, size, outline, text);
        }
    }
    if (faceBitmap.IsEmpty())
    {
        return result;
    }
    // The outlined render extends past the face by the outline on each side, so the face is
    // shifted in to sit centred. A 100 by 20 face with outline 2 needs 104 by 24 and starts at (2,
    // 2).
    const int margin = outlineBitmap.IsEmpty() ? 0 : outline;
    // Taking the larger size in each direction keeps both copies below in bounds even if the two
    // renders differ by a few pixels.
    result.Resize(std::max(faceBitmap.m_Width + 2 * margin, outlineBitmap.m_Width),
                  std::max(faceBitmap.m_Height + 2 * margin, outlineBitmap.m_Height));
    for (int y = 0; y < faceBitmap.m_Height; ++y)
    {
        for (int x = 0; x < faceBitmap.m_Width; ++x)
        {
            std::uint8_t* pixel = result.Pixel(x + margin, y + margin);
            // The text is rendered in white, so its shape is in the alpha byte.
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
        // Makes a pixel visible where either mask covers it: face 0 and outline 180 give alpha
        // 180.
        result.m_Pixels[i + 3] = std::max(result.m_Pixels[i], result.m_Pixels[i + 1]);
    }
    return result;
}

// Returns the rendered RGBA pixels as they are, without the mask packing of RasterizeText, so
// colours in the glyphs survive. The text is drawn from the given font alone and is not cut into
// pieces.
Bitmap FontLibrary::RasterizeColorText(const std::string& fontFile, int pixelSize, std::string_view text)
{
    TTF_Font* font = m_Impl->Open(fontFile, std::max(1, pixelSize), 0);
    if (font == nullptr || text.empty())
    {
        return {};
    }
    // SDL_ttf needs a terminated string, which a string_view does not promise.
    const std::string copy(text);
    return ToBitmap(TTF_RenderUTF8_Blended(font, copy.c_str(), SDL_Color{255, 255, 255, 255}));
}

Bitmap FontLibrary::RasterizeGlyph(const std::string& fontFile, int pixelSize, char32_t codePoint)
{
    TTF_Font* font = m_Impl->Open(fontFile, std::max(1, pixelSize), 0);
    // Checked first, because a font would otherwise draw its placeholder box for a glyph it lacks.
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
    // The bounds start inside out, so the first ink pixel sets all four, and highX stays -1 if
    // there is none.
    for (int y = 0; y < full.m_Height; ++y)
    {
        for (int x = 0; x < full.m_Width; ++x)
        {
            // Alpha of 8 or less counts as empty, so a barely visible soft edge does not widen the
            // box.
            if (full.Pixel(x, y)[3] > 8)
            {
                lowX = std::min(lowX, x);
                highX = std::max(highX, x);
                lowY = std::min(lowY, y);
                highY = std::max(highY, y);
            }
        }
    }
    // A glyph without ink, such as a space, gives an empty bitmap.
    if (highX < 0)
    {
        return {};
    }
    Bitmap cut;
    // Both ends are included, hence the added 1: ink in columns 3 to 10 is 8 wide.
    cut.Resize(highX - lowX + 1, highY - lowY + 1);
    for (int y = 0; y < cut.m_Height; ++y)
    {
        std::copy(full.Pixel(lowX, lowY + y), full.Pixel(lowX, lowY + y) + cut.m_Width * 4, cut.Pixel(0, y));
    }
    return cut;
}

// Looks up a glyph's code point by its name in the font, or returns 0. The first request for a
// file reads all its names through FreeType directly; later ones only search the cached map.
char32_t FontLibrary::FindGlyphByName(const std::string& fontFile, const std::string& glyphName)
{
    auto found = m_Impl->m_GlyphNames.find(fontFile);
    // An unreadable font, or one without glyph names, stores an empty map, so it is not opened
    // again on the next lookup.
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
                    // FreeType sets the glyph index to 0 when the character map has no more
                    // entries.
                    while (glyphIndex != 0)
                    {
                        char buffer[128];
                        if (FT_Get_Glyph_Name(face, glyphIndex, buffer, sizeof(buffer)) == 0)
                        {
                            // emplace keeps the first entry, and characters come in rising order,
                            // so a name shared by several code points gives the lowest.
                            names.emplace(buffer, static_cast<char32_t>(codePoint));
                        }
                        codePoint = FT_Get_Next_Char(face, codePoint, &glyphIndex);
                    }
                }
                // The face belongs to the library, so it is released first.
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
