/*
 * Draws a scene through its active cameras with OpenGL ES 3, into whichever framebuffer is bound
 * when Render is called. Render first collects cameras, lighting, mesh renderers and particle
 * emitters, then for each camera clears its rectangle, draws opaque items nearest first, the sky,
 * and finally transparent items farthest first. Shader programs are assembled from the text blocks
 * below and built on first need, one per shader type and variant, and material properties reach
 * them through uniform names that begin with an underscore. The programs, sky grid, white texture
 * and pooled particle meshes live in Impl and belong to one GL context, so EnsureContext has to
 * run before they are used.
 */
#include "engine/Render/Renderer.h"

#include "engine/Core/Scene.h"
#include "engine/Platform/PlatformError.h"
#include "engine/Render/Camera.h"
#include "engine/Render/DirectionalLight.h"
#include "engine/Render/GpuContext.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshGpu.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/ParticleEmitter.h"
#include "engine/Render/RenderSettings.h"
#include "engine/Render/Texture.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <string>
#include <vector>

namespace Engine
{

namespace
{

// Vertex stage of every program except the sky's; the attribute locations must match the vertex
// layout of Mesh::Gpu. v_LocalHeight is taken before u_Model is applied, so water is coloured by
// the mesh's own height and not by where the object stands. v_Far runs from 0 to 1 over
// _FacetFade: with a fade from 100 to 300, a vertex 200 away gets 0.5. The max() keeps equal
// bounds from dividing by zero.
constexpr const char* VERTEX_SHADER = R"(#version 300 es
precision highp float;
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec2 a_UV;
uniform mat4 u_Model;
uniform mat4 u_ViewProjection;
uniform mat3 u_NormalMatrix;
uniform vec3 u_CameraPosition;
// The sea's facet fade (see WATER_FRAGMENT), worked out at the vertices: the distance is as good as linear
// over a cell, and the software rasterizer would pay for it at every pixel.
uniform vec4 _FacetFade;
out vec3 v_WorldPosition;
out vec3 v_Normal;
out vec4 v_Color;
out vec2 v_UV;
out float v_LocalHeight;
out float v_Far;

void main()
{
    vec4 world = u_Model * vec4(a_Position, 1.0);
    v_WorldPosition = world.xyz;
    v_Far = clamp((length(world.xyz - u_CameraPosition) - _FacetFade.x) / max(_FacetFade.y - _FacetFade.x, 1e-4),
                  0.0, 1.0);
    v_Normal = u_NormalMatrix * a_Normal;
    v_Color = a_Color;
    v_UV = a_UV;
    v_LocalHeight = a_Position.y;
    gl_Position = u_ViewProjection * world;
}
)";

// Built with FLAT (facet normals from the screen-space slopes) or without (the mesh's normals), with
// TEXTURED or without (no texture read for materials that have none) and with the fog's mode: one program
// per variant, since the software rasterizer pays for both sides of a branch at every pixel.
constexpr const char* FRAGMENT_COMMON = R"(
precision highp float;
in vec3 v_WorldPosition;
in vec3 v_Normal;
in vec4 v_Color;
in vec2 v_UV;
in float v_LocalHeight;
in float v_Far;
uniform vec3 u_CameraPosition;
uniform vec4 u_FogColor;
uniform vec3 u_FogParams;
uniform vec3 u_LightDirection;
uniform vec3 u_LightColor;
uniform vec3 u_Ambient;
out vec4 o_Color;

// The fog's mode is one of FOG_LINEAR, FOG_EXP and FOG_EXP2, or none.
vec3 ApplyFog(vec3 color)
{
#if defined(FOG_LINEAR) || defined(FOG_EXP) || defined(FOG_EXP2)
    float d = length(v_WorldPosition - u_CameraPosition);
#if defined(FOG_LINEAR)
    float f = clamp((u_FogParams.z - d) / max(u_FogParams.z - u_FogParams.y, 1e-4), 0.0, 1.0);
#elif defined(FOG_EXP)
    float f = exp(-u_FogParams.x * d);
#else
    float k = u_FogParams.x * d;
    float f = exp(-k * k);
#endif
    return mix(u_FogColor.rgb, color, f);
#else
    return color;
#endif
}

vec3 SurfaceNormal()
{
#ifdef FLAT
    // Facet normal from the screen-space slopes of the surface: always towards the viewer.
    return normalize(cross(dFdy(v_WorldPosition), dFdx(v_WorldPosition)));
#else
    return normalize(v_Normal) * (gl_FrontFacing ? 1.0 : -1.0);
#endif
}

#ifdef TEXTURED
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
#endif

vec4 MainTexel()
{
#ifdef TEXTURED
    return texture(_MainTex, v_UV * _MainTex_ST.xy + _MainTex_ST.zw);
#else
    return vec4(1.0);
#endif
}

uniform int u_TwoSided;

vec3 Light(vec3 albedo, vec3 n)
{
    // Thin double-sided surfaces (sail cloth) let the light through: lit from either side.
    float facing = dot(n, -u_LightDirection);
    float diffuse = u_TwoSided == 1 ? abs(facing) : max(facing, 0.0);
    return albedo * (u_Ambient + u_LightColor * diffuse);
}
)";

// Joined after FRAGMENT_COMMON, which supplies MainTexel, SurfaceNormal, Light and ApplyFog. Fog
// goes on after the lighting, so distant surfaces reach the plain fog colour whatever light falls
// on them. Alpha passes through unlit and matters to the picture on screen when the item is
// blended.
constexpr const char* LIT_FRAGMENT = R"(
uniform vec4 _BaseColor;
void main()
{
    vec4 albedo = _BaseColor * v_Color * MainTexel();
    o_Color = vec4(ApplyFog(Light(albedo.rgb, SurfaceNormal())), albedo.a);
}
)";

// The same surface without Light(). Meshes whose material names the Sky shader are drawn with this
// program too, see the draw lambda in Render.
constexpr const char* UNLIT_FRAGMENT = R"(
uniform vec4 _BaseColor;
void main()
{
    vec4 albedo = _BaseColor * v_Color * MainTexel();
    o_Color = vec4(ApplyFog(albedo.rgb), albedo.a);
}
)";

// _FacetFade (x: from, y: to, in world units from the camera) eases the facets into the mesh's smooth
// normals with the distance, and softens the foam's edge: the near sea keeps its cut, the far sea, where
// the facets shrink to a few pixels each, shades smoothly instead of in hard light and dark triangles.
constexpr const char* WATER_FRAGMENT = R"(
uniform vec4 _BaseColor;
uniform vec4 _SecondColor;
uniform vec4 _FoamColor;
uniform vec4 _FoamLimit;
uniform float _HeightRange;
void main()
{
    float t = clamp(0.5 + v_LocalHeight / (2.0 * max(_HeightRange, 1e-4)), 0.0, 1.0);
    vec4 albedo = mix(_SecondColor, _BaseColor, t) * v_Color;
    float far = v_Far;
    // The foam's edge softens with the facets, so far whitecaps are no hard-cut polygons either.
    float band = (_FoamLimit.y - _FoamLimit.x) * (1.0 + 2.0 * far);
    float foam = _FoamLimit.y > _FoamLimit.x ? smoothstep(_FoamLimit.x, _FoamLimit.x + band, t) : 0.0;
    albedo.rgb = mix(albedo.rgb, _FoamColor.rgb, foam * _FoamColor.a);
    vec3 n = SurfaceNormal();
#ifdef FLAT
    n = normalize(mix(n, v_Normal, far));
#endif
    o_Color = vec4(ApplyFog(Light(albedo.rgb, n)), albedo.a);
}
)";

// The cut follows the texture coordinate u: a _FillRate of 25 paints u from 0 to 0.25 with
// _FillColor and the rest with _EmptyColor. At the default of 100 the whole 0 to 1 range is
// filled.
constexpr const char* ROUTE_FRAGMENT = R"(
uniform vec4 _FillColor;
uniform vec4 _EmptyColor;
uniform float _FillRate;
void main()
{
    vec4 color = (v_UV.x * 100.0 <= _FillRate ? _FillColor : _EmptyColor) * v_Color;
    o_Color = vec4(ApplyFog(color.rgb), color.a);
}
)";

// A square particle is a soft round puff, densest at its centre and gone at its rim; a streak carries its
// centre's coordinates all along and keeps its whole colour.
constexpr const char* PARTICLE_FRAGMENT = R"(
uniform vec4 _BaseColor;
void main()
{
    vec4 color = v_Color * _BaseColor;
    vec2 d = v_UV * 2.0 - 1.0;
    float soft = max(1.0 - dot(d, d), 0.0);
    color.a *= soft * soft;
    o_Color = vec4(ApplyFog(color.rgb), color.a);
}
)";

// The sky is a grid over the viewport, on the far plane so that it only fills what the scene left empty.
// Its colour is worked out at the grid's points and blended between them: the gradient is smooth, and the
// software rasterizer would otherwise pay for a normalisation and two powers at every pixel of the sky.
constexpr int SKY_COLUMNS = 8;
// Colour is blended linearly between rows, so this count decides how closely the sky follows its
// curve. On a viewport 1080 pixels high one row covers about 11 pixels. The grid has 9 x 97 = 873
// points, which fits the 16-bit indices of CreateSkyGrid; a much finer grid has to stay within
// 65536 points.
constexpr int SKY_ROWS = 96;

// In perspective, each grid point is unprojected on the near and far planes, and the y of the
// normalised difference is the height of that view direction: -1 straight down, 0 level, 1
// overhead. A level view with exponent 1 gives t = 0.5, an even mix. Output z equals w, so the
// depth is 1.0, the same as a cleared depth buffer; the sky therefore needs a GL_LEQUAL test,
// since GL_LESS would reject it everywhere.
constexpr const char* SKY_VERTEX = R"(#version 300 es
precision highp float;
layout(location = 0) in vec2 a_Position;
uniform mat4 u_InverseViewProjection;
uniform int u_Orthographic;
uniform vec4 _UpColor;
uniform vec4 _DownColor;
uniform float _Exponent;
uniform vec4 _HorizonColor;
uniform float _HorizonHeight;
uniform float _HorizonDepth;
out vec3 v_Sky;
void main()
{
    vec2 p = a_Position;
    float height;
    if (u_Orthographic == 1)
    {
        height = p.y;
    }
    else
    {
        vec4 nearPoint = u_InverseViewProjection * vec4(p, -1.0, 1.0);
        vec4 farPoint = u_InverseViewProjection * vec4(p, 1.0, 1.0);
        height = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w).y;
    }
    if (_HorizonHeight > 0.0)
    {
        // A hazy band at the horizon: the sky deepens over the band's height above it, the sea's haze
        // below.
        float above = pow(clamp(height / _HorizonHeight, 0.0, 1.0), max(_Exponent, 1e-3));
        float below = clamp(-height / (_HorizonDepth > 0.0 ? _HorizonDepth : _HorizonHeight), 0.0, 1.0);
        v_Sky = height >= 0.0 ? mix(_HorizonColor.rgb, _UpColor.rgb, above)
                              : mix(_HorizonColor.rgb, _DownColor.rgb, below);
    }
    else
    {
        float t = pow(clamp(height * 0.5 + 0.5, 0.0, 1.0), max(_Exponent, 1e-3));
        v_Sky = mix(_DownColor.rgb, _UpColor.rgb, t);
    }
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// No fog is applied here, and alpha is written as 1 whatever alpha the sky colours carry.
constexpr const char* SKY_FRAGMENT = R"(#version 300 es
precision highp float;
in vec3 v_Sky;
out vec4 o_Color;
void main()
{
    o_Color = vec4(v_Sky, 1.0);
}
)";

// One active uniform as the linker reports it. The type decides in ApplyMaterial which kind of
// material property is looked up under the name.
struct Uniform
{
    std::string m_Name;
    GLint m_Location = -1;
    GLenum m_Type = 0;
};

// A linked program with its uniforms split by naming rule: names starting with an underscore are
// filled from the material, the others by the renderer. An id of 0 means not built yet, which
// GetProgram relies on for the sky.
struct Program
{
    GLuint m_Id = 0;
    std::vector<Uniform> m_MaterialUniforms;
    std::map<std::string, GLint> m_Engine;

    // Gives -1 for a uniform the linker dropped or the variant lacks, such as the fog parameters
    // in a program without fog. GL ignores writes to location -1, so callers set the full list of
    // uniforms without asking which exist.
    GLint Location(const char* name) const
    {
        const auto it = m_Engine.find(name);
        return it != m_Engine.end() ? it->second : -1;
    }
};

// Returns a shader the caller must delete, or throws PlatformError with the driver's log; `label`
// only serves that message.
GLuint CompileShader(GLenum type, const std::string& source, const char* label)
{
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0)
    {
        std::array<char, 4096> log{};
        // The log has to be read before the shader is deleted. The size passed includes the
        // terminating zero, so a longer log is cut at 4095 characters.
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        glDeleteShader(shader);
        throw PlatformError(std::string("shader ") + label + " does not compile: " + log.data());
    }
    return shader;
}

// Compiles and links both stages, then asks the program for its active uniforms, so a new material
// property needs only a declaration in the shader text and, if neither white nor 0 suits it, an
// entry in the default tables below. Throws PlatformError when a stage does not compile or the
// link fails.
Program LinkProgram(const std::string& vertex, const std::string& fragment, const char* label)
{
    const GLuint vs = CompileShader(GL_VERTEX_SHADER, vertex, label);
    const GLuint fs = CompileShader(GL_FRAGMENT_SHADER, fragment, label);
    Program program;
    program.m_Id = glCreateProgram();
    glAttachShader(program.m_Id, vs);
    glAttachShader(program.m_Id, fs);
    glLinkProgram(program.m_Id);
    // Attached shaders are only flagged for deletion here and go away with the program, so
    // deleting the program later frees everything.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program.m_Id, GL_LINK_STATUS, &ok);
    if (ok == 0)
    {
        std::array<char, 4096> log{};
        glGetProgramInfoLog(program.m_Id, static_cast<GLsizei>(log.size()), nullptr, log.data());
        glDeleteProgram(program.m_Id);
        throw PlatformError(std::string("shader ") + label + " does not link: " + log.data());
    }
    GLint count = 0;
    glGetProgramiv(program.m_Id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i)
    {
        std::array<char, 256> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program.m_Id, static_cast<GLuint>(i), static_cast<GLsizei>(name.size()), nullptr,
                           &size, &type, name.data());
        Uniform uniform{name.data(), glGetUniformLocation(program.m_Id, name.data()), type};
        // This prefix is the whole contract between shader text and materials: an engine uniform
        // named with an underscore would be overwritten with a material value or default, and a
        // material property without one would never be looked up.
        if (uniform.m_Name.starts_with("_"))
        {
            program.m_MaterialUniforms.push_back(uniform);
        }
        else
        {
            program.m_Engine[uniform.m_Name] = uniform.m_Location;
        }
    }
    return program;
}

// Value for a vec4 property the material leaves unset; names not listed give opaque white, which
// leaves a product such as _BaseColor x vertex colour unchanged. The zero _FoamLimit has y not
// above x, so water shows no foam until a material sets it.
glm::vec4 DefaultVector(const std::string& name)
{
    static const std::map<std::string, glm::vec4> defaults = {
        {"_EmptyColor", {1.0f, 1.0f, 1.0f, 0.3f}},
        {"_UpColor", {0.6f, 0.6f, 0.6f, 1.0f}},
        {"_DownColor", {0.9f, 0.9f, 0.9f, 1.0f}},
        {"_FoamLimit", {0.0f, 0.0f, 0.0f, 0.0f}},
        // Facets all the way out to the far plane.
        {"_FacetFade", {1e6f, 2e6f, 0.0f, 0.0f}},
    };
    const auto it = defaults.find(name);
    return it != defaults.end() ? it->second : glm::vec4(1.0f);
}

// Value for an unset float property, 0 when not listed. _HorizonHeight and _HorizonDepth depend on
// that 0: it selects the plain two-colour gradient of the sky.
float DefaultFloat(const std::string& name)
{
    static const std::map<std::string, float> defaults = {
        {"_FlatShading", 1.0f}, {"_Exponent", 1.0f}, {"_HeightRange", 1.0f}, {"_FillRate", 100.0f}};
    const auto it = defaults.find(name);
    return it != defaults.end() ? it->second : 0.0f;
}

// Light and fog for one Render call, shared by all its cameras. The initial values are what a
// scene without RenderSettings or a light gets: grey ambient, no fog and a black light, so
// surfaces show the ambient term alone.
struct FrameLighting
{
    // The way the light travels, from the light towards the scene; the shader negates it before
    // comparing it with a normal.
    glm::vec3 m_Direction{0.0f, -1.0f, 0.0f};
    glm::vec3 m_Color{0.0f};
    glm::vec3 m_Ambient{0.4f, 0.4f, 0.45f};
    // Index into FOG_DEFINES and multiplier of VARIANT_FOG, so its values must keep the order 0
    // none, 1 linear, 2 exponential, 3 exponential squared.
    int m_FogMode = 0;
    glm::vec4 m_FogColor{1.0f};
    // x is the density, y the start and z the end distance. Linear fog from 0 to 300 leaves 0.75
    // of the surface's own colour at distance 75, since (300 - 75) / 300 = 0.75. With density 0.01
    // both exponential modes leave about 0.37 at distance 100.
    glm::vec3 m_FogParams{0.0f};
};

// One thing to draw for one camera. Exactly one of the two pointers is set; the draw lambda tests
// m_Renderer and otherwise takes the emitter without a check.
struct DrawItem
{
    MeshRenderer* m_Renderer = nullptr;
    ParticleEmitter* m_Emitter = nullptr;
    // View-space z of the item. Both sorts in Render take a larger value to mean farther from the
    // camera.
    float m_Depth = 0.0f;
};

// The variant number packs three choices that do not overlap: bit 0 for facets, bit 1 for a
// texture, and the fog mode from bit 2 up. Facets with a texture in exponential fog make 1 + 2 + 4
// x 2 = 11.
constexpr unsigned VARIANT_FLAT = 1u;
constexpr unsigned VARIANT_TEXTURED = 2u;
// Times the fog's mode (0 none, 1 linear, 2 exponential, 3 exponential squared).
constexpr unsigned VARIANT_FOG = 4u;

// The range check comes before the shift, because shifting a 32-bit value by a negative count or
// by 32 and more is undefined. A layer outside 0 to 31 matches no camera, so its object is not
// drawn. With mask 5 (binary 101), layers 0 and 2 pass and layer 1 does not.
bool InMask(std::uint32_t mask, int layer)
{
    return layer >= 0 && layer < 32 && (mask & (1u << static_cast<unsigned>(layer))) != 0;
}

} // namespace

// Everything the renderer keeps on the GPU between frames. All ids belong to the context named by
// m_Context, and 0 there means that nothing is held.
struct Renderer::Impl
{
    unsigned m_Context = 0;
    // By shader and variant (the VARIANT_ bits).
    std::map<std::pair<ShaderType, unsigned>, Program> m_Programs;
    Program m_Sky;
    GLuint m_SkyVertexArray = 0;
    std::array<GLuint, 2> m_SkyBuffers{};
    GLsizei m_SkyIndexCount = 0;
    GLuint m_WhiteTexture = 0;
    // Pool of meshes handed out in order during a Render call, one per emitter per camera, because
    // the quads are turned towards the camera. Two cameras that both see three emitters use six.
    // The pool grows to the largest need and is kept until Release.
    std::vector<std::unique_ptr<Mesh>> m_ParticleMeshes;

    ~Impl() { Release(); }

    void Release()
    {
        // GL ids mean something only in the context that created them. With another context
        // current, or none, the same numbers could name foreign objects, so the ids are then
        // forgotten without delete calls.
        if (m_Context != 0 && m_Context == GpuContext::Current())
        {
            for (auto& [type, program] : m_Programs)
            {
                glDeleteProgram(program.m_Id);
            }
            // The sky program is built on first use and may not exist. The grid and the texture
            // need no such test, as GL skips an id of 0 in their delete calls.
            if (m_Sky.m_Id != 0)
            {
                glDeleteProgram(m_Sky.m_Id);
            }
            glDeleteVertexArrays(1, &m_SkyVertexArray);
            glDeleteBuffers(2, m_SkyBuffers.data());
            glDeleteTextures(1, &m_WhiteTexture);
        }
        m_Programs.clear();
        m_Sky = Program{};
        m_SkyVertexArray = 0;
        m_SkyBuffers = {};
        m_SkyIndexCount = 0;
        m_WhiteTexture = 0;
        m_ParticleMeshes.clear();
        m_Context = 0;
    }

    // Cheap when the context is unchanged. In a new context it drops the old state and recreates
    // the sky grid and white texture at once, while the programs come back one by one through
    // GetProgram.
    void EnsureContext()
    {
        const unsigned context = GpuContext::Current();
        if (context == m_Context)
        {
            return;
        }
        // Zeroed first so that Release skips its delete calls: the old ids are not valid names in
        // the context that is current now.
        m_Context = 0;
        Release();
        m_Context = context;
        CreateSkyGrid();
        glGenTextures(1, &m_WhiteTexture);
        glBindTexture(GL_TEXTURE_2D, m_WhiteTexture);
        const std::array<std::uint8_t, 4> white{255, 255, 255, 255};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
        // The default minifying filter expects mipmaps. This texture has a single level and would
        // count as incomplete with it, sampling as black instead of white.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glBindTexture(GL_TEXTURE_2D, 0);
    }

    // The sky's grid over the viewport, in normalised device coordinates.
    void CreateSkyGrid()
    {
        std::vector<glm::vec2> points;
        for (int row = 0; row <= SKY_ROWS; ++row)
        {
            for (int column = 0; column <= SKY_COLUMNS; ++column)
            {
                // Runs from -1 to 1 on both axes, bottom row first: column 4 of 8 gives x = 0 and
                // row 48 of 96 gives y = 0.
                points.emplace_back(-1.0f + 2.0f * static_cast<float>(column) / SKY_COLUMNS,
                                    -1.0f + 2.0f * static_cast<float>(row) / SKY_ROWS);
            }
        }
        std::vector<std::uint16_t> indices;
        for (int row = 0; row < SKY_ROWS; ++row)
        {
            for (int column = 0; column < SKY_COLUMNS; ++column)
            {
                // Points are stored row by row, 9 to a row, so the cell at row 1, column 0 has
                // corner 9 and the point above it is 18. The six indices form two triangles that
                // share the diagonal from corner to above + 1.
                const auto corner = static_cast<std::uint16_t>(row * (SKY_COLUMNS + 1) + column);
                const auto above = static_cast<std::uint16_t>(corner + SKY_COLUMNS + 1);
                indices.insert(indices.end(), {corner, above, static_cast<std::uint16_t>(above + 1), corner,
                                               static_cast<std::uint16_t>(above + 1),
                                               static_cast<std::uint16_t>(corner + 1)});
            }
        }
        glGenVertexArrays(1, &m_SkyVertexArray);
        glGenBuffers(2, m_SkyBuffers.data());
        glBindVertexArray(m_SkyVertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, m_SkyBuffers[0]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(points.size() * sizeof(glm::vec2)),
                     points.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
        // The index buffer binding is recorded in the vertex array, so it is made while that array
        // is bound and must not be undone before the array is unbound. Drawing the sky then needs
        // only the vertex array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_SkyBuffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                     indices.data(), GL_STATIC_DRAW);
        glBindVertexArray(0);
        m_SkyIndexCount = static_cast<GLsizei>(indices.size());
    }

    // Returns the program for a shader and variant, building it on first request; that can stall a
    // frame and throws PlatformError if the build fails. The sky has a single program and ignores
    // `variant`. References stay valid while further programs are added, because std::map does not
    // move its elements, but Release ends them.
    const Program& GetProgram(ShaderType type, unsigned variant = 0)
    {
        if (type == ShaderType::Sky)
        {
            if (m_Sky.m_Id == 0)
            {
                m_Sky = LinkProgram(SKY_VERTEX, SKY_FRAGMENT, "Sky");
            }
            return m_Sky;
        }
        auto it = m_Programs.find({type, variant});
        if (it != m_Programs.end())
        {
            return it->second;
        }
        const char* body = LIT_FRAGMENT;
        const char* label = "Lit";
        switch (type)
        {
        case ShaderType::Unlit:
            body = UNLIT_FRAGMENT;
            label = "Unlit";
            break;
        case ShaderType::Water:
            body = WATER_FRAGMENT;
            label = "Water";
            break;
        case ShaderType::Route:
            body = ROUTE_FRAGMENT;
            label = "Route";
            break;
        case ShaderType::Particle:
            body = PARTICLE_FRAGMENT;
            label = "Particle";
            break;
        // Lit keeps the values set before the switch. A new ShaderType without a case here would
        // be drawn as Lit as well.
        default:
            break;
        }
        // GLSL ES requires the version directive ahead of everything else, and the defines have to
        // precede FRAGMENT_COMMON, whose #ifdefs read them.
        std::string fragment = "#version 300 es\n";
        fragment += (variant & VARIANT_FLAT) != 0 ? "#define FLAT\n" : "";
        fragment += (variant & VARIANT_TEXTURED) != 0 ? "#define TEXTURED\n" : "";
        static constexpr const char* FOG_DEFINES[] = {"", "#define FOG_LINEAR\n", "#define FOG_EXP\n",
                                                      "#define FOG_EXP2\n"};
        // Dividing by 4 removes the facet and texture bits: variant 11 gives 2, the exponential
        // define. The mask keeps the index within the four entries.
        fragment += FOG_DEFINES[(variant / VARIANT_FOG) & 3u];
        // LinkProgram runs before the entry is made, so a failed build leaves nothing in the map
        // and the next request tries again.
        return m_Programs
            .emplace(std::pair{type, variant},
                     LinkProgram(VERTEX_SHADER, fragment + FRAGMENT_COMMON + body, label))
            .first->second;
    }

    // The variant a material is drawn with: facet or mesh normals for the lit shaders, a texture read only
    // where the material has a texture.
    static unsigned VariantOf(const Material& material)
    {
        const ShaderType type = material.GetShader();
        unsigned variant = 0;
        if (type == ShaderType::Lit || type == ShaderType::Water)
        {
            // The property is a float used as a switch, on above 0.5. Unset means on, so lit and
            // water meshes show facets unless their material says otherwise.
            const float flat = material.HasFloat("_FlatShading") ? material.GetFloat("_FlatShading")
                                                                 : DefaultFloat("_FlatShading");
            variant |= flat > 0.5f ? VARIANT_FLAT : 0u;
        }
        // Sky is listed because a mesh with a Sky material is drawn with the Unlit program, which
        // can read a texture. Water, Route and Particle do not sample the main texture, and a
        // variant for it would only add duplicate programs.
        if (type == ShaderType::Lit || type == ShaderType::Unlit || type == ShaderType::Sky)
        {
            const std::shared_ptr<Texture> texture = material.GetMainTexture();
            variant |= texture && texture->HasPicture() ? VARIANT_TEXTURED : 0u;
        }
        return variant;
    }

    // Fills every vec4, float and sampler uniform of the program from the material or the
    // defaults. A GL program keeps its uniform values between draws, so skipping unset properties
    // would let the previous material's values show through. `program` must be the one in use,
    // since glUniform calls write to the current program.
    void ApplyMaterial(const Program& program, const Material& material)
    {
        int unit = 0;
        for (const Uniform& uniform : program.m_MaterialUniforms)
        {
            switch (uniform.m_Type)
            {
            case GL_FLOAT_VEC4:
            {
                glm::vec4 value = DefaultVector(uniform.m_Name);
                // Not a stored property: the shader takes the scale from xy and the offset from
                // zw, hence this order. For the other names a colour wins over a vector set under
                // the same name.
                if (uniform.m_Name == "_MainTex_ST")
                {
                    value = glm::vec4(material.GetMainTextureScale(), material.GetMainTextureOffset());
                }
                else if (material.HasColor(uniform.m_Name))
                {
                    value = material.GetColor(uniform.m_Name).ToVec4();
                }
                else if (material.HasVector(uniform.m_Name))
                {
                    value = material.GetVector(uniform.m_Name);
                }
                glUniform4fv(uniform.m_Location, 1, glm::value_ptr(value));
                break;
            }
            case GL_FLOAT:
            {
                const float value = material.HasFloat(uniform.m_Name) ? material.GetFloat(uniform.m_Name)
                                                                      : DefaultFloat(uniform.m_Name);
                glUniform1f(uniform.m_Location, value);
                break;
            }
            case GL_SAMPLER_2D:
            {
                glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
                const std::shared_ptr<Texture> texture = material.GetTexture(uniform.m_Name);
                if (texture && texture->HasPicture())
                {
                    texture->Bind();
                }
                else
                {
                    // White leaves the product with the base and vertex colours unchanged, where
                    // an unbound unit would sample as black.
                    glBindTexture(GL_TEXTURE_2D, m_WhiteTexture);
                }
                glUniform1i(uniform.m_Location, unit);
                ++unit;
                break;
            }
            default:
                break;
            }
        }
        // Texture code elsewhere that binds without choosing a unit then works on unit 0.
        glActiveTexture(GL_TEXTURE0);
    }

    // Values that are the same for all draws of one camera. They are still sent with each draw, as
    // each program has its own copy, and the program must already be in use.
    static void ApplyFrameUniforms(const Program& program, const glm::mat4& viewProjection,
                                   const glm::vec3& cameraPosition, const FrameLighting& lighting)
    {
        glUniformMatrix4fv(program.Location("u_ViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform3fv(program.Location("u_CameraPosition"), 1, glm::value_ptr(cameraPosition));
        glUniform4fv(program.Location("u_FogColor"), 1, glm::value_ptr(lighting.m_FogColor));
        glUniform3fv(program.Location("u_FogParams"), 1, glm::value_ptr(lighting.m_FogParams));
        glUniform3fv(program.Location("u_LightDirection"), 1, glm::value_ptr(lighting.m_Direction));
        glUniform3fv(program.Location("u_LightColor"), 1, glm::value_ptr(lighting.m_Color));
        glUniform3fv(program.Location("u_Ambient"), 1, glm::value_ptr(lighting.m_Ambient));
    }

    // Camera-facing squares (soft round puffs, growing over their life by the emitter's end size ratio) or
    // motion streaks of the live particles, in world space.
    void BuildParticleMesh(const ParticleEmitter& emitter, const glm::vec3& cameraPosition,
                           const glm::vec3& cameraForward, const glm::vec3& cameraRight,
                           const glm::vec3& cameraUp, bool orthographic, Mesh& mesh)
    {
        std::vector<glm::vec3> positions;
        std::vector<Color> colors;
        std::vector<glm::vec2> uvs;
        std::vector<std::uint32_t> indices;
        const auto& particles = emitter.GetParticles();
        positions.reserve(particles.size() * 4);
        colors.reserve(particles.size() * 4);
        uvs.reserve(particles.size() * 4);
        indices.reserve(particles.size() * 6);
        const glm::vec2 fade = emitter.m_CameraFade;
        // An orthographic camera has no lens for particles to pass close by, so the fade is
        // limited to perspective views.
        const bool fading = !orthographic && fade.y > 0.0f;
        for (const ParticleEmitter::Particle& particle : particles)
        {
            Color color = emitter.ColorOf(particle);
            // A particle that hardly moves has no direction to stretch along and is drawn as a
            // square even when streaks are on.
            const bool streak = emitter.m_StreakLength > 0.0f && glm::length(particle.m_Velocity) > 1e-6f;
            const glm::vec3 head = particle.m_Position;
            // The streak trails behind the particle: at speed 10 with a streak length of 0.05 the
            // tail lies 0.5 units back. For a square, head and tail coincide.
            const glm::vec3 tail = streak ? head - particle.m_Velocity * emitter.m_StreakLength : head;
            if (fading)
            {
                // The nearest point of the streak to the camera decides: a tail passing the lens counts.
                const glm::vec3 along = head - tail;
                const float span = glm::dot(along, along);
                // Projects the camera onto the line from tail to head and clamps to its ends, 0
                // being the tail and 1 the head. The span test avoids dividing by zero for
                // squares, whose nearest point is simply their position.
                const float t = span > 1e-12f
                                    ? std::clamp(glm::dot(cameraPosition - tail, along) / span, 0.0f, 1.0f)
                                    : 0.0f;
                const float distance = glm::length(tail + along * t - cameraPosition);
                // With a fade of (1, 3) a particle at distance 2 keeps half its alpha. If the
                // upper bound is not above the lower one there is no range to divide by, and the
                // fade becomes a hard cut at the upper bound.
                const float keep = fade.y > fade.x
                                       ? std::clamp((distance - fade.x) / (fade.y - fade.x), 0.0f, 1.0f)
                                       : (distance >= fade.y ? 1.0f : 0.0f);
                if (keep <= 0.0f)
                {
                    // Leaving before any vertex is added keeps `base` and the four arrays in step.
                    continue;
                }
                color.a *= keep;
            }
            const auto base = static_cast<std::uint32_t>(positions.size());
            const float half = emitter.SizeOf(particle) * 0.5f;
            if (streak)
            {
                const glm::vec3 view = orthographic ? cameraForward : head - cameraPosition;
                // Perpendicular to both the flight and the line of sight, so the streak shows its
                // full width. When the particle flies straight along the line of sight the product
                // vanishes and cannot be normalised, and the camera's right takes its place.
                glm::vec3 side = glm::cross(head - tail, view);
                side = glm::length(side) > 1e-9f ? glm::normalize(side) * half : cameraRight * half;
                positions.insert(positions.end(), {tail - side, head - side, head + side, tail + side});
                // All four corners carry the centre's coordinates, so the particle shader finds a
                // distance of 0 from the centre and leaves the alpha whole.
                uvs.insert(uvs.end(), 4, glm::vec2(0.5f));
            }
            else
            {
                const glm::vec3 r = cameraRight * half;
                const glm::vec3 u = cameraUp * half;
                const glm::vec3 p = particle.m_Position;
                // Bottom left, top left, top right, bottom right as the camera sees them:
                // clockwise, which Render declares to be the front face.
                positions.insert(positions.end(), {p - r - u, p - r + u, p + r + u, p + r - u});
                uvs.insert(uvs.end(), {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}});
            }
            colors.insert(colors.end(), {color, color, color, color});
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        // Vertices go in before the triangles because SetTriangles throws when an index names no
        // vertex. No normals are given, as the particle shader is unlit.
        mesh.Clear();
        mesh.SetVertices(std::move(positions));
        mesh.SetColors(std::move(colors));
        mesh.SetUVs(std::move(uvs));
        mesh.SetTriangles(std::move(indices));
    }
};

Renderer::Renderer() : m_Impl(std::make_unique<Impl>()) {}

// Defined here, where Impl is a complete type, because the owning pointer needs that to delete it.
Renderer::~Renderer() = default;

// Without a current context or with an empty framebuffer nothing is drawn and the draw count reads
// 0. Active cameras draw over one another in order of m_Depth, and the GL state that other code is
// likely to depend on is put back at the end.
void Renderer::Render(Scene& scene, glm::ivec2 framebufferSize)
{
    m_DrawCalls = 0;
    if (GpuContext::Current() == 0 || framebufferSize.x <= 0 || framebufferSize.y <= 0)
    {
        return;
    }
    Impl& impl = *m_Impl;
    impl.EnsureContext();
    // Invoked before anything is collected, so objects its handlers add, move or disable are taken
    // into account in this frame. It also runs when there turns out to be no active camera.
    scene.OnBeforeDraw.Invoke();

    std::vector<Camera*> cameras;
    for (Camera* camera : scene.FindObjectsOfType<Camera>())
    {
        if (camera->IsActiveAndEnabled())
        {
            cameras.push_back(camera);
        }
    }
    // Lower depth draws first and so ends up underneath. The stable sort keeps cameras of equal
    // depth in the order the scene returned them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->m_Depth < b->m_Depth; });
    // Leaves before the mesh refreshers run and without clearing, so the framebuffer keeps its
    // content.
    if (cameras.empty())
    {
        return;
    }

    const RenderSettings* settings = RenderSettings::Find(scene);
    FrameLighting lighting;
    if (settings != nullptr)
    {
        lighting.m_Ambient = glm::vec3(settings->m_AmbientLight.ToVec4());
        if (settings->m_Fog)
        {
            lighting.m_FogMode = settings->m_FogMode == FogMode::Linear        ? 1
                                 : settings->m_FogMode == FogMode::Exponential ? 2
                                                                               : 3;
            lighting.m_FogColor = settings->m_FogColor.ToVec4();
            lighting.m_FogParams =
                glm::vec3(settings->m_FogDensity, settings->m_FogStartDistance, settings->m_FogEndDistance);
        }
    }
    for (DirectionalLight* light : scene.FindObjectsOfType<DirectionalLight>())
    {
        if (light->IsActiveAndEnabled())
        {
            lighting.m_Direction = glm::normalize(light->GetTransform().Forward());
            lighting.m_Color = glm::vec3(light->m_Color.ToVec4()) * light->m_Intensity;
            // The shaders take a single directional light: the first active one found counts and
            // later ones are ignored.
            break;
        }
    }

    std::vector<MeshRenderer*> meshRenderers;
    for (MeshRenderer* renderer : scene.FindObjectsOfType<MeshRenderer>())
    {
        if (renderer->IsActiveAndEnabled() && renderer->GetMesh() && renderer->GetMaterial())
        {
            // Has to happen before GetDrawnMesh, which may derive its deformed copy from these
            // vertices. Running it here, outside the camera loop, spares a repeat per camera,
            // though a mesh shared by several renderers is refreshed once for each of them.
            renderer->GetMesh()->RefreshForDraw();
            meshRenderers.push_back(renderer);
        }
    }
    std::vector<ParticleEmitter*> emitters;
    for (ParticleEmitter* emitter : scene.FindObjectsOfType<ParticleEmitter>())
    {
        if (emitter->IsActiveAndEnabled() && emitter->GetParticleCount() > 0 && emitter->GetMaterial())
        {
            emitters.push_back(emitter);
        }
    }

    GLint framebuffer = 0;
    // The frame goes to the framebuffer bound by the caller, the window's or a RenderTarget's; its
    // id is kept so that it can be bound again at the end.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    // Meshes here wind clockwise seen from the front, while GL's default front is
    // counter-clockwise; without this, culling would remove the visible faces.
    glFrontFace(GL_CW);
    std::size_t particleMeshIndex = 0;

    for (Camera* camera : cameras)
    {
        const glm::ivec4 rect = camera->GetPixelRect(framebufferSize);
        glViewport(rect.x, rect.y, rect.z, rect.w);
        // glClear ignores the viewport but obeys the scissor box, so a camera that covers part of
        // the framebuffer does not wipe the others' pictures.
        glEnable(GL_SCISSOR_TEST);
        glScissor(rect.x, rect.y, rect.z, rect.w);
        // Clearing depth obeys the depth mask, and the sky or transparent items of the previous
        // camera may have left it off.
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        const Color background = camera->m_BackgroundColor;
        glClearColor(background.r, background.g, background.b, background.a);
        switch (camera->m_ClearFlags)
        {
        case CameraClearFlags::Skybox:
        // Sky cameras clear to the background colour as well, which is what remains visible when
        // the scene has no sky material.
        case CameraClearFlags::SolidColor:
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::DepthOnly:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
        }
        glDisable(GL_SCISSOR_TEST);

        const float aspect = static_cast<float>(rect.z) / static_cast<float>(rect.w);
        const glm::mat4 view = camera->GetViewMatrix();
        const glm::mat4 viewProjection = camera->GetProjectionMatrix(aspect) * view;
        const Transform& cameraTransform = camera->GetTransform();
        const glm::vec3 cameraPosition = cameraTransform.WorldPosition();

        std::vector<DrawItem> opaque;
        std::vector<DrawItem> transparent;
        const auto depthOf = [&](const glm::vec3& world)
        {
            return (view * glm::vec4(world, 1.0f)).z;
        };
        for (MeshRenderer* renderer : meshRenderers)
        {
            if (!InMask(camera->m_CullingMask, renderer->GetLayer()))
            {
                continue;
            }
            const std::optional<float> far = renderer->GetSortDistance();
            const DrawItem item{renderer, nullptr,
                                depthOf(far ? cameraPosition + cameraTransform.Forward() * *far
                                            : renderer->GetTransform().WorldPosition())};
            (renderer->GetMaterial()->IsTransparent() ? transparent : opaque).push_back(item);
        }
        for (ParticleEmitter* emitter : emitters)
        {
            if (InMask(camera->m_CullingMask, emitter->GetLayer()))
            {
                // Emitters are blended whatever their material's transparent flag says, and are
                // sorted as a whole by their object's position, not particle by particle.
                transparent.push_back(
                    DrawItem{nullptr, emitter, depthOf(emitter->GetTransform().WorldPosition())});
            }
        }
        std::stable_sort(transparent.begin(), transparent.end(),
                         [](const DrawItem& a, const DrawItem& b) { return a.m_Depth > b.m_Depth; });
        // Nearest first, so that what lies behind fails the depth test before it is shaded.
        std::stable_sort(opaque.begin(), opaque.end(),
                         [](const DrawItem& a, const DrawItem& b) { return a.m_Depth < b.m_Depth; });

        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        // Draws one item with the current camera. It sets program, blending, depth writes and
        // culling afresh for each item, so items do not depend on what was drawn before them.
        const auto draw = [&](const DrawItem& item, bool blended)
        {
            const Material& material =
                item.m_Renderer != nullptr ? *item.m_Renderer->GetMaterial() : *item.m_Emitter->GetMaterial();
            // The sky's vertex shader expects the flat grid and ignores the model matrix, so a Sky
            // material on an ordinary mesh falls back to Unlit. Adding the fog term works like
            // combining bits, as VariantOf returns at most 3.
            const Program& program = impl.GetProgram(
                material.GetShader() == ShaderType::Sky ? ShaderType::Unlit : material.GetShader(),
                Impl::VariantOf(material) +
                    VARIANT_FOG * static_cast<unsigned>(material.IsFogged() ? lighting.m_FogMode : 0));
            // Must precede the two Apply calls and the glUniform calls further down, which write
            // to the program in use.
            glUseProgram(program.m_Id);
            Impl::ApplyFrameUniforms(program, viewProjection, cameraPosition, lighting);
            impl.ApplyMaterial(program, material);
            // Blended items still test against depth but do not write it; otherwise a nearly clear
            // surface could hide items drawn after it.
            glDepthMask(blended ? GL_FALSE : GL_TRUE);
            if (blended)
            {
                glEnable(GL_BLEND);
                // Alpha has its own factors so that the target's coverage builds up properly: 0.5
                // over an opaque pixel gives 0.5 + 1 x 0.5 = 1. The colour factors would give 0.75
                // and leave holes in an image read back with its alpha.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            }
            else
            {
                glDisable(GL_BLEND);
            }
            const Mesh* mesh = nullptr;
            glm::mat4 model(1.0f);
            if (item.m_Renderer != nullptr)
            {
                mesh = &item.m_Renderer->GetDrawnMesh();
                model = item.m_Renderer->GetTransform().WorldMatrix();
            }
            else
            {
                if (particleMeshIndex >= impl.m_ParticleMeshes.size())
                {
                    impl.m_ParticleMeshes.push_back(std::make_unique<Mesh>());
                    impl.m_ParticleMeshes.back()->MarkDynamic();
                }
                Mesh& particles = *impl.m_ParticleMeshes[particleMeshIndex++];
                impl.BuildParticleMesh(*item.m_Emitter, cameraPosition, cameraTransform.Forward(),
                                       cameraTransform.Right(), cameraTransform.Up(), camera->m_Orthographic,
                                       particles);
                mesh = &particles;
            }
            glUniform1i(program.Location("u_TwoSided"), material.IsDoubleSided() ? 1 : 0);
            if (material.IsDoubleSided())
            {
                glDisable(GL_CULL_FACE);
            }
            else
            {
                glEnable(GL_CULL_FACE);
                glCullFace(GL_BACK);
            }
            // A zero scale (a furled sail) has no inverse; the object covers no pixels anyway.
            const glm::mat3 linear(model);
            // The inverse transpose keeps normals perpendicular to the surface under uneven
            // scaling. Uniform scales of about 0.0001 and below fall under this threshold, since
            // the determinant is the cube of the scale, and take the identity instead.
            const glm::mat3 normalMatrix = std::abs(glm::determinant(linear)) > 1e-12f
                                               ? glm::transpose(glm::inverse(linear))
                                               : glm::mat3(1.0f);
            glUniformMatrix4fv(program.Location("u_Model"), 1, GL_FALSE, glm::value_ptr(model));
            glUniformMatrix3fv(program.Location("u_NormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
            // Uploads the vertex data if it changed, then draws. An empty mesh returns false and
            // is left out of the count.
            if (mesh->GetGpu().Draw(*mesh))
            {
                ++m_DrawCalls;
            }
        };
        for (const DrawItem& item : opaque)
        {
            draw(item, false);
        }
        // The sky after the opaque objects: the depth test skips every pixel they cover.
        if (camera->m_ClearFlags == CameraClearFlags::Skybox && settings != nullptr && settings->m_Skybox)
        {
            // The Sky program is used whatever shader the skybox material names, so only the
            // properties that program declares have an effect. Drawing it before the transparent
            // items lets them blend over the sky instead of the clear colour.
            const Program& sky = impl.GetProgram(ShaderType::Sky);
            glUseProgram(sky.m_Id);
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
            // The sky sits at the far plane's depth and has nothing to add to the depth buffer.
            glDepthMask(GL_FALSE);
            glDisable(GL_BLEND);
            glDisable(GL_CULL_FACE);
            const glm::mat4 inverse = glm::inverse(viewProjection);
            glUniformMatrix4fv(sky.Location("u_InverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
            glUniform1i(sky.Location("u_Orthographic"), camera->m_Orthographic ? 1 : 0);
            impl.ApplyMaterial(sky, *settings->m_Skybox);
            glBindVertexArray(impl.m_SkyVertexArray);
            glDrawElements(GL_TRIANGLES, impl.m_SkyIndexCount, GL_UNSIGNED_SHORT, nullptr);
            glBindVertexArray(0);
            ++m_DrawCalls;
        }
        for (const DrawItem& item : transparent)
        {
            draw(item, true);
        }
    }

    glUseProgram(0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // Back to GL's default winding, together with the culling, blending and depth mask settings
    // above, for code that draws after the renderer in the same context.
    glFrontFace(GL_CCW);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glViewport(0, 0, framebufferSize.x, framebufferSize.y);
    // Reached only by calls that had a camera to draw; the early returns add nothing to the total.
    m_TotalDrawCalls += m_DrawCalls;
}

} // namespace Engine
