#pragma once

#include "engine/UI/Bitmap.h"

#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace Engine::UI
{

// Square RGBA pages that many small images share, so that the interface draws runs of text and sprites from
// one texture in one draw. Images are packed on shelves with a transparent border of one pixel, so linear
// filtering never reads a neighbour. Needs a current GL context for its whole life.
class TextureAtlas
{
public:
    struct Placement
    {
        unsigned m_Texture = 0;
        // The image's corners in the page, top left and bottom right, in texture coordinates.
        glm::vec2 m_UvMin{0.0f};
        glm::vec2 m_UvMax{0.0f};
    };

    TextureAtlas(int pageSize, int maxPages);
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;
    ~TextureAtlas();

    // Uploads the image into free room. Nothing when it is larger than a page, or when every page is full
    // (then Clear makes room, once the draws that use the old placements are issued).
    std::optional<Placement> Insert(const Bitmap& bitmap);
    bool Fits(int width, int height) const;
    // Forgets every placement; the pages stay, to be filled again.
    void Clear();
    std::size_t PageCount() const { return m_Pages.size(); }

private:
    struct Shelf
    {
        int m_Y = 0;
        int m_Height = 0;
        int m_X = 0;
    };
    struct Page
    {
        unsigned m_Texture = 0;
        std::vector<Shelf> m_Shelves;
        int m_Top = 0;
    };

    std::optional<glm::ivec2> Allocate(Page& page, int width, int height) const;

    int m_PageSize;
    int m_MaxPages;
    std::vector<Page> m_Pages;
    std::vector<std::uint8_t> m_Staging;
};

} // namespace Engine::UI
