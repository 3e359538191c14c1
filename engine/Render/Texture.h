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

    const Image& GetImage() const { return m_Image; }
    glm::ivec2 GetSize() const { return glm::ivec2(m_Image.GetWidth(), m_Image.GetHeight()); }
    TextureFilter GetFilter() const { return m_Filter; }
    TextureWrap GetWrap() const { return m_Wrap; }
    // Replaces the pixels; uploaded again on the next draw.
    void SetImage(Image image);

    // GL name, uploading first when needed; needs a current context.
    unsigned Bind() const;

private:
    Image m_Image;
    TextureFilter m_Filter;
    TextureWrap m_Wrap;
    mutable unsigned m_Name = 0;
    mutable unsigned m_Context = 0;
    mutable bool m_Dirty = true;
};

} // namespace Engine
