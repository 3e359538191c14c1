#pragma once

#include "engine/Render/Image.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace Engine
{

enum class TextureFilter
{
    Nearest,
    Linear,
};

enum class TextureWrap
{
    Repeat,
    Clamp,
};

// An RGBA image for materials, uploaded to the GPU when first drawn (with mipmaps under linear filtering).
class Texture
{
public:
    explicit Texture(Image image, TextureFilter filter = TextureFilter::Linear,
                     TextureWrap wrap = TextureWrap::Repeat);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    // Nullptr and `error` filled when the file cannot be read.
    static std::shared_ptr<Texture> LoadPng(const std::string& path, std::string* error = nullptr);
    // A large picture kept only while it is used: its pixels are read from the PNG file when first drawn
    // or asked for, and `Release` gives back both them and the GPU copy until the next use. Nullptr and
    // `error` filled when there is no such file; a file that no longer decodes gives one grey pixel.
    static std::shared_ptr<Texture> FromPngFile(const std::string& path, TextureFilter filter,
                                                TextureWrap wrap, std::string* error = nullptr);

    const Image& GetImage() const
    {
        Load();
        return m_Image;
    }
    glm::ivec2 GetSize() const { return glm::ivec2(GetImage().GetWidth(), GetImage().GetHeight()); }
    // Whether the texture has pixels to show, without reading a file that is not read yet.
    bool HasPicture() const { return !m_File.empty() || !m_Image.IsEmpty(); }
    // Whether the pixels are in memory (always, but for a texture read from a file and released since).
    bool IsLoaded() const { return m_File.empty() || m_Loaded; }
    // The PNG file the pixels are read from, empty for a texture made from pixels.
    const std::string& File() const { return m_File; }
    // Frees the pixels and the GPU copy of a texture read from a file (nothing for the others); needs the
    // texture's context current for the GPU copy to go at once.
    void Release();
    TextureFilter GetFilter() const { return m_Filter; }
    TextureWrap GetWrap() const { return m_Wrap; }
    // Replaces the pixels; uploaded again on the next draw.
    void SetImage(Image image);

    // GL name, uploading first when needed; needs a current context.
    unsigned Bind() const;

private:
    void Load() const;

    std::string m_File;
    mutable bool m_Loaded = false;
    mutable Image m_Image;
    TextureFilter m_Filter;
    TextureWrap m_Wrap;
    mutable unsigned m_Name = 0;
    mutable unsigned m_Context = 0;
    mutable bool m_Dirty = true;
};

} // namespace Engine
