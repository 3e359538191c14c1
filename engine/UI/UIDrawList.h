#pragma once

#include "engine/Math/Mathf.h"
#include "engine/UI/Rect.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Engine
{
class Scene;
}

namespace Engine::UI
{

class Canvas;

// What the interface draws this frame, worked out without a GPU: every visible image, shadow, text run and
// inline sprite of every canvas, in drawing order, with its transform, colours and clipping. The renderer
// turns it into GL draws; tests and benchmarks read it directly.
class UIDrawList
{
public:
    struct Command
    {
        enum class Kind
        {
            // Soft shadow of a rounded rectangle.
            Shadow,
            // Rounded rectangle of colour (gradient, outline, fill amount).
            Panel,
            // A sprite of the sprite library fitted in the rectangle.
            Sprite,
            // A run of text in one font.
            Text,
            // A run of emoji from the emoji font.
            Emoji,
        };
        Kind m_Kind = Kind::Panel;
        // From the rectangle's space to canvas units.
        glm::mat3 m_Transform{1.0f};
        Rect m_Rect;
        Color m_Color{1.0f, 1.0f, 1.0f, 1.0f};
        // Bottom colour of a gradient panel; outline colour of a text.
        Color m_SecondColor{1.0f, 1.0f, 1.0f, 1.0f};
        Color m_OutlineColor{1.0f, 1.0f, 1.0f, 0.0f};
        float m_CornerRadius = 0.0f;
        float m_OutlineWidth = 0.0f;
        // Shadow blur radius in canvas units.
        float m_Blur = 0.0f;
        bool m_Filled = false;
        int m_FillMethod = 0;
        float m_FillAmount = 1.0f;
        // Sprite name, or the text of a run.
        std::string m_Value;
        bool m_Tint = false;
        glm::vec2 m_TextureScale{1.0f, 1.0f};
        glm::vec2 m_TextureOffset{0.0f, 0.0f};
        // Text runs: font, size in canvas units, outline as a fraction of the size, underlay.
        std::string m_FontFile;
        float m_FontSize = 0.0f;
        float m_TextOutline = 0.0f;
        Color m_UnderlayColor{0.0f, 0.0f, 0.0f, 0.0f};
        glm::vec2 m_UnderlayOffset{0.0f, 0.0f};
        // Clipping rectangle in canvas units, when a mask is above.
        bool m_Clipped = false;
        Rect m_Clip;
    };

    struct CanvasBatch
    {
        const Canvas* m_Canvas = nullptr;
        glm::mat4 m_CanvasToClip{1.0f};
        // Framebuffer pixels per canvas unit, the resolution text and sprites are rasterized at.
        float m_PixelsPerUnit = 1.0f;
        std::vector<Command> m_Commands;
    };

    void Build(const Scene& scene);
    const std::vector<CanvasBatch>& Batches() const { return m_Batches; }
    std::size_t CommandCount() const;

private:
    std::vector<CanvasBatch> m_Batches;
};

} // namespace Engine::UI
