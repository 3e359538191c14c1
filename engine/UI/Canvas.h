#pragma once

#include "engine/Core/Component.h"

#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace Engine
{
class Scene;
}

namespace Engine::UI
{

enum class CanvasRenderMode
{
    // Covers the framebuffer, scaled from the reference resolution.
    ScreenSpace,
    // A flat panel in the 3D scene, placed by its game object's transform and seen by the scene camera.
    WorldSpace,
};

// Root of an interface tree. A screen-space canvas is laid out in canvas units: the reference resolution
// scaled to the framebuffer by a factor that interpolates (geometrically) between matching its width and
// matching its height. Its game object needs a RectTransform; the canvas drives that rectangle.
class Canvas : public Component
{
public:
    static constexpr float REFERENCE_WIDTH = 1080.0f;
    static constexpr float REFERENCE_HEIGHT = 1920.0f;

    CanvasRenderMode m_RenderMode = CanvasRenderMode::ScreenSpace;
    glm::vec2 m_ReferenceResolution{REFERENCE_WIDTH, REFERENCE_HEIGHT};
    // 0 matches the width, 1 the height.
    float m_MatchWidthOrHeight = 0.5f;
    // On a screen taller than the reference (a 19.5:9 phone), the canvas is never narrower than the
    // reference width: what is laid out across that width keeps its margins instead of meeting the edges.
    bool m_KeepReferenceWidth = false;
    // Canvases draw and receive the pointer in increasing order; the later one is on top.
    int m_SortOrder = 0;
    // World-space canvases: size in canvas units and the world length of one canvas unit.
    glm::vec2 m_WorldSize{400.0f, 200.0f};
    float m_WorldUnitsPerUnit = 0.01f;

    // Framebuffer size in pixels shared by every screen-space canvas; the window and the offscreen
    // targets set it before layout and drawing.
    static void SetScreenSize(glm::vec2 pixels);
    static glm::vec2 ScreenSize() { return s_ScreenSize; }
    // The scene camera that shows world-space canvases (view-projection to clip space), for drawing and
    // for pointer rays.
    static void SetWorldCamera(const glm::mat4& viewProjection);
    static void ClearWorldCamera();
    static const std::optional<glm::mat4>& WorldCamera() { return s_WorldViewProjection; }

    float ScaleFactor() const;
    // Size in canvas units.
    glm::vec2 Size() const;
    // Canvas units to world units (world-space canvases): origin at the canvas centre, y up.
    glm::mat4 CanvasToWorldMatrix() const;
    // Canvas units to clip space: an orthographic mapping for screen space, the camera for world space.
    glm::mat4 CanvasToClipMatrix() const;
    // Screen pixels (origin top-left, y down) to canvas units; false when a world canvas is not hit.
    bool ScreenToCanvas(glm::vec2 screenPoint, glm::vec2& canvasPoint) const;
    glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const;

    // Active canvases of a scene in the order they are drawn and hit (the last on top): world canvases
    // first, then by sort order, then by creation.
    static std::vector<Canvas*> OrderedCanvases(const Scene& scene);

    // Sequence number of creation, used to keep canvases of equal sort order in a stable order.
    unsigned CreationIndex() const { return m_CreationIndex; }

    Canvas();

private:
    static inline glm::vec2 s_ScreenSize{REFERENCE_WIDTH, REFERENCE_HEIGHT};
    static inline std::optional<glm::mat4> s_WorldViewProjection;
    static inline unsigned s_NextCreationIndex = 0;
    unsigned m_CreationIndex = 0;
};

} // namespace Engine::UI
