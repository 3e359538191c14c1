/*
 * Holds pixels as one tightly packed block of four bytes each and moves that block to and from PNG
 * files through libpng's simplified API. Saving and loading both use the RGBA format, so the
 * buffer passes straight through with no conversion step here. Failures come back as false or an
 * empty optional, with the reason in the caller's string if one was given.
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
    // unique_ptr skips its deleter for a null pointer, so a failed fopen never reaches fclose.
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

// Negative sizes become 0 and new pixels start as transparent black. The buffer size reads m_Width
// and m_Height, so they must stay declared before m_Pixels.
Image::Image(int width, int height)
    : m_Width(std::max(width, 0)), m_Height(std::max(height, 0)),
      m_Pixels(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height) * 4u, 0)
{
}

Image::Pixel Image::GetPixel(int x, int y) const
{
    // Must come before the clamps, whose upper bound would be -1 for an empty image.
    if (IsEmpty())
    {
        return {};
    }
    x = std::clamp(x, 0, m_Width - 1);
    y = std::clamp(y, 0, m_Height - 1);
    // Row first, then column, four bytes each: in an image 4 wide, (1, 2) starts at byte (2 * 4 +
    // 1) * 4 = 36.
    const std::uint8_t* p = &m_Pixels[(static_cast<std::size_t>(y) * m_Width + x) * 4u];
    return Pixel{p[0], p[1], p[2], p[3]};
}

void Image::SetPixel(int x, int y, Pixel pixel)
{
    // Unlike GetPixel, coordinates outside the image are ignored, so drawing past an edge does not
    // smear the border.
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
    // Opening truncates an existing file, so a write that fails later has already lost the old
    // contents.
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
    const int ok = png_image_write_to_stdio(&image, file.get(), 0, m_Pixels.data(), 0, nullptr);
    if (ok == 0)
    {
        SetError(error, "cannot write PNG " + path + ": " + image.message);
        png_image_free(&image);
        return false;
    }
    // FileCloser drops the result of fclose, so buffered data is flushed here, where an error can
    // still be reported.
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
    // The first call has read only the header, which gives the size for the buffer. Setting the
    // format now makes the second call convert to RGBA, with opaque alpha for files that have
    // none.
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

} // namespace Engine
