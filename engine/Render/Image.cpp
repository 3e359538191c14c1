/*
 * Keeps an image as one packed array of 8-bit RGBA pixels, row after row, and moves it to and from
 * PNG files through libpng. Whole images use libpng's simplified png_image calls. A region is read
 * row by row, so only the cut and one row are held in memory, except that an interlaced file is
 * loaded whole and then cut. File failures come back as false or an empty optional, with a message
 * when the caller passed a string for it.
 */
#include "engine/Render/Image.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <png.h>

namespace Engine
{

namespace
{

struct FileCloser
{
    // A unique_ptr skips its deleter when it holds null, so a failed fopen never reaches fclose.
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

void SetError(std::string* error, std::string message)
{
    if (error != nullptr)
    {
        *error = std::move(message);
    }
}

} // namespace

// Negative sizes become 0, giving an empty image. The array is sized from the clamped members, so
// they must be declared before it. Widening to size_t first keeps large products from overflowing
// int. New pixels are transparent black.
Image::Image(int width, int height)
    : m_Width(std::max(width, 0)), m_Height(std::max(height, 0)),
      m_Pixels(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height) * 4u, 0)
{
}

Image::Pixel Image::GetPixel(int x, int y) const
{
    // Without this exit the clamps below would get an upper bound of -1, under their lower bound,
    // which std::clamp does not allow.
    if (IsEmpty())
    {
        return {};
    }
    x = std::clamp(x, 0, m_Width - 1);
    y = std::clamp(y, 0, m_Height - 1);
    // Four bytes per pixel: in an image 4 wide, x = 2, y = 1 starts at byte (1 * 4 + 2) * 4 = 24.
    const std::uint8_t* p = &m_Pixels[(static_cast<std::size_t>(y) * m_Width + x) * 4u];
    return Pixel{p[0], p[1], p[2], p[3]};
}

void Image::SetPixel(int x, int y, Pixel pixel)
{
    // Unlike GetPixel, which reads the nearest edge pixel, a write outside the image is dropped.
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
    {
        return;
    }
    std::uint8_t* p = &m_Pixels[(static_cast<std::size_t>(y) * m_Width + x) * 4u];
    p[0] = pixel.r;
    p[1] = pixel.g;
    p[2] = pixel.b;
    p[3] = pixel.a;
}

bool Image::SavePng(const std::string& path, std::string* error) const
{
    if (IsEmpty())
    {
        SetError(error, "cannot write an empty image to " + path);
        return false;
    }
    // Opening with "wb" empties an existing file at once, so a later failure does not bring back
    // the old content.
    FilePtr file(std::fopen(path.c_str(), "wb"));
    if (!file)
    {
        SetError(error, "cannot open " + path + " for writing: " + std::strerror(errno));
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(m_Width);
    image.height = static_cast<png_uint_32>(m_Height);
    image.format = PNG_FORMAT_RGBA;
    // The 0 after the pixels is the row stride: rows are tightly packed, top row first.
    const int ok = png_image_write_to_stdio(&image, file.get(), 0, m_Pixels.data(), 0, nullptr);
    if (ok == 0)
    {
        SetError(error, "cannot write PNG " + path + ": " + image.message);
        png_image_free(&image);
        return false;
    }
    // Bytes may still wait in the stdio buffer, so a full disk can show up only here; the closer
    // ignores what fclose returns.
    if (std::fflush(file.get()) != 0)
    {
        SetError(error, "cannot write PNG " + path + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

std::optional<Image> Image::LoadPng(const std::string& path, std::string* error)
{
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0)
    {
        SetError(error, "cannot read PNG " + path + ": " + image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    // The format is set between the two read calls: the first fills in the size from the header,
    // the second converts to the format asked for.
    image.format = PNG_FORMAT_RGBA;
    Image result(static_cast<int>(image.width), static_cast<int>(image.height));
    if (png_image_finish_read(&image, nullptr, result.m_Pixels.data(), 0, nullptr) == 0)
    {
        SetError(error, "cannot decode PNG " + path + ": " + image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    return result;
}

std::optional<Image> Image::LoadPngRegion(const std::string& path, Region region, int* fullWidth,
                                          int* fullHeight, std::string* error)
{
    FilePtr file(std::fopen(path.c_str(), "rb"));
    if (!file)
    {
        SetError(error, "cannot read PNG " + path);
        return std::nullopt;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr)
    {
        png_destroy_read_struct(&png, nullptr, nullptr);
        SetError(error, "cannot read PNG " + path + ": out of memory");
        return std::nullopt;
    }
    // Made before the jump point, so that nothing with a destructor is skipped by a decoding error.
    std::optional<Image> result;
    std::vector<png_byte> row;
    // libpng reports errors by jumping back here, so every failing png_ call below ends in this
    // branch.
    if (setjmp(png_jmpbuf(png)) != 0)
    {
        png_destroy_read_struct(&png, &info, nullptr);
        SetError(error, "cannot decode PNG " + path);
        return std::nullopt;
    }
    png_init_io(png, file.get());
    png_read_info(png, info);
    const int width = static_cast<int>(png_get_image_width(png, info));
    const int height = static_cast<int>(png_get_image_height(png, info));
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE)
    {
        // Interlaced rows come in passes: read whole, then cut.
        png_destroy_read_struct(&png, &info, nullptr);
        // LoadPng opens the same path itself, so this handle is closed first.
        file.reset();
        auto whole = LoadPng(path, error);
        if (!whole)
        {
            return std::nullopt;
        }
        region.m_X = std::clamp(region.m_X, 0, width);
        region.m_Y = std::clamp(region.m_Y, 0, height);
        // The cut is trimmed at the far edge: with width 100, m_X 90 and m_Width 20 it is 10 wide.
        const int cutWidth = std::clamp(region.m_Width, 0, width - region.m_X);
        const int cutHeight = std::clamp(region.m_Height, 0, height - region.m_Y);
        Image cut(cutWidth, cutHeight);
        for (int y = 0; y < cutHeight; ++y)
        {
            std::copy_n(
                &whole->m_Pixels[(static_cast<std::size_t>(region.m_Y + y) * width + region.m_X) * 4u],
                static_cast<std::size_t>(cutWidth) * 4u,
                &cut.m_Pixels[static_cast<std::size_t>(y) * cutWidth * 4u]);
        }
        if (fullWidth != nullptr)
        {
            *fullWidth = width;
        }
        if (fullHeight != nullptr)
        {
            *fullHeight = height;
        }
        return cut;
    }
    // Whatever the file holds, 8-bit RGBA rows.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    // Applies the conversions to the info, so that png_get_rowbytes below gives the size of a
    // converted row.
    png_read_update_info(png, info);
    region.m_X = std::clamp(region.m_X, 0, width);
    region.m_Y = std::clamp(region.m_Y, 0, height);
    const int cutWidth = std::clamp(region.m_Width, 0, width - region.m_X);
    const int cutHeight = std::clamp(region.m_Height, 0, height - region.m_Y);
    result.emplace(cutWidth, cutHeight);
    row.resize(png_get_rowbytes(png, info));
    // Rows can only be decoded in order, so those above the region are read and dropped, and
    // reading stops after its last row. With m_Y 10 and a cut 5 high, rows 0 to 14 are read and 10
    // to 14 land in 0 to 4.
    for (int y = 0; y < region.m_Y + cutHeight; ++y)
    {
        png_read_row(png, row.data(), nullptr);
        if (y >= region.m_Y)
        {
            std::copy_n(&row[static_cast<std::size_t>(region.m_X) * 4u],
                        static_cast<std::size_t>(cutWidth) * 4u,
                        &result->m_Pixels[static_cast<std::size_t>(y - region.m_Y) * cutWidth * 4u]);
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    // The size reported is that of the whole picture, not of the cut, and is written only on
    // success.
    if (fullWidth != nullptr)
    {
        *fullWidth = width;
    }
    if (fullHeight != nullptr)
    {
        *fullHeight = height;
    }
    return result;
}

} // namespace Engine
