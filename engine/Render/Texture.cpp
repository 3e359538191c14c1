/*
 * Keeps a picture in memory and copies it to an OpenGL ES texture at the moment it is bound. Bind
 * is where the state meets: it makes a GL name for the current context, lets Load decode a file
 * that is still pending, and uploads while m_Dirty is set. SetImage and Release upload nothing
 * themselves; they set m_Dirty and leave that to the next Bind.
 */
#include "engine/Render/Texture.h"

#include "engine/Render/GpuContext.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <filesystem>
#include <iostream>

namespace Engine
{

Texture::Texture(Image image, TextureFilter filter, TextureWrap wrap)
    : m_Image(std::move(image)), m_Filter(filter), m_Wrap(wrap)
{
}

Texture::~Texture()
{
    // A GL name belongs to the context that made it; under another one the same number could be a
    // different texture, so it is deleted only on a match.
    if (m_Name != 0 && m_Context == GpuContext::Current())
    {
        glDeleteTextures(1, &m_Name);
    }
}

std::shared_ptr<Texture> Texture::LoadPng(const std::string& path, std::string* error)
{
    std::optional<Image> image = Image::LoadPng(path, error);
    if (!image)
    {
        return nullptr;
    }
    return std::make_shared<Texture>(std::move(*image));
}

std::shared_ptr<Texture> Texture::FromPngFile(const std::string& path, TextureFilter filter, TextureWrap wrap,
                                              std::string* error)
{
    std::error_code missing;
    if (!std::filesystem::is_regular_file(path, missing))
    {
        if (error != nullptr)
        {
            *error = "cannot open " + path;
        }
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(Image(), filter, wrap);
    texture->m_File = path;
    return texture;
}

void Texture::Load() const
{
    if (m_File.empty() || m_Loaded)
    {
        return;
    }
    // Set before decoding, so a file that fails is read and logged once and not on every draw;
    // Release clears it and allows another try.
    m_Loaded = true;
    m_Dirty = true;
    std::string error;
    if (std::optional<Image> image = Image::LoadPng(m_File, &error))
    {
        m_Image = std::move(*image);
        return;
    }
    std::cerr << "tidewake: " << error << "; the picture shows grey\n";
    m_Image = Image(1, 1);
    m_Image.SetPixel(0, 0, Image::Pixel{128, 128, 128, 255});
}

void Texture::Release()
{
    if (m_File.empty() || !m_Loaded)
    {
        return;
    }
    if (m_Name != 0 && m_Context == GpuContext::Current())
    {
        glDeleteTextures(1, &m_Name);
    }
    m_Name = 0;
    m_Image = Image();
    m_Loaded = false;
    m_Dirty = true;
}

void Texture::SetImage(Image image)
{
    m_File.clear();
    m_Image = std::move(image);
    m_Dirty = true;
}

unsigned Texture::Bind() const
{
    const unsigned context = GpuContext::Current();
    // A name from an earlier context is of no use here, so a new one is made and the pixels go up
    // again.
    if (m_Context != context || m_Name == 0)
    {
        m_Context = context;
        glGenTextures(1, &m_Name);
        m_Dirty = true;
    }
    // Must come before the m_Dirty test below, because reading the file sets that flag.
    Load();
    glBindTexture(GL_TEXTURE_2D, m_Name);
    if (m_Dirty)
    {
        m_Dirty = false;
        const bool linear = m_Filter == TextureFilter::Linear;
        const GLint wrap = m_Wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Image rows run top to bottom; uv (0, 0) is the bottom-left of the picture.
        const int width = m_Image.GetWidth();
        const int height = m_Image.GetHeight();
        std::vector<std::uint8_t> flipped(m_Image.GetPixels().size());
        const std::size_t row = static_cast<std::size_t>(width) * 4u;
        for (int y = 0; y < height; ++y)
        {
            // With a height of 3, y = 0 takes source row 2, y = 1 row 1 and y = 2 row 0.
            std::copy_n(&m_Image.GetPixels()[static_cast<std::size_t>(height - 1 - y) * row], row,
                        &flipped[static_cast<std::size_t>(y) * row]);
        }
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
        if (linear)
        {
            glGenerateMipmap(GL_TEXTURE_2D);
        }
        // The linear minifying filter needs the mipmap chain generated above; nearest does without
        // one.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }
    return m_Name;
}

} // namespace Engine
