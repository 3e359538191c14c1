#include "engine/UI/UIRenderer.h"

#include "engine/Platform/PlatformError.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/FontLibrary.h"
#include "engine/UI/SpriteLibrary.h"
#include "engine/UI/UIDrawList.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine::UI
{

namespace
{
constexpr const char* VERTEX_SHADER = R"(#version 300 es
uniform mat4 u_CanvasToClip;
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_Local;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec4 a_Color;
layout(location = 4) in vec4 a_Color2;
layout(location = 5) in vec4 a_Color3;
layout(location = 6) in vec4 a_Shape;
layout(location = 7) in vec4 a_Mode;
layout(location = 8) in vec4 a_Clip;
out vec2 v_Canvas;
out vec2 v_Local;
out vec2 v_Uv;
out vec4 v_Color;
out vec4 v_Color2;
out vec4 v_Color3;
out vec4 v_Shape;
out vec4 v_Mode;
out vec4 v_Clip;
void main()
{
    v_Canvas = a_Position;
    v_Local = a_Local;
    v_Uv = a_Uv;
    v_Color = a_Color;
    v_Color2 = a_Color2;
    v_Color3 = a_Color3;
    v_Shape = a_Shape;
    v_Mode = a_Mode;
    v_Clip = a_Clip;
    gl_Position = u_CanvasToClip * vec4(a_Position, 0.0, 1.0);
}
)";

// Modes: 0 panel, 1 shadow, 2 sprite, 3 text, 4 text underlay.
// v_Shape: half size (xy), corner radius, blur or outline width. v_Mode: mode, fill method, fill amount,
// pixels per canvas unit.
constexpr const char* FRAGMENT_SHADER = R"(#version 300 es
precision highp float;
uniform sampler2D u_Texture;
in vec2 v_Canvas;
in vec2 v_Local;
in vec2 v_Uv;
in vec4 v_Color;
in vec4 v_Color2;
in vec4 v_Color3;
in vec4 v_Shape;
in vec4 v_Mode;
in vec4 v_Clip;
out vec4 o_Color;

float RoundedBox(vec2 p, vec2 halfSize, float radius)
{
    vec2 q = abs(p) - halfSize + vec2(radius);
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

float Erf(float x)
{
    float s = sign(x);
    float a = abs(x);
    float t = 1.0 / (1.0 + 0.3275911 * a);
    float y = 1.0 - (((((1.061405429 * t - 1.453152027) * t) + 1.421413741) * t - 0.284496736) * t + 0.254829592) * t * exp(-a * a);
    return s * y;
}

bool OutsideFill(vec2 unit, int method, float amount)
{
    if (amount >= 1.0)
    {
        return false;
    }
    if (method == 0)
    {
        return unit.x > amount;
    }
    if (method == 1)
    {
        return unit.y > amount;
    }
    vec2 d = unit - vec2(0.5);
    float angle = atan(d.x, d.y);
    if (angle < 0.0)
    {
        angle += 6.28318530718;
    }
    return angle > amount * 6.28318530718;
}

void main()
{
    if (v_Canvas.x < v_Clip.x || v_Canvas.y < v_Clip.y || v_Canvas.x > v_Clip.z || v_Canvas.y > v_Clip.w)
    {
        discard;
    }
    int mode = int(v_Mode.x + 0.5);
    vec2 halfSize = v_Shape.xy;
    vec2 unit = (v_Local / max(halfSize, vec2(1e-4))) * 0.5 + vec2(0.5);
    if ((mode == 0 || mode == 2) && OutsideFill(unit, int(v_Mode.y + 0.5), v_Mode.z))
    {
        discard;
    }
    float pixel = 1.0 / max(v_Mode.w, 1e-4);
    if (mode == 0)
    {
        float d = RoundedBox(v_Local, halfSize, v_Shape.z);
        float coverage = clamp(0.5 - d / pixel, 0.0, 1.0);
        vec4 fill = mix(v_Color2, v_Color, unit.y);
        if (v_Shape.w > 0.0)
        {
            float inner = clamp(0.5 - (d + v_Shape.w) / pixel, 0.0, 1.0);
            fill = mix(v_Color3, fill, inner);
        }
        o_Color = vec4(fill.rgb, fill.a * coverage);
    }
    else if (mode == 1)
    {
        float sigma = max(v_Shape.w * 0.5, pixel);
        float d = RoundedBox(v_Local, halfSize, v_Shape.z);
        float coverage = 0.5 - 0.5 * Erf(d / (sigma * 1.41421356));
        o_Color = vec4(v_Color.rgb, v_Color.a * coverage);
    }
    else if (mode == 2)
    {
        vec4 texel = texture(u_Texture, v_Uv);
        o_Color = texel * v_Color;
    }
    else if (mode == 3)
    {
        vec4 texel = texture(u_Texture, v_Uv);
        float face = texel.r * v_Color.a;
        float outline = texel.g * v_Color2.a * (1.0 - face);
        float alpha = face + outline;
        vec3 rgb = alpha > 0.0 ? (v_Color.rgb * face + v_Color2.rgb * outline) / alpha : v_Color.rgb;
        o_Color = vec4(rgb, alpha);
    }
    else
    {
        vec4 texel = texture(u_Texture, v_Uv);
        o_Color = vec4(v_Color.rgb, v_Color.a * max(texel.r, texel.g));
    }
    if (o_Color.a <= 0.0)
    {
        discard;
    }
}
)";

struct Vertex
{
    float m_Position[2];
    float m_Local[2];
    float m_Uv[2];
    float m_Color[4];
    float m_Color2[4];
    float m_Color3[4];
    float m_Shape[4];
    float m_Mode[4];
    float m_Clip[4];
};

void Put(float* target, const Color& color)
{
    target[0] = color.r;
    target[1] = color.g;
    target[2] = color.b;
    target[3] = color.a;
}

struct CachedTexture
{
    GLuint m_Id = 0;
    int m_Width = 0;
    int m_Height = 0;
    long long m_LastUsed = 0;
};

GLuint Compile(GLenum type, const char* source)
{
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0)
    {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        glDeleteShader(shader);
        throw PlatformError(std::string("interface shader does not compile: ") + log);
    }
    return shader;
}
} // namespace

struct UIRenderer::Impl
{
    GLuint m_Program = 0;
    GLint m_CanvasToClipLocation = -1;
    GLuint m_VertexArray = 0;
    GLuint m_VertexBuffer = 0;
    GLuint m_White = 0;
    std::vector<Vertex> m_Vertices;
    GLuint m_BatchTexture = 0;
    std::unordered_map<std::string, CachedTexture> m_Textures;
    long long m_Frame = 0;
    int m_DrawCalls = 0;
    UIDrawList m_DrawList;

    Impl()
    {
        const GLuint vs = Compile(GL_VERTEX_SHADER, VERTEX_SHADER);
        const GLuint fs = Compile(GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
        m_Program = glCreateProgram();
        glAttachShader(m_Program, vs);
        glAttachShader(m_Program, fs);
        glLinkProgram(m_Program);
        glDeleteShader(vs);
        glDeleteShader(fs);
        GLint linked = 0;
        glGetProgramiv(m_Program, GL_LINK_STATUS, &linked);
        if (linked == 0)
        {
            char log[2048] = {};
            glGetProgramInfoLog(m_Program, sizeof(log), nullptr, log);
            throw PlatformError(std::string("interface shader does not link: ") + log);
        }
        m_CanvasToClipLocation = glGetUniformLocation(m_Program, "u_CanvasToClip");
        glGenVertexArrays(1, &m_VertexArray);
        glGenBuffers(1, &m_VertexBuffer);
        glBindVertexArray(m_VertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
        const GLsizei stride = sizeof(Vertex);
        const auto attribute = [&](GLuint index, GLint size, std::size_t offset)
        {
            glEnableVertexAttribArray(index);
            glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(offset));
        };
        attribute(0, 2, offsetof(Vertex, m_Position));
        attribute(1, 2, offsetof(Vertex, m_Local));
        attribute(2, 2, offsetof(Vertex, m_Uv));
        attribute(3, 4, offsetof(Vertex, m_Color));
        attribute(4, 4, offsetof(Vertex, m_Color2));
        attribute(5, 4, offsetof(Vertex, m_Color3));
        attribute(6, 4, offsetof(Vertex, m_Shape));
        attribute(7, 4, offsetof(Vertex, m_Mode));
        attribute(8, 4, offsetof(Vertex, m_Clip));
        glBindVertexArray(0);
        const unsigned char white[4] = {255, 255, 255, 255};
        m_White = Upload(1, 1, white, false);
    }

    ~Impl()
    {
        for (auto& [key, texture] : m_Textures)
        {
            glDeleteTextures(1, &texture.m_Id);
        }
        glDeleteTextures(1, &m_White);
        glDeleteBuffers(1, &m_VertexBuffer);
        glDeleteVertexArrays(1, &m_VertexArray);
        glDeleteProgram(m_Program);
    }

    static GLuint Upload(int width, int height, const void* pixels, bool mipmaps)
    {
        GLuint id = 0;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        if (mipmaps)
        {
            glGenerateMipmap(GL_TEXTURE_2D);
        }
        return id;
    }

    const CachedTexture* Texture(const std::string& key, const auto& rasterize, bool mipmaps)
    {
        auto found = m_Textures.find(key);
        if (found == m_Textures.end())
        {
            const Bitmap bitmap = rasterize();
            CachedTexture texture;
            if (!bitmap.IsEmpty())
            {
                texture.m_Id = Upload(bitmap.m_Width, bitmap.m_Height, bitmap.m_Pixels.data(), mipmaps);
                texture.m_Width = bitmap.m_Width;
                texture.m_Height = bitmap.m_Height;
            }
            found = m_Textures.emplace(key, texture).first;
        }
        found->second.m_LastUsed = m_Frame;
        return found->second.m_Id != 0 ? &found->second : nullptr;
    }

    // Textures of labels no longer shown go after a few seconds, so counters and timers do not pile up.
    void Evict()
    {
        if (m_Textures.size() < 256)
        {
            return;
        }
        for (auto it = m_Textures.begin(); it != m_Textures.end();)
        {
            if (m_Frame - it->second.m_LastUsed > 180)
            {
                glDeleteTextures(1, &it->second.m_Id);
                it = m_Textures.erase(it);
            }
            else
            {
                ++it;
            }
        }
    }

    void Flush()
    {
        if (m_Vertices.empty())
        {
            return;
        }
        glBindTexture(GL_TEXTURE_2D, m_BatchTexture != 0 ? m_BatchTexture : m_White);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Vertices.size() * sizeof(Vertex)),
                     m_Vertices.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_Vertices.size()));
        ++m_DrawCalls;
        m_Vertices.clear();
    }

    void UseTexture(GLuint texture)
    {
        if (texture != m_BatchTexture && !m_Vertices.empty())
        {
            Flush();
        }
        m_BatchTexture = texture;
    }

    // One quad covering `rect` (in the command's space), with the shape's parameters.
    void Quad(const UIDrawList::Command& command, const Rect& rect, glm::vec2 uvMin, glm::vec2 uvMax,
              int mode, const Color& color, const Color& color2, const Color& color3, glm::vec4 shape,
              float pixelsPerUnit)
    {
        const glm::vec2 centre = command.m_Rect.Center();
        const glm::vec4 clip = command.m_Clipped ? glm::vec4(command.m_Clip.Min(), command.m_Clip.Max())
                                                 : glm::vec4(-1e9f, -1e9f, 1e9f, 1e9f);
        const glm::vec2 corners[4] = {
            rect.Min(), {rect.x + rect.width, rect.y}, rect.Max(), {rect.x, rect.y + rect.height}};
        const glm::vec2 uvs[4] = {
            {uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}, {uvMin.x, uvMin.y}};
        Vertex vertices[4];
        for (int i = 0; i < 4; ++i)
        {
            Vertex& vertex = vertices[i];
            const glm::vec2 position = glm::vec2(command.m_Transform * glm::vec3(corners[i], 1.0f));
            vertex.m_Position[0] = position.x;
            vertex.m_Position[1] = position.y;
            vertex.m_Local[0] = corners[i].x - centre.x;
            vertex.m_Local[1] = corners[i].y - centre.y;
            vertex.m_Uv[0] = uvs[i].x;
            vertex.m_Uv[1] = uvs[i].y;
            Put(vertex.m_Color, color);
            Put(vertex.m_Color2, color2);
            Put(vertex.m_Color3, color3);
            vertex.m_Shape[0] = shape.x;
            vertex.m_Shape[1] = shape.y;
            vertex.m_Shape[2] = shape.z;
            vertex.m_Shape[3] = shape.w;
            vertex.m_Mode[0] = static_cast<float>(mode);
            vertex.m_Mode[1] = static_cast<float>(command.m_FillMethod);
            vertex.m_Mode[2] = command.m_Filled ? command.m_FillAmount : 1.0f;
            vertex.m_Mode[3] = pixelsPerUnit * ScaleOf(command.m_Transform);
            vertex.m_Clip[0] = clip.x;
            vertex.m_Clip[1] = clip.y;
            vertex.m_Clip[2] = clip.z;
            vertex.m_Clip[3] = clip.w;
        }
        for (const int index : {0, 1, 2, 0, 2, 3})
        {
            m_Vertices.push_back(vertices[index]);
        }
    }

    static float ScaleOf(const glm::mat3& matrix)
    {
        return std::sqrt(std::fabs(matrix[0][0] * matrix[1][1] - matrix[0][1] * matrix[1][0]));
    }

    void DrawCommand(const UIDrawList::Command& command, float pixelsPerUnit)
    {
        using Kind = UIDrawList::Command::Kind;
        const glm::vec2 half = command.m_Rect.Size() * 0.5f;
        const Color none{0.0f, 0.0f, 0.0f, 0.0f};
        switch (command.m_Kind)
        {
        case Kind::Panel:
            UseTexture(m_BatchTexture);
            Quad(command, command.m_Rect, {0, 0}, {1, 1}, 0, command.m_Color, command.m_SecondColor,
                 command.m_OutlineColor, {half, command.m_CornerRadius, command.m_OutlineWidth},
                 pixelsPerUnit);
            break;
        case Kind::Shadow:
        {
            UseTexture(m_BatchTexture);
            Rect grown = command.m_Rect;
            const float margin = command.m_Blur * 1.5f + 2.0f;
            grown.x -= margin;
            grown.y -= margin;
            grown.width += margin * 2.0f;
            grown.height += margin * 2.0f;
            Quad(command, grown, {0, 0}, {1, 1}, 1, command.m_Color, none, none,
                 {half, command.m_CornerRadius, command.m_Blur}, pixelsPerUnit);
            break;
        }
        case Kind::Sprite:
        {
            const float scale = ScaleOf(command.m_Transform);
            const int pixels = std::clamp(
                static_cast<int>(std::ceil(command.m_Rect.height * pixelsPerUnit * scale / 16.0f)) * 16, 16,
                512);
            const std::string key = "s\x1f" + command.m_Value + "\x1f" + std::to_string(pixels);
            const CachedTexture* texture = Texture(
                key,
                [&]
                {
                    auto bitmap = SpriteLibrary::Instance().Rasterize(command.m_Value, pixels);
                    return bitmap ? *bitmap : Bitmap{};
                },
                true);
            if (texture == nullptr)
            {
                return;
            }
            UseTexture(texture->m_Id);
            const glm::vec2 uvMin = command.m_TextureOffset;
            const glm::vec2 uvMax = command.m_TextureOffset + command.m_TextureScale;
            Quad(command, command.m_Rect, {uvMin.x, uvMin.y}, {uvMax.x, uvMax.y}, 2, command.m_Color, none,
                 none, {half, 0.0f, 0.0f}, pixelsPerUnit);
            break;
        }
        case Kind::Emoji:
        {
            const CachedTexture* texture = Texture(
                "e\x1f" + command.m_Value,
                [&] {
                    return FontLibrary::Instance().RasterizeColorText(FontLibrary::EMOJI_FONT, 109,
                                                                      command.m_Value);
                },
                true);
            if (texture == nullptr)
            {
                return;
            }
            UseTexture(texture->m_Id);
            Rect box = command.m_Rect;
            box.width =
                box.height * static_cast<float>(texture->m_Width) / static_cast<float>(texture->m_Height);
            Quad(command, box, {0, 0}, {1, 1}, 2, command.m_Color, none, none, {half, 0.0f, 0.0f},
                 pixelsPerUnit);
            break;
        }
        case Kind::Text:
        {
            const float scale = ScaleOf(command.m_Transform);
            const float density = pixelsPerUnit * std::max(scale, 0.01f);
            const int pixelSize = std::max(1, static_cast<int>(std::lround(command.m_FontSize * density)));
            const int outline = command.m_TextOutline > 0.0f
                                    ? std::max(1, static_cast<int>(std::lround(command.m_TextOutline *
                                                                               command.m_FontSize * density)))
                                    : 0;
            const std::string key = "t\x1f" + command.m_FontFile + "\x1f" + std::to_string(pixelSize) +
                                    "\x1f" + std::to_string(outline) + "\x1f" + command.m_Value;
            const CachedTexture* texture = Texture(
                key,
                [&] {
                    return FontLibrary::Instance().RasterizeText(command.m_FontFile, pixelSize, outline,
                                                                 command.m_Value);
                },
                false);
            if (texture == nullptr)
            {
                return;
            }
            UseTexture(texture->m_Id);
            const float margin = static_cast<float>(outline) / density;
            Rect box{command.m_Rect.x - margin, 0.0f, static_cast<float>(texture->m_Width) / density,
                     static_cast<float>(texture->m_Height) / density};
            box.y = command.m_Rect.y + command.m_Rect.height + margin - box.height;
            // Snap to whole pixels when the run is not turned or scaled, so glyphs stay crisp.
            if (command.m_Transform[0][1] == 0.0f && command.m_Transform[1][0] == 0.0f && scale == 1.0f)
            {
                const glm::vec2 origin = glm::vec2(command.m_Transform[2]);
                box.x = (std::round((box.x + origin.x) * density)) / density - origin.x;
                box.y = (std::round((box.y + origin.y) * density)) / density - origin.y;
            }
            if (command.m_UnderlayColor.a > 0.0f)
            {
                Rect under = box;
                under.x += command.m_UnderlayOffset.x;
                under.y += command.m_UnderlayOffset.y;
                Quad(command, under, {0, 0}, {1, 1}, 4, command.m_UnderlayColor, none, none,
                     {half, 0.0f, 0.0f}, pixelsPerUnit);
            }
            Quad(command, box, {0, 0}, {1, 1}, 3, command.m_Color, command.m_SecondColor, none,
                 {half, 0.0f, 0.0f}, pixelsPerUnit);
            break;
        }
        }
    }
};

UIRenderer::UIRenderer() : m_Impl(std::make_unique<Impl>()) {}

UIRenderer::~UIRenderer() = default;

void UIRenderer::Draw(const Scene& scene, glm::ivec2 framebufferSize)
{
    Canvas::SetScreenSize(glm::vec2(framebufferSize));
    m_Impl->m_DrawList.Build(scene);
    Draw(m_Impl->m_DrawList, framebufferSize);
}

void UIRenderer::Draw(const UIDrawList& drawList, glm::ivec2 framebufferSize)
{
    Impl& impl = *m_Impl;
    ++impl.m_Frame;
    impl.m_DrawCalls = 0;
    glViewport(0, 0, framebufferSize.x, framebufferSize.y);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glUseProgram(impl.m_Program);
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(glGetUniformLocation(impl.m_Program, "u_Texture"), 0);
    glBindVertexArray(impl.m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, impl.m_VertexBuffer);
    for (const auto& batch : drawList.Batches())
    {
        glUniformMatrix4fv(impl.m_CanvasToClipLocation, 1, GL_FALSE, &batch.m_CanvasToClip[0][0]);
        impl.m_BatchTexture = impl.m_White;
        for (const auto& command : batch.m_Commands)
        {
            impl.DrawCommand(command, batch.m_PixelsPerUnit);
        }
        impl.Flush();
    }
    glBindVertexArray(0);
    glUseProgram(0);
    impl.Evict();
}

int UIRenderer::DrawCallCount() const
{
    return m_Impl->m_DrawCalls;
}

std::size_t UIRenderer::CachedTextureCount() const
{
    return m_Impl->m_Textures.size();
}

} // namespace Engine::UI
