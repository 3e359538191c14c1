/*
 * Converts between screen pixels, canvas units and clip space, and sorts canvases for drawing.
 * Screen size and world camera are static, shared by the canvases and read on each call, so a
 * change shows at the next one. In screen space the conversions rest on ScaleFactor; in world
 * space they rest on the object's transform and the camera, and ScreenToCanvas inverts the matrix
 * that CanvasToClipMatrix gives.
 */
#include "engine/UI/Canvas.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine::UI
{

Canvas::Canvas() : m_CreationIndex(s_NextCreationIndex++) {}

std::vector<Canvas*> Canvas::OrderedCanvases(const Scene& scene)
{
    std::vector<Canvas*> canvases = scene.FindObjectsOfType<Canvas>();
    std::erase_if(canvases, [](const Canvas* canvas) { return !canvas->IsActiveAndEnabled(); });
    // Creation order settles ties, so the result does not depend on how the scene lists its
    // canvases.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b)
                     {
                         const bool aWorld = a->m_RenderMode == CanvasRenderMode::WorldSpace;
                         const bool bWorld = b->m_RenderMode == CanvasRenderMode::WorldSpace;
                         if (aWorld != bWorld)
                         {
                             return aWorld;
                         }
                         if (a->m_SortOrder != b->m_SortOrder)
                         {
                             return a->m_SortOrder < b->m_SortOrder;
                         }
                         return a->CreationIndex() < b->CreationIndex();
                     });
    return canvases;
}

void Canvas::SetScreenSize(glm::vec2 pixels)
{
    // At least one pixel each way: a zero size would send log2 in ScaleFactor to minus infinity
    // and make ScreenToCanvas divide by zero.
    s_ScreenSize = glm::max(pixels, glm::vec2(1.0f));
}

void Canvas::SetWorldCamera(const glm::mat4& viewProjection)
{
    s_WorldViewProjection = viewProjection;
}

void Canvas::ClearWorldCamera()
{
    s_WorldViewProjection.reset();
}

float Canvas::ScaleFactor() const
{
    if (m_RenderMode == CanvasRenderMode::WorldSpace)
    {
        return 1.0f;
    }
    const float widthScale = s_ScreenSize.x / m_ReferenceResolution.x;
    const float heightScale = s_ScreenSize.y / m_ReferenceResolution.y;
    const float match = std::fmin(std::fmax(m_MatchWidthOrHeight, 0.0f), 1.0f);
    // Averaging logarithms lets opposite ratios cancel: scales 2 and 0.5 at match 0.5 give 1, not
    // 1.25. With the default reference, a 1080 x 2400 screen has scales 1 and 1.25, giving about
    // 1.118 and a canvas 966 units wide; m_KeepReferenceWidth caps the factor at 1, so the width
    // stays 1080.
    const float matched = std::exp2(std::log2(widthScale) * (1.0f - match) + std::log2(heightScale) * match);
    return m_KeepReferenceWidth ? std::fmin(matched, widthScale) : matched;
}

glm::vec2 Canvas::Size() const
{
    if (m_RenderMode == CanvasRenderMode::WorldSpace)
    {
        return m_WorldSize;
    }
    return s_ScreenSize / ScaleFactor();
}

glm::mat4 Canvas::CanvasToWorldMatrix() const
{
    const glm::mat4 world = GetGameObject().GetTransform().WorldMatrix();
    const glm::vec2 size = Size();
    glm::mat4 local = glm::scale(glm::mat4(1.0f), glm::vec3(m_WorldUnitsPerUnit, m_WorldUnitsPerUnit, 1.0f));
    // The shift applies before the scale, in canvas units: by default corner (0, 0) goes to (-200,
    // -100), then to (-2, -1).
    local = glm::translate(local, glm::vec3(-size * 0.5f, 0.0f));
    return world * local;
}

glm::mat4 Canvas::CanvasToClipMatrix() const
{
    if (m_RenderMode == CanvasRenderMode::WorldSpace)
    {
        // Without a camera the identity stands in here, while ScreenToCanvas reports no hit.
        return s_WorldViewProjection.value_or(glm::mat4(1.0f)) * CanvasToWorldMatrix();
    }
    const glm::vec2 size = Size();
    return glm::ortho(0.0f, size.x, 0.0f, size.y, -1.0f, 1.0f);
}

bool Canvas::ScreenToCanvas(glm::vec2 screenPoint, glm::vec2& canvasPoint) const
{
    if (m_RenderMode == CanvasRenderMode::ScreenSpace)
    {
        const float scale = ScaleFactor();
        canvasPoint = glm::vec2(screenPoint.x, s_ScreenSize.y - screenPoint.y) / scale;
        return true;
    }
    if (!s_WorldViewProjection)
    {
        return false;
    }
    // Cast the pointer's ray through the canvas plane, both expressed in canvas units.
    const glm::mat4 clipToCanvas = glm::inverse(CanvasToClipMatrix());
    const glm::vec2 ndc{screenPoint.x / s_ScreenSize.x * 2.0f - 1.0f,
                        1.0f - screenPoint.y / s_ScreenSize.y * 2.0f};
    glm::vec4 nearPoint = clipToCanvas * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = clipToCanvas * glm::vec4(ndc, 1.0f, 1.0f);
    if (nearPoint.w == 0.0f || farPoint.w == 0.0f)
    {
        return false;
    }
    const glm::vec3 origin = glm::vec3(nearPoint) / nearPoint.w;
    const glm::vec3 direction = glm::vec3(farPoint) / farPoint.w - origin;
    // A ray parallel to the canvas never crosses its plane, and t would divide by almost zero.
    if (std::fabs(direction.z) < 1e-6f)
    {
        return false;
    }
    // The canvas plane is z = 0; t is 0 at the near point, so a negative t means the plane lies
    // behind it.
    const float t = -origin.z / direction.z;
    if (t < 0.0f)
    {
        return false;
    }
    canvasPoint = glm::vec2(origin + direction * t);
    return true;
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvasPoint) const
{
    if (m_RenderMode == CanvasRenderMode::ScreenSpace)
    {
        const glm::vec2 pixels = canvasPoint * ScaleFactor();
        return {pixels.x, s_ScreenSize.y - pixels.y};
    }
    const glm::vec4 clip = CanvasToClipMatrix() * glm::vec4(canvasPoint, 0.0f, 1.0f);
    const glm::vec2 ndc = clip.w != 0.0f ? glm::vec2(clip) / clip.w : glm::vec2(clip);
    return {(ndc.x + 1.0f) * 0.5f * s_ScreenSize.x, (1.0f - ndc.y) * 0.5f * s_ScreenSize.y};
}

} // namespace Engine::UI
