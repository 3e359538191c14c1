/*
 * Packs small bitmaps into shared GL textures and reports where each one landed. Insert tries the
 * existing pages in order through Allocate, opens a new page while the limit allows, then uploads
 * the bitmap with its border and returns texture coordinates for the bitmap alone. Room is not
 * given back one image at a time: a page only fills up until Clear empties the shelves of every
 * page at once.
 */
#include "engine/UI/TextureAtlas.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cstring>

namespace Engine::UI
{

namespace
{
// Two neighbours end up two transparent pixels apart, and sampling at an image's edge reads only
// its own border.
constexpr int BORDER = 1;
}

TextureAtlas::TextureAtlas(int pageSize, int maxPages) : m_PageSize(pageSize), m_MaxPages(maxPages) {}

TextureAtlas::~TextureAtlas()
{
    for (const Page& page : m_Pages)
    {
        glDeleteTextures(1, &page.m_Texture);
    }
}

bool TextureAtlas::Fits(int width, int height) const
{
    // The border counts on both sides: a page of 1024 takes images up to 1022 by 1022.
    return width > 0 && height > 0 && width + 2 * BORDER <= m_PageSize && height + 2 * BORDER <= m_PageSize;
}

std::optional<glm::ivec2> TextureAtlas::Allocate(Page& page, int width, int height) const
{
    // The lowest shelf that holds the image without wasting more than half its height.
    Shelf* best = nullptr;
    for (Shelf& shelf : page.m_Shelves)
    {
        // An image 20 high accepts shelves 20 to 30 high; among those with width left, the lowest
        // wins.
        if (shelf.m_Height >= height && shelf.m_Height * 2 <= height * 3 && shelf.m_X + width <= m_PageSize &&
            (best == nullptr || shelf.m_Height < best->m_Height))
        {
            best = &shelf;
        }
    }
    if (best == nullptr)
    {
        // New shelves stack downwards from m_Top. Width needs no check here, because Insert has
        // already turned away whatever Fits refuses.
        if (page.m_Top + height > m_PageSize)
        {
            return std::nullopt;
        }
        page.m_Shelves.push_back(Shelf{page.m_Top, height, 0});
        page.m_Top += height;
        best = &page.m_Shelves.back();
    }
    const glm::ivec2 corner(best->m_X, best->m_Y);
    // Only the shelf's cursor moves on, so the next image on this shelf starts right after this
    // one.
    best->m_X += width;
    return corner;
}

std::optional<TextureAtlas::Placement> TextureAtlas::Insert(const Bitmap& bitmap)
{
    if (!Fits(bitmap.m_Width, bitmap.m_Height))
    {
        return std::nullopt;
    }
    const int width = bitmap.m_Width + 2 * BORDER;
    const int height = bitmap.m_Height + 2 * BORDER;
    Page* target = nullptr;
    std::optional<glm::ivec2> corner;
    for (Page& page : m_Pages)
    {
        if ((corner = Allocate(page, width, height)))
        {
            target = &page;
            break;
        }
    }
    if (target == nullptr)
    {
        if (static_cast<int>(m_Pages.size()) >= m_MaxPages)
        {
            return std::nullopt;
        }
        Page page;
        glGenTextures(1, &page.m_Texture);
        glBindTexture(GL_TEXTURE_2D, page.m_Texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_PageSize, m_PageSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        m_Pages.push_back(std::move(page));
        target = &m_Pages.back();
        // This succeeds on an empty page, since the size passed Fits.
        corner = Allocate(*target, width, height);
    }
    // The image with its transparent border, so a reused spot never shows what was there before.
    m_Staging.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    const std::size_t row = static_cast<std::size_t>(bitmap.m_Width) * 4;
    for (int y = 0; y < bitmap.m_Height; ++y)
    {
        std::memcpy(
            &m_Staging[(static_cast<std::size_t>(y + BORDER) * static_cast<std::size_t>(width) + BORDER) * 4],
            bitmap.Pixel(0, y), row);
    }
    glBindTexture(GL_TEXTURE_2D, target->m_Texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner->x, corner->y, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                    m_Staging.data());
    const float size = static_cast<float>(m_PageSize);
    Placement placement;
    placement.m_Texture = target->m_Texture;
    // The coordinates skip the border: a corner at 0 on a page of 1024 gives 1/1024.
    placement.m_UvMin = glm::vec2(corner->x + BORDER, corner->y + BORDER) / size;
    placement.m_UvMax =
        glm::vec2(corner->x + BORDER + bitmap.m_Width, corner->y + BORDER + bitmap.m_Height) / size;
    return placement;
}

void TextureAtlas::Clear()
{
    for (Page& page : m_Pages)
    {
        // The textures keep their ids and old pixels; a new image overwrites its whole spot,
        // border included.
        page.m_Shelves.clear();
        page.m_Top = 0;
    }
}

} // namespace Engine::UI
