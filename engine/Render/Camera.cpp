/*
 * Converts between world space and frame pixels for one camera, in a left-handed space with depth
 * from -1 to 1. GetPixelRect finds the viewport's pixels, whose shape gives the projection its
 * aspect ratio. WorldToScreenPoint applies view, projection and viewport in that order and
 * ScreenPointToRay undoes the same chain, so a change to one must be matched in the other.
 */
#include "engine/Render/Camera.h"

#include "engine/Core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine
{

void Camera::LookAt(const glm::vec3& target, const glm::vec3& up)
{
    GetTransform().LookAt(target, up);
}

glm::mat4 Camera::GetViewMatrix() const
{
    const Transform& transform = GetTransform();
    // Built from position and rotation alone, so the object's scale does not stretch the view.
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), transform.WorldPosition()) *
                            glm::mat4_cast(transform.WorldRotation());
    return glm::inverse(world);
}

glm::mat4 Camera::GetProjectionMatrix(float aspect) const
{
    // A zero aspect would divide by zero below, and a perspective near plane at 0 would give every
    // point the same depth.
    aspect = std::max(aspect, 1e-6f);
    const float nearPlane = std::max(m_NearClipPlane, 1e-4f);
    const float farPlane = std::max(m_FarClipPlane, nearPlane + 1e-3f);
    if (m_Orthographic)
    {
        const float h = m_OrthographicSize;
        return glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, nearPlane, farPlane);
    }
    const float fov = glm::radians(std::clamp(m_FieldOfView, 1e-3f, 179.0f));
    return glm::perspectiveLH_NO(fov, aspect, nearPlane, farPlane);
}

glm::ivec4 Camera::GetPixelRect(glm::ivec2 frameSize) const
{
    const glm::vec4 r = glm::clamp(m_ViewportRect, glm::vec4(0.0f), glm::vec4(1.0f));
    const glm::vec2 size(frameSize);
    const int x = static_cast<int>(r.x * size.x);
    const int y = static_cast<int>(r.y * size.y);
    // The right edge is truncated before x is taken off, so neighbouring viewports meet without a
    // gap: on a 101-pixel frame the right half starts at 50 and is 51 wide. The minimum of one
    // pixel keeps the aspect ratio finite.
    const int w = std::max(1, static_cast<int>(std::min(r.x + r.z, 1.0f) * size.x) - x);
    const int h = std::max(1, static_cast<int>(std::min(r.y + r.w, 1.0f) * size.y) - y);
    return glm::ivec4(x, y, w, h);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, glm::ivec2 frameSize) const
{
    const glm::ivec4 rect = GetPixelRect(frameSize);
    const glm::vec4 view = GetViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip =
        GetProjectionMatrix(static_cast<float>(rect.z) / static_cast<float>(rect.w)) * view;
    // In perspective w equals view.z, so a point level with the camera would divide by zero.
    // Behind the camera w is negative and x and y come out mirrored, which callers can tell from a
    // negative z.
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    return glm::vec3(static_cast<float>(rect.x) + (ndc.x * 0.5f + 0.5f) * static_cast<float>(rect.z),
                     static_cast<float>(rect.y) + (ndc.y * 0.5f + 0.5f) * static_cast<float>(rect.w), view.z);
}

Camera::Ray Camera::ScreenPointToRay(glm::vec2 screen, glm::ivec2 frameSize) const
{
    const glm::ivec4 rect = GetPixelRect(frameSize);
    const glm::vec2 ndc((screen.x - static_cast<float>(rect.x)) / static_cast<float>(rect.z) * 2.0f - 1.0f,
                        (screen.y - static_cast<float>(rect.y)) / static_cast<float>(rect.w) * 2.0f - 1.0f);
    const glm::mat4 inverse = glm::inverse(
        GetProjectionMatrix(static_cast<float>(rect.z) / static_cast<float>(rect.w)) * GetViewMatrix());
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    // The inverse of a perspective matrix leaves w different from 1, so both points are divided
    // before they are subtracted.
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    Ray ray;
    ray.m_Origin = glm::vec3(nearPoint);
    ray.m_Direction = glm::normalize(glm::vec3(farPoint - nearPoint));
    return ray;
}

} // namespace Engine
