#pragma once

#include "engine/Core/Component.h"
#include "engine/Math/Mathf.h"

#include <cstdint>
#include <glm/glm.hpp>

namespace Engine
{

enum class CameraClearFlags
{
    // Depth cleared, the scene's sky drawn behind everything (solid background colour without a sky).
    Skybox,
    SolidColor,
    DepthOnly,
    Nothing,
};

// A view into the scene from its game object: it looks along the object's forward axis (+Z) with +Y up.
class Camera : public Component
{
public:
    // Vertical field of view in degrees (perspective).
    float m_FieldOfView = 60.0f;
    bool m_Orthographic = false;
    // Half the visible height in world units (orthographic).
    float m_OrthographicSize = 5.0f;
    float m_NearClipPlane = 0.3f;
    float m_FarClipPlane = 1000.0f;
    // Cameras draw in ascending depth; later ones draw over earlier ones.
    float m_Depth = 0.0f;
    CameraClearFlags m_ClearFlags = CameraClearFlags::Skybox;
    Color m_BackgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    // Bit n set: renderers of layer n are drawn.
    std::uint32_t m_CullingMask = 0xFFFFFFFFu;
    // Part of the frame drawn into: x, y, width, height in 0..1 from the bottom-left.
    glm::vec4 m_ViewportRect{0.0f, 0.0f, 1.0f, 1.0f};

    void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }
    float GetFieldOfView() const { return m_FieldOfView; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }
    float GetOrthographicSize() const { return m_OrthographicSize; }
    // Turns the camera's object towards a world point.
    void LookAt(const glm::vec3& target, const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));

    glm::mat4 GetViewMatrix() const;
    glm::mat4 GetProjectionMatrix(float aspect) const;
    // Pixel rectangle of the viewport in a frame of `frameSize`: x, y, width, height.
    glm::ivec4 GetPixelRect(glm::ivec2 frameSize) const;
    // Pixels from the bottom-left of the frame; z is the distance in front of the camera (negative behind).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world, glm::ivec2 frameSize) const;

    struct Ray
    {
        glm::vec3 m_Origin{0.0f};
        glm::vec3 m_Direction{0.0f, 0.0f, 1.0f};
    };
    // The ray from the camera through a pixel (bottom-left origin), starting on the near plane.
    Ray ScreenPointToRay(glm::vec2 screen, glm::ivec2 frameSize) const;
};

} // namespace Engine
