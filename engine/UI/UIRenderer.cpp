/*
 * Draws the interface with OpenGL ES from a draw list. DrawCommand turns each command into quads,
 * fetching text, sprite and emoji images from a cache that rasterizes them on first use. Use
 * closes the current batch when the program or texture changes, and Submit uploads the gathered
 * quads together and issues the batches in list order, so overlapping elements blend correctly.
 * Small images share an atlas; when it is full, pending quads are drawn before its contents are
 * replaced. A GL context must be current from construction to destruction.
 */
#include "engine/UI/UIRenderer.h"

#include "engine/Platform/PlatformError.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/FontLibrary.h"
#include "engine/UI/SpriteLibrary.h"
#include "engine/UI/TextureAtlas.h"
#include "engine/UI/UIDrawList.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine::UI
{

namespace
{
// Positions arrive in canvas units, already transformed by Quad, so commands with different
// transforms can share one draw. The attribute locations must match those set up in Impl's
// constructor. The version directive has to be the very first text of the source, so the string
// starts with it.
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
flat out vec4 v_Color;
flat out vec4 v_Color2;
flat out vec4 v_Color3;
flat out vec4 v_Shape;
flat out vec4 v_Mode;
flat out vec4 v_Clip;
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
//
// The software rasterizers of small machines run every branch of a shader for every pixel, so each kind of
// quad has its own program, built from this source with one of PANEL, SHADOW or TEXTURED defined, and FILL
// where a fill amount cuts the quad: a pixel pays only for its own kind.
constexpr const char* FRAGMENT_SHADER = R"(
precision highp float;
uniform sampler2D u_Texture;
in vec2 v_Canvas;
in vec2 v_Local;
in vec2 v_Uv;
flat in vec4 v_Color;
flat in vec4 v_Color2;
flat in vec4 v_Color3;
flat in vec4 v_Shape;
flat in vec4 v_Mode;
flat in vec4 v_Clip;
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
    vec2 halfSize = v_Shape.xy;
#ifdef FILL
    vec2 unit = (v_Local / max(halfSize, vec2(1e-4))) * 0.5 + vec2(0.5);
    if (OutsideFill(unit, int(v_Mode.y + 0.5), v_Mode.z))
    {
        discard;
    }
#endif
#ifdef PANEL
    float pixel = 1.0 / max(v_Mode.w, 1e-4);
    float d = RoundedBox(v_Local, halfSize, v_Shape.z);
    float coverage = clamp(0.5 - d / pixel, 0.0, 1.0);
    float bottomToTop = v_Local.y / max(halfSize.y, 1e-4) * 0.5 + 0.5;
    vec4 fill = mix(v_Color2, v_Color, bottomToTop);
    if (v_Shape.w > 0.0)
    {
        float inner = clamp(0.5 - (d + v_Shape.w) / pixel, 0.0, 1.0);
        fill = mix(v_Color3, fill, inner);
    }
    o_Color = vec4(fill.rgb, fill.a * coverage);
#endif
#ifdef SHADOW
    float pixel = 1.0 / max(v_Mode.w, 1e-4);
    float sigma = max(v_Shape.w * 0.5, pixel);
    float d = RoundedBox(v_Local, halfSize, v_Shape.z);
    float coverage = 0.5 - 0.5 * Erf(d / (sigma * 1.41421356));
    o_Color = vec4(v_Color.rgb, v_Color.a * coverage);
#endif
#ifdef TEXTURED
    vec4 texel = texture(u_Texture, v_Uv);
    int mode = int(v_Mode.x + 0.5);
    if (mode == 2)
    {
        o_Color = texel * v_Color;
    }
    else if (mode == 3)
    {
        float face = texel.r * v_Color.a;
        float outline = texel.g * v_Color2.a * (1.0 - face);
        float alpha = face + outline;
        vec3 rgb = alpha > 0.0 ? (v_Color.rgb * face + v_Color2.rgb * outline) / alpha : v_Color.rgb;
        o_Color = vec4(rgb, alpha);
    }
    else
    {
        o_Color = vec4(v_Color.rgb, v_Color.a * max(texel.r, texel.g));
    }
#endif
    if (o_Color.a <= 0.0)
    {
        discard;
    }
}
)";

// One corner of a quad, 30 floats or 120 bytes. Everything the shaders need to know about a quad
// is repeated on its corners instead of being set as uniforms, which lets unlike quads of one
// program share a draw.
struct Vertex
{
    float m_Position[2];
    // Position relative to the centre of the command's rectangle, from which the shader measures
    // distances to the rounded edge.
    float m_Local[2];
    float m_Uv[2];
    float m_Color[4];
    float m_Color2[4];
    float m_Color3[4];
    float m_Shape[4];
    float m_Mode[4];
    // Minimum x and y, then maximum x and y, in canvas units.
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
    // Zero marks an image that came out empty. The entry stays in the cache, so the image is not
    // rasterized again each frame.
    GLuint m_Id = 0;
    // The size as rasterized, before any cropping; DrawCommand works out the box of a text or
    // emoji from it.
    int m_Width = 0;
    int m_Height = 0;
    // Where the image lies in its texture: the whole texture, or its spot in an atlas page.
    glm::vec2 m_UvMin{0.0f, 0.0f};
    glm::vec2 m_UvMax{1.0f, 1.0f};
    bool m_InAtlas = false;
    // The part of the rasterized image that holds ink (left, top, width, height in its pixels): only that
    // part is stored and drawn, so the empty space above, below and around glyphs costs nothing.
    glm::ivec4 m_Ink{0};
    // Frame number of the last lookup, which Evict compares with the current one.
    long long m_LastUsed = 0;
};

// The smallest rectangle around the pixels with any alpha; empty when there are none.
glm::ivec4 InkBounds(const Bitmap& bitmap)
{
    // The bounds start inside out, so the first pixel with ink sets all four, and right stays at
    // -1 if there is none. Ink in columns 3 to 7 and rows 2 to 5 gives (3, 2, 5, 4).
    int left = bitmap.m_Width;
    int right = -1;
    int top = bitmap.m_Height;
    int bottom = -1;
    for (int y = 0; y < bitmap.m_Height; ++y)
    {
        for (int x = 0; x < bitmap.m_Width; ++x)
        {
            if (bitmap.Pixel(x, y)[3] != 0)
            {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? glm::ivec4(0) : glm::ivec4(left, top, right - left + 1, bottom - top + 1);
}

// Copies row by row, four bytes per pixel. The area must lie within the bitmap, as the one from
// InkBounds does.
Bitmap Crop(const Bitmap& bitmap, const glm::ivec4& area)
{
    Bitmap cropped;
    cropped.Resize(area.z, area.w);
    for (int y = 0; y < area.w; ++y)
    {
        std::copy_n(bitmap.Pixel(area.x, area.y + y), static_cast<std::size_t>(area.z) * 4,
                    cropped.Pixel(0, y));
    }
    return cropped;
}

// The programs, one per kind of quad (see the fragment shader).
enum class Program
{
    // The values index PROGRAM_DEFINES and the arrays in Impl, so the order here and there must
    // agree, and PROGRAM_COUNT must grow with them.
    Panel,
    PanelFill,
    Shadow,
    Textured,
    TexturedFill,
};
constexpr std::size_t PROGRAM_COUNT = 5;
constexpr const char* PROGRAM_DEFINES[PROGRAM_COUNT] = {"#define PANEL\n", "#define PANEL\n#define FILL\n",
                                                        "#define SHADOW\n", "#define TEXTURED\n",
                                                        "#define TEXTURED\n#define FILL\n"};

// Text runs and sprites share pages of this size; larger images keep a texture of their own.
constexpr int ATLAS_PAGE_SIZE = 1024;
// A page takes 4 MiB at four bytes per pixel, so the atlas stays within 16 MiB. Pages are created
// only as they are needed.
constexpr int ATLAS_MAX_PAGES = 4;

GLuint Compile(GLenum type, const std::string& source)
{
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0)
    {
        // The log is read before the shader is deleted, because it goes away with it. Messages
        // longer than the buffer are cut.
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        glDeleteShader(shader);
        throw PlatformError(std::string("interface shader does not compile: ") + log);
    }
    return shader;
}

GLuint Link(const std::string& fragmentDefines)
{
    const GLuint vs = Compile(GL_VERTEX_SHADER, VERTEX_SHADER);
    // The version directive must come before the defines, so it is added here rather than written
    // in the shared fragment source.
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, "#version 300 es\n" + fragmentDefines + FRAGMENT_SHADER);
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked for deletion here; it goes when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == 0)
    {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof(log), nullptr, log);
        glDeleteProgram(program);
        throw PlatformError(std::string("interface shader does not link: ") + log);
    }
    return program;
}
} // namespace

struct UIRenderer::Impl
{
    std::array<GLuint, PROGRAM_COUNT> m_Programs{};
    std::array<GLint, PROGRAM_COUNT> m_CanvasToClipLocations{};
    GLuint m_VertexArray = 0;
    GLuint m_VertexBuffer = 0;
    // Size in bytes of the storage allocated for m_VertexBuffer; zero until the first Submit.
    std::size_t m_VertexCapacity = 0;
    // One white pixel, bound for batches that have no texture of their own.
    GLuint m_White = 0;
    std::vector<Vertex> m_Vertices;
    // A closed batch: its program, texture and transform and its quads' place in m_Vertices.
    struct Draw
    {
        int m_Program = 0;
        GLuint m_Texture = 0;
        glm::mat4 m_CanvasToClip{1.0f};
        std::size_t m_First = 0;
        std::size_t m_Count = 0;
    };
    std::vector<Draw> m_Draws;
    // Index of the first vertex that does not belong to a closed batch yet.
    std::size_t m_BatchStart = 0;
    // The program (-1 before the first quad) and texture of the quads gathered since the last draw.
    GLuint m_BatchTexture = 0;
    int m_BatchProgram = -1;
    // The program GL has in use during a Draw, which saves switching to the same one again. It
    // differs from m_BatchProgram, which belongs to quads still being gathered.
    int m_BoundProgram = -1;
    // Points into the draw list being drawn and is valid only during Draw. Flush copies the
    // matrix, so closed batches do not depend on it.
    const glm::mat4* m_CanvasToClip = nullptr;
    // Keys start with a letter for the kind of image, followed by whatever changes its pixels.
    std::unordered_map<std::string, CachedTexture> m_Textures;
    TextureAtlas m_Atlas{ATLAS_PAGE_SIZE, ATLAS_MAX_PAGES};
    long long m_Frame = 0;
    int m_DrawCalls = 0;
    UIDrawList m_DrawList;

    Impl()
    {
        for (std::size_t i = 0; i < PROGRAM_COUNT; ++i)
        {
            m_Programs[i] = Link(PROGRAM_DEFINES[i]);
            m_CanvasToClipLocations[i] = glGetUniformLocation(m_Programs[i], "u_CanvasToClip");
            glUseProgram(m_Programs[i]);
            // The sampler is set once, as every texture is bound to unit 0. Programs that do not
            // use the texture report location -1, which glUniform1i ignores.
            glUniform1i(glGetUniformLocation(m_Programs[i], "u_Texture"), 0);
        }
        glUseProgram(0);
        glGenVertexArrays(1, &m_VertexArray);
        glGenBuffers(1, &m_VertexBuffer);
        glBindVertexArray(m_VertexArray);
        // The buffer must be bound before the attributes are described, because each
        // glVertexAttribPointer call records the buffer bound at that moment in the vertex array.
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
            // Images in the atlas hold the id of a shared page, which the atlas deletes in its own
            // destructor after this body has run.
            if (!texture.m_InAtlas)
            {
                glDeleteTextures(1, &texture.m_Id);
            }
        }
        glDeleteTextures(1, &m_White);
        glDeleteBuffers(1, &m_VertexBuffer);
        glDeleteVertexArrays(1, &m_VertexArray);
        for (const GLuint program : m_Programs)
        {
            glDeleteProgram(program);
        }
    }

    // Creates a texture from tightly packed RGBA rows and leaves it bound, which is harmless
    // because Submit binds the texture of each draw itself.
    static GLuint Upload(int width, int height, const void* pixels, bool mipmaps)
    {
        GLuint id = 0;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        // A mipmapped filter samples correctly only with a complete chain of levels, hence the
        // glGenerateMipmap call below under the same condition.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Repeating lets tiled and offset sprites use coordinates outside 0 to 1.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        if (mipmaps)
        {
            glGenerateMipmap(GL_TEXTURE_2D);
        }
        return id;
    }

    // Where an image lies: `shareable` images (drawn near their rasterized size, not tiled) go to the
    // atlas, the others get a texture of their own, mipmapped when asked.
    // `cropped` images keep only their ink.
    const CachedTexture* Texture(const std::string& key, const auto& rasterize, bool shareable, bool mipmaps,
                                 bool cropped = false)
    {
        auto found = m_Textures.find(key);
        if (found == m_Textures.end())
        {
            Bitmap bitmap = rasterize();
            CachedTexture texture;
            // Recorded before cropping, since callers place the box by the full image and then
            // narrow it down to the ink.
            texture.m_Width = bitmap.m_Width;
            texture.m_Height = bitmap.m_Height;
            texture.m_Ink = glm::ivec4(0, 0, bitmap.m_Width, bitmap.m_Height);
            if (cropped && !bitmap.IsEmpty())
            {
                texture.m_Ink = InkBounds(bitmap);
                // An image without ink becomes an empty bitmap, which is cached with id 0 and
                // makes this method return null.
                bitmap = texture.m_Ink.z > 0 ? Crop(bitmap, texture.m_Ink) : Bitmap{};
            }
            if (!bitmap.IsEmpty())
            {
                if (shareable && m_Atlas.Fits(bitmap.m_Width, bitmap.m_Height))
                {
                    std::optional<TextureAtlas::Placement> placement = m_Atlas.Insert(bitmap);
                    if (!placement)
                    {
                        // The new image is not in m_Textures yet, so the reset does not forget it.
                        // The second Insert finds empty pages and a size that has passed Fits, so
                        // it has a placement to give.
                        ResetAtlas();
                        placement = m_Atlas.Insert(bitmap);
                    }
                    texture.m_Id = placement->m_Texture;
                    texture.m_UvMin = placement->m_UvMin;
                    texture.m_UvMax = placement->m_UvMax;
                    texture.m_InAtlas = true;
                }
                else
                {
                    texture.m_Id = Upload(bitmap.m_Width, bitmap.m_Height, bitmap.m_Pixels.data(), mipmaps);
                }
            }
            // Inserting does not move other entries of an unordered_map, so pointers handed out
            // earlier survive it. A reset erases atlas entries, however, so use a returned pointer
            // before asking for the next texture.
            found = m_Textures.emplace(key, texture).first;
        }
        found->second.m_LastUsed = m_Frame;
        return found->second.m_Id != 0 ? &found->second : nullptr;
    }

    // Every page is full: the quads gathered so far are drawn with the old contents, then every image in
    // the atlas is forgotten and rasterized again when next shown.
    void ResetAtlas()
    {
        // This must come first: the waiting quads carry texture coordinates into the pages that
        // are about to be filled with other images.
        Submit();
        for (auto it = m_Textures.begin(); it != m_Textures.end();)
        {
            it = it->second.m_InAtlas ? m_Textures.erase(it) : std::next(it);
        }
        m_Atlas.Clear();
    }

    // Textures of labels no longer shown go after a few seconds, so counters and timers do not pile up.
    void Evict()
    {
        // Below this many entries nothing is scanned or deleted.
        if (m_Textures.size() < 256)
        {
            return;
        }
        for (auto it = m_Textures.begin(); it != m_Textures.end();)
        {
            // An entry last used in frame 100 goes in frame 281 at the earliest. Atlas images
            // stay, because deleting their id would take the whole page and its other images with
            // it.
            if (!it->second.m_InAtlas && m_Frame - it->second.m_LastUsed > 180)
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

    // Closes the batch of quads gathered since the last one: its draw waits for Submit.
    void Flush()
    {
        const std::size_t end = m_Vertices.size();
        if (end == m_BatchStart)
        {
            return;
        }
        // The matrix is copied because batches of several canvases wait together for one Submit.
        m_Draws.push_back(Draw{m_BatchProgram, m_BatchTexture != 0 ? m_BatchTexture : m_White,
                               *m_CanvasToClip, m_BatchStart, end - m_BatchStart});
        m_BatchStart = end;
    }

    // Uploads the quads of every closed batch at once and draws them in order. One upload a frame: the
    // software rasterizer finishes every draw already queued before a buffer they read is rewritten, so a
    // rewrite per batch would draw the screen in as many passes as there are batches.
    void Submit()
    {
        // Closes the open batch, so that the quads gathered last are drawn too. Submit may run in
        // the middle of a frame, through ResetAtlas, and gathering then continues from an empty
        // vertex list.
        Flush();
        if (m_Draws.empty())
        {
            return;
        }
        const std::size_t bytes = m_Vertices.size() * sizeof(Vertex);
        // The buffer grows to the largest frame and is then only rewritten.
        if (bytes > m_VertexCapacity)
        {
            // At least doubling keeps reallocations rare: a capacity of 100 KB that has to hold
            // 110 KB becomes 200 KB. The old contents are lost, which is fine because everything
            // in use is written again next. Draw has bound the buffer.
            m_VertexCapacity = std::max(bytes, m_VertexCapacity * 2);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_VertexCapacity), nullptr, GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), m_Vertices.data());
        for (const Draw& draw : m_Draws)
        {
            const auto program = static_cast<std::size_t>(draw.m_Program);
            if (draw.m_Program != m_BoundProgram)
            {
                glUseProgram(m_Programs[program]);
                m_BoundProgram = draw.m_Program;
            }
            // The matrix is set for every draw, since each program keeps uniforms of its own and
            // the canvas may have changed.
            glUniformMatrix4fv(m_CanvasToClipLocations[program], 1, GL_FALSE, &draw.m_CanvasToClip[0][0]);
            glBindTexture(GL_TEXTURE_2D, draw.m_Texture);
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(draw.m_First), static_cast<GLsizei>(draw.m_Count));
            ++m_DrawCalls;
        }
        m_Draws.clear();
        m_Vertices.clear();
        // Must go back to zero together with the vertices, or the next Flush would take its range
        // from the wrong place.
        m_BatchStart = 0;
    }

    // Quads join the batch while they use the same program and texture; panels and shadows read no texture,
    // so they keep the batch's.
    void Use(Program program, GLuint texture)
    {
        const int index = static_cast<int>(program);
        const bool textured = program == Program::Textured || program == Program::TexturedFill;
        if (index != m_BatchProgram || (textured && texture != m_BatchTexture))
        {
            // Flush stamps the closing batch with the current program and texture, so it has to
            // run before they change. Use in turn must be called before the quads it is meant for.
            // Text, a panel and more text from the same page make three draws, as the program
            // changes twice.
            Flush();
            m_BatchProgram = index;
            if (textured)
            {
                m_BatchTexture = texture;
            }
        }
    }

    // Texture coordinates of the image's own [0, 1] square in its texture.
    static glm::vec2 InTexture(const CachedTexture& texture, glm::vec2 uv)
    {
        // For a spot from 0.25 to 0.5, the coordinate 0.5 becomes 0.375. An image with its own
        // texture spans 0 to 1, so its coordinates pass through unchanged.
        return texture.m_UvMin + uv * (texture.m_UvMax - texture.m_UvMin);
    }

    // One quad covering `rect` (in the command's space), with the shape's parameters.
    void Quad(const UIDrawList::Command& command, const Rect& rect, glm::vec2 uvMin, glm::vec2 uvMax,
              int mode, const Color& color, const Color& color2, const Color& color3, glm::vec4 shape,
              float pixelsPerUnit)
    {
        // Taken from the command's rectangle and not from `rect`, so that a grown shadow or a
        // strip of it still measures distances from the real shape.
        const glm::vec2 centre = command.m_Rect.Center();
        // An unmasked quad gets bounds far beyond any canvas, which spares the shader a separate
        // case.
        const glm::vec4 clip = command.m_Clipped ? glm::vec4(command.m_Clip.Min(), command.m_Clip.Max())
                                                 : glm::vec4(-1e9f, -1e9f, 1e9f, 1e9f);
        const glm::vec2 corners[4] = {
            rect.Min(), {rect.x + rect.width, rect.y}, rect.Max(), {rect.x, rect.y + rect.height}};
        // Image rows run from the top and canvas y upwards, so the two lower corners take the
        // larger v.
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
            // An amount of 1 cuts nothing, so an unfilled command passes the shader's fill test
            // whatever its method.
            vertex.m_Mode[2] = command.m_Filled ? command.m_FillAmount : 1.0f;
            // Framebuffer pixels per unit of the command's own space. The shader uses it to keep
            // soft edges about one pixel wide at any scale.
            vertex.m_Mode[3] = pixelsPerUnit * ScaleOf(command.m_Transform);
            vertex.m_Clip[0] = clip.x;
            vertex.m_Clip[1] = clip.y;
            vertex.m_Clip[2] = clip.z;
            vertex.m_Clip[3] = clip.w;
        }
        // Two triangles that share the diagonal from the first corner to the third; culling is
        // off, so mirrored transforms still draw.
        for (const int index : {0, 1, 2, 0, 2, 3})
        {
            m_Vertices.push_back(vertices[index]);
        }
    }

    // Square root of the area scale, so turning or mirroring does not affect it. A scale of 2 both
    // ways gives 2, and so does 4 by 1.
    static float ScaleOf(const glm::mat3& matrix)
    {
        return std::sqrt(std::fabs(matrix[0][0] * matrix[1][1] - matrix[0][1] * matrix[1][0]));
    }

    // The part of `area` that the panel drawn next covers with full opacity, if it is one: the shadow under
    // it needs no shading there. Its rounded corners, outline and edge pixels are left out.
    static std::optional<Rect> HiddenBy(const UIDrawList::Command* next, const Rect& area,
                                        float pixelsPerUnit)
    {
        using Kind = UIDrawList::Command::Kind;
        // The shadow may be skipped only where nothing of it could show through, which rules out
        // translucent colours at either end of the gradient and panels cut by a fill amount.
        if (next == nullptr || next->m_Kind != Kind::Panel || next->m_Color.a < 1.0f ||
            next->m_SecondColor.a < 1.0f || (next->m_Filled && next->m_FillAmount < 1.0f))
        {
            return std::nullopt;
        }
        const float pixel = 1.0f / std::max(pixelsPerUnit * ScaleOf(next->m_Transform), 1e-4f);
        // With radius 8, outline 2 and one pixel per unit the inset is 12, so a 100 by 60 panel
        // hides 76 by 36. The outline is excluded because its colour may be translucent.
        const float inset = next->m_CornerRadius + std::max(next->m_OutlineWidth, 0.0f) + 2.0f * pixel;
        Rect inner = next->m_Rect;
        inner.x += inset;
        inner.y += inset;
        inner.width -= 2.0f * inset;
        inner.height -= 2.0f * inset;
        if (inner.width <= 0.0f || inner.height <= 0.0f)
        {
            return std::nullopt;
        }
        // Both rectangles are in the same space, because Draw passes `next` only when its
        // transform equals the shadow's.
        const Rect hidden = inner.Intersect(area);
        return hidden.width > 0.0f && hidden.height > 0.0f ? std::optional<Rect>(hidden) : std::nullopt;
    }

    void DrawCommand(const UIDrawList::Command& command, const UIDrawList::Command* next, float pixelsPerUnit)
    {
        using Kind = UIDrawList::Command::Kind;
        // Half the size of the command's rectangle, which stays the shape's size even when the
        // quad drawn is larger or smaller.
        const glm::vec2 half = command.m_Rect.Size() * 0.5f;
        const Color none{0.0f, 0.0f, 0.0f, 0.0f};
        switch (command.m_Kind)
        {
        case Kind::Panel:
            // A filled panel at full amount looks the same as an unfilled one, so it takes the
            // cheaper program and can join its batch.
            Use(command.m_Filled && command.m_FillAmount < 1.0f ? Program::PanelFill : Program::Panel, 0);
            Quad(command, command.m_Rect, {0, 0}, {1, 1}, 0, command.m_Color, command.m_SecondColor,
                 command.m_OutlineColor, {half, command.m_CornerRadius, command.m_OutlineWidth},
                 pixelsPerUnit);
            break;
        case Kind::Shadow:
        {
            Use(Program::Shadow, 0);
            Rect grown = command.m_Rect;
            // The shader's sigma is normally half the blur, so the margin reaches three sigma,
            // where about 0.1 percent of the shadow is left, plus two units. A blur of 10 gives a
            // margin of 17.
            const float margin = command.m_Blur * 1.5f + 2.0f;
            grown.x -= margin;
            grown.y -= margin;
            grown.width += margin * 2.0f;
            grown.height += margin * 2.0f;
            const glm::vec4 shape{half, command.m_CornerRadius, command.m_Blur};
            const std::optional<Rect> hidden = HiddenBy(next, grown, pixelsPerUnit);
            if (!hidden)
            {
                Quad(command, grown, {0, 0}, {1, 1}, 1, command.m_Color, none, none, shape, pixelsPerUnit);
                break;
            }
            // The frame around what the panel hides: below, above, left and right of it.
            const glm::vec2 low = grown.Min();
            const glm::vec2 high = grown.Max();
            const glm::vec2 holeLow = hidden->Min();
            const glm::vec2 holeHigh = hidden->Max();
            // The strips must not overlap, since a translucent shadow blended twice would show a
            // darker band. Around a hole from 20 to 80 in a square of 100 they are two of 100 by
            // 20 and two of 20 by 60.
            for (const Rect& part :
                 {Rect::FromMinMax(low, {high.x, holeLow.y}), Rect::FromMinMax({low.x, holeHigh.y}, high),
                  Rect::FromMinMax({low.x, holeLow.y}, {holeLow.x, holeHigh.y}),
                  Rect::FromMinMax({holeHigh.x, holeLow.y}, {high.x, holeHigh.y})})
            {
                // A hole that reaches the edge of the grown rectangle leaves no strip on that
                // side.
                if (part.width > 0.0f && part.height > 0.0f)
                {
                    Quad(command, part, {0, 0}, {1, 1}, 1, command.m_Color, none, none, shape, pixelsPerUnit);
                }
            }
            break;
        }
        case Kind::Sprite:
        {
            const float scale = ScaleOf(command.m_Transform);
            // The height rounds up to a multiple of 16, so a sprite that changes size slowly
            // reuses its image: 50 pixels give 64. Above 512 the largest image is stretched.
            const int pixels = std::clamp(
                static_cast<int>(std::ceil(command.m_Rect.height * pixelsPerUnit * scale / 16.0f)) * 16, 16,
                512);
            // A tiled or offset sprite wraps around its own texture.
            const bool tiled =
                command.m_TextureOffset != glm::vec2(0.0f) || command.m_TextureScale != glm::vec2(1.0f);
            // The first letter keeps tiled and plain versions of a sprite apart, since a plain one
            // may lie in the atlas, where repeating would run into other images. The separator
            // keeps the parts of a key from running together.
            const CachedTexture* texture =
                Texture((tiled ? "S\x1f" : "s\x1f") + command.m_Value + "\x1f" + std::to_string(pixels),
                        [&]
                        {
                            auto bitmap = SpriteLibrary::Instance().Rasterize(command.m_Value, pixels);
                            // A sprite that cannot be rasterized gives an empty bitmap, so the
                            // failure is cached as well and nothing is drawn.
                            return bitmap ? *bitmap : Bitmap{};
                        },
                        !tiled, true);
            if (texture == nullptr)
            {
                return;
            }
            Use(command.m_Filled && command.m_FillAmount < 1.0f ? Program::TexturedFill : Program::Textured,
                texture->m_Id);
            // A scale of 2 with no offset runs from 0 to 2 and shows the sprite twice in each
            // direction.
            const glm::vec2 uvMin = command.m_TextureOffset;
            const glm::vec2 uvMax = command.m_TextureOffset + command.m_TextureScale;
            Quad(command, command.m_Rect, InTexture(*texture, uvMin), InTexture(*texture, uvMax), 2,
                 command.m_Color, none, none, {half, 0.0f, 0.0f}, pixelsPerUnit);
            break;
        }
        case Kind::Emoji:
        {
            // Emoji are rasterized at one size for every use and scaled by the GPU through
            // mipmaps, so the key needs no size. They stay out of the atlas, whose pages have no
            // mipmaps.
            const CachedTexture* texture = Texture(
                "e\x1f" + command.m_Value,
                [&] {
                    return FontLibrary::Instance().RasterizeColorText(FontLibrary::EMOJI_FONT, 109,
                                                                      command.m_Value);
                },
                false, true);
            if (texture == nullptr)
            {
                return;
            }
            Use(command.m_Filled && command.m_FillAmount < 1.0f ? Program::TexturedFill : Program::Textured,
                texture->m_Id);
            Rect box = command.m_Rect;
            // The height comes from the layout and the width from the image, which keeps the
            // proportions of the emoji. A texture that is not null has a height above zero.
            box.width =
                box.height * static_cast<float>(texture->m_Width) / static_cast<float>(texture->m_Height);
            Quad(command, box, {0, 0}, {1, 1}, 2, command.m_Color, none, none, {half, 0.0f, 0.0f},
                 pixelsPerUnit);
            break;
        }
        case Kind::Text:
        {
            const float scale = ScaleOf(command.m_Transform);
            // The lower limit on the scale keeps a run shrunk to nothing from causing a division
            // by zero below.
            const float density = pixelsPerUnit * std::max(scale, 0.01f);
            // Font size 20 at a density of 1.5 is rasterized at 30 pixels.
            const int pixelSize = std::max(1, static_cast<int>(std::lround(command.m_FontSize * density)));
            // A thin outline keeps at least one pixel: 0.01 of size 20 at density 1.5 is 0.3,
            // which would round to none.
            const int outline = command.m_TextOutline > 0.0f
                                    ? std::max(1, static_cast<int>(std::lround(command.m_TextOutline *
                                                                               command.m_FontSize * density)))
                                    : 0;
            // Colours are left out of the key because the shader applies them, so a text that
            // fades or changes colour reuses its image.
            const std::string key = "t\x1f" + command.m_FontFile + "\x1f" + std::to_string(pixelSize) +
                                    "\x1f" + std::to_string(outline) + "\x1f" + command.m_Value;
            const CachedTexture* texture = Texture(
                key,
                [&] {
                    return FontLibrary::Instance().RasterizeText(command.m_FontFile, pixelSize, outline,
                                                                 command.m_Value);
                },
                true, false, true);
            if (texture == nullptr)
            {
                return;
            }
            Use(Program::Textured, texture->m_Id);
            // The outline's width in canvas units. The box starts that much left of the run and
            // above it, leaving the glyphs themselves in place.
            const float margin = static_cast<float>(outline) / density;
            // Sized from the full image at the density it was rasterized for, so that image pixels
            // match framebuffer pixels.
            Rect box{command.m_Rect.x - margin, 0.0f, static_cast<float>(texture->m_Width) / density,
                     static_cast<float>(texture->m_Height) / density};
            // The image hangs from the top of the line, so a difference in height between image
            // and line shows at the bottom.
            box.y = command.m_Rect.y + command.m_Rect.height + margin - box.height;
            // Snap to whole pixels when the run is not turned or scaled, so glyphs stay crisp.
            if (command.m_Transform[0][1] == 0.0f && command.m_Transform[1][0] == 0.0f && scale == 1.0f)
            {
                const glm::vec2 origin = glm::vec2(command.m_Transform[2]);
                // The origin is added before rounding because the final position is what must land
                // on a pixel: at density 1.5, a position of 10.3 is 15.45 pixels and becomes 15,
                // which is 10 units.
                box.x = (std::round((box.x + origin.x) * density)) / density - origin.x;
                box.y = (std::round((box.y + origin.y) * density)) / density - origin.y;
            }
            // Rows of the image run from the top, the canvas's y upwards.
            const glm::vec4 ink = glm::vec4(texture->m_Ink) / density;
            // In a box 40 high at y 0, ink that starts 5 from the top and is 20 high begins at y
            // 15. Ink offsets are whole pixels, so a snapped box stays on the grid.
            box = Rect{box.x + ink.x, box.y + box.height - ink.y - ink.w, ink.z, ink.w};
            // The underlay goes in before the face to lie beneath it. It reads the same texture
            // with the same program, so it costs no extra draw.
            if (command.m_UnderlayColor.a > 0.0f)
            {
                Rect under = box;
                under.x += command.m_UnderlayOffset.x;
                under.y += command.m_UnderlayOffset.y;
                Quad(command, under, InTexture(*texture, {0, 0}), InTexture(*texture, {1, 1}), 4,
                     command.m_UnderlayColor, none, none, {half, 0.0f, 0.0f}, pixelsPerUnit);
            }
            Quad(command, box, InTexture(*texture, {0, 0}), InTexture(*texture, {1, 1}), 3, command.m_Color,
                 command.m_SecondColor, none, {half, 0.0f, 0.0f}, pixelsPerUnit);
            break;
        }
        }
    }
};

// Compiles the shaders and creates the GL objects, so it throws PlatformError if a shader does not
// compile or link.
UIRenderer::UIRenderer() : m_Impl(std::make_unique<Impl>()) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
UIRenderer::~UIRenderer() = default;

void UIRenderer::Draw(const Scene& scene, glm::ivec2 framebufferSize)
{
    // Set before Build, which reads the matrices and scale factors of the canvases.
    Canvas::SetScreenSize(glm::vec2(framebufferSize));
    m_Impl->m_DrawList.Build(scene);
    Draw(m_Impl->m_DrawList, framebufferSize);
}

// Draws a list that has already been built. Blending stays on, and depth test and culling stay
// off, for whatever is drawn afterwards.
void UIRenderer::Draw(const UIDrawList& drawList, glm::ivec2 framebufferSize)
{
    Impl& impl = *m_Impl;
    ++impl.m_Frame;
    impl.m_DrawCalls = 0;
    glViewport(0, 0, framebufferSize.x, framebufferSize.y);
    glEnable(GL_BLEND);
    // Alpha is added with factor one so that the framebuffer's own alpha stays right: half opacity
    // over an opaque pixel gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(impl.m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, impl.m_VertexBuffer);
    // Other code may have changed the program since the last Draw, so the first batch sets it
    // again.
    impl.m_BoundProgram = -1;
    for (const auto& batch : drawList.Batches())
    {
        impl.m_CanvasToClip = &batch.m_CanvasToClip;
        // No program matches -1, so the first quad of each canvas starts a fresh batch.
        impl.m_BatchProgram = -1;
        impl.m_BatchTexture = impl.m_White;
        const auto& commands = batch.m_Commands;
        for (std::size_t i = 0; i < commands.size(); ++i)
        {
            // A shadow looks at the panel it lies under, drawn with the same transform and clipping.
            const UIDrawList::Command* next = i + 1 < commands.size() ? &commands[i + 1] : nullptr;
            // HiddenBy compares the two rectangles directly, which needs equal transforms, and a
            // panel clipped differently might not cover the shadow where it seems to.
            if (next != nullptr &&
                (next->m_Transform != commands[i].m_Transform || next->m_Clipped != commands[i].m_Clipped ||
                 (next->m_Clipped && !(next->m_Clip == commands[i].m_Clip))))
            {
                next = nullptr;
            }
            impl.DrawCommand(commands[i], next, batch.m_PixelsPerUnit);
        }
        // Closed before the loop moves on, because Flush takes the matrix that m_CanvasToClip
        // points to at that moment.
        impl.Flush();
    }
    impl.Submit();
    glBindVertexArray(0);
    glUseProgram(0);
    // Runs after Submit, when no waiting draw can refer to a texture that is deleted.
    impl.Evict();
}

int UIRenderer::DrawCallCount() const
{
    // Counts the draws of the latest Draw, including those issued early to make room in the atlas.
    return m_Impl->m_DrawCalls;
}

std::size_t UIRenderer::CachedTextureCount() const
{
    // Counts cached images, among them those that share atlas pages and those that came out empty,
    // so it is not the number of GL textures.
    return m_Impl->m_Textures.size();
}

} // namespace Engine::UI
