/*
 * Flattens the canvases of a scene into lists of draw commands. For each canvas, Build opens a
 * batch and a Builder walks the object tree from the canvas down, handing transform, opacity and
 * clipping from parent to child. An object's image comes before its text, and both come before its
 * children, so later commands lie on top. Nothing is kept from one Build to the next except the
 * storage of the batch list.
 */
#include "engine/UI/UIDrawList.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/FontLibrary.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Shadow.h"
#include "engine/UI/SpriteLibrary.h"
#include "engine/UI/Text.h"

#include <algorithm>

namespace Engine::UI
{

namespace
{
Color Faded(Color color, float alpha)
{
    color.a *= alpha;
    return color;
}

class Builder
{
public:
    // Holds a reference to the batch's command list, so the batch must stay in place while the
    // builder runs.
    explicit Builder(std::vector<UIDrawList::Command>& commands) : m_Commands(commands) {}

    // Alpha and clip are passed by value: what a group or mask changes here reaches its children
    // but not its siblings. An early return drops the whole subtree, as happens for inactive or
    // fully faded objects and for those without a RectTransform.
    void Walk(const GameObject& object, const glm::mat3& parentToCanvas, float alpha, bool clipped, Rect clip)
    {
        if (!object.IsActiveSelf() || object.IsDestroyed())
        {
            return;
        }
        const auto* rect = object.GetComponent<RectTransform>();
        if (rect == nullptr)
        {
            return;
        }
        if (const auto* group = object.GetComponent<CanvasGroup>(); group != nullptr && group->IsEnabled())
        {
            // Nested groups multiply: a group at 0.5 inside another at 0.5 draws its content at
            // 0.25.
            alpha *= Mathf::Clamp01(group->m_Alpha);
        }
        if (alpha <= 0.0f)
        {
            return;
        }
        const glm::mat3 toCanvas = parentToCanvas * rect->LocalToParentMatrix();
        const Rect local = rect->LocalRect();
        // Add reads these members. They are set anew for each object because walking an earlier
        // sibling's children may have left a different clip in them.
        m_Clipped = clipped;
        m_Clip = clip;
        if (const auto* image = object.GetComponent<Image>(); image != nullptr && image->IsEnabled())
        {
            AddImage(object, *image, toCanvas, local, alpha);
        }
        if (const auto* text = object.GetComponent<Text>(); text != nullptr && text->IsEnabled())
        {
            AddText(*text, toCanvas, local, alpha);
        }
        // The mask is applied after the object's own image and text, so it clips the children
        // only.
        if (const auto* mask = object.GetComponent<RectMask>(); mask != nullptr && mask->IsEnabled())
        {
            // Clipping works with an upright rectangle in canvas units, so a turned mask clips to
            // its bounds. Nested masks narrow the clip further, and an empty clip ends the walk
            // because no child could show.
            const Rect bounds = local.Bounds(toCanvas);
            clip = clipped ? clip.Intersect(bounds) : bounds;
            clipped = true;
            if (clip.width <= 0.0f || clip.height <= 0.0f)
            {
                return;
            }
        }
        for (const Transform* child : object.GetTransform().GetChildren())
        {
            // A child with a canvas of its own is not walked as part of this one. Build starts a
            // separate walk, with its own matrix, for every canvas it is given.
            if (child->GetGameObject().GetComponent<Canvas>() == nullptr)
            {
                Walk(child->GetGameObject(), toCanvas, alpha, clipped, clip);
            }
        }
    }

private:
    // Appends a command that carries the current clip. The returned reference is good only until
    // the next Add, which may move the vector's storage, so fill one command before adding
    // another.
    UIDrawList::Command& Add(UIDrawList::Command::Kind kind, const glm::mat3& transform, const Rect& rect)
    {
        UIDrawList::Command& command = m_Commands.emplace_back();
        command.m_Kind = kind;
        command.m_Transform = transform;
        command.m_Rect = rect;
        command.m_Clipped = m_Clipped;
        command.m_Clip = m_Clip;
        return command;
    }

    void AddImage(const GameObject& object, const Image& image, const glm::mat3& transform, const Rect& local,
                  float alpha)
    {
        const Color color = Faded(image.DrawColor(), alpha);
        // The radius stops at half the shorter side: a 100 by 40 image with radius 30 gets 20,
        // which makes its ends round.
        const float radius = std::min(image.m_CornerRadius, std::min(local.width, local.height) * 0.5f);
        // The shadow goes in just before its image so that it lies underneath. The renderer also
        // relies on the two being neighbours when it skips the part of a shadow hidden by a panel.
        if (const auto* shadow = object.GetComponent<Shadow>(); shadow != nullptr && shadow->IsEnabled())
        {
            Rect shadowRect = local;
            shadowRect.x += shadow->m_EffectDistance.x;
            shadowRect.y += shadow->m_EffectDistance.y;
            auto& command = Add(UIDrawList::Command::Kind::Shadow, transform, shadowRect);
            // The shadow fades with the image as well as with the groups above, so a half
            // transparent image casts a half as strong shadow.
            command.m_Color = Faded(shadow->m_EffectColor, alpha * image.DrawColor().a);
            command.m_CornerRadius = radius;
            command.m_Blur = shadow->m_BlurRadius;
        }
        if (image.m_Sprite.empty())
        {
            auto& command = Add(UIDrawList::Command::Kind::Panel, transform, local);
            command.m_Color = color;
            // Without a gradient both ends get the same colour, so the renderer can blend between
            // them in either case.
            command.m_SecondColor = image.m_UseGradient ? Faded(image.m_GradientColor, alpha) : color;
            command.m_OutlineColor = Faded(image.m_OutlineColor, alpha);
            command.m_OutlineWidth = image.m_OutlineWidth;
            command.m_CornerRadius = radius;
            command.m_Filled = image.m_Filled;
            command.m_FillMethod = static_cast<int>(image.m_FillMethod);
            command.m_FillAmount = Mathf::Clamp01(image.m_FillAmount);
            return;
        }
        const auto info = SpriteLibrary::Instance().Find(image.m_Sprite);
        if (!info)
        {
            return;
        }
        Rect fitted = local;
        const bool tiled = image.m_TextureScale != glm::vec2(1.0f);
        if (image.m_PreserveAspect && !tiled && local.height > 0.0f)
        {
            // Fits the sprite inside the rectangle and centres it. A square sprite in a 200 by 100
            // rectangle becomes 100 wide and starts 50 further right; in a 100 by 200 one it
            // becomes 100 high and starts 50 further up.
            const float aspect = local.width / local.height;
            if (aspect > info->m_Aspect)
            {
                fitted.width = local.height * info->m_Aspect;
                fitted.x += (local.width - fitted.width) * 0.5f;
            }
            else
            {
                fitted.height = local.width / info->m_Aspect;
                fitted.y += (local.height - fitted.height) * 0.5f;
            }
        }
        auto& command = Add(UIDrawList::Command::Kind::Sprite, transform, fitted);
        command.m_Value = image.m_Sprite;
        command.m_Tint = info->m_Tintable;
        // A sprite that is not tintable keeps its own colours and takes only the opacity from the
        // image.
        command.m_Color =
            info->m_Tintable ? color : Faded(Color{1.0f, 1.0f, 1.0f, image.DrawColor().a}, alpha);
        command.m_TextureScale = image.m_TextureScale;
        command.m_TextureOffset = image.m_TextureOffset;
        command.m_Filled = image.m_Filled;
        command.m_FillMethod = static_cast<int>(image.m_FillMethod);
        command.m_FillAmount = Mathf::Clamp01(image.m_FillAmount);
    }

    void AddText(const Text& text, const glm::mat3& transform, const Rect& local, float alpha)
    {
        const TextLayout& layout = text.Layout();
        const FontMaterial& material = FontLibrary::Instance().GetMaterial(text.m_FontMaterial);
        Color face = material.m_OverrideFaceColor ? material.m_FaceColor : text.m_Color;
        face.r *= text.m_TintColor.r;
        face.g *= text.m_TintColor.g;
        face.b *= text.m_TintColor.b;
        // From here on face.a holds the opacity of the text, its tint and the groups above. The
        // outline, underlay, emoji and sprites below all take their fading from it.
        face.a *= text.m_TintColor.a * alpha;
        // The layout measures downwards from the top while the rectangle's y runs upwards, so
        // lines are placed by subtracting from the top edge.
        const float top = local.y + local.height;
        const float spriteSize = layout.m_FontSize * TextLayout::SPRITE_SCALE;
        for (const auto& line : layout.m_Lines)
        {
            // In a box 100 high at y 0, a line with m_Top 30 and line height 50 runs from 70 down
            // to 20. Its middle is at 45, and a sprite at font size 40 is 44 tall, from 23 to 67.
            const float lineTop = top - line.m_Top;
            const float lineMiddle = lineTop - layout.m_LineHeight * 0.5f;
            for (const auto& run : line.m_Runs)
            {
                if (run.m_Kind == TextLayout::Run::Kind::Text)
                {
                    const Rect box{local.x + run.m_X, lineTop - layout.m_LineHeight, run.m_Width,
                                   layout.m_LineHeight};
                    auto& command = Add(UIDrawList::Command::Kind::Text, transform, box);
                    command.m_Value = run.m_Value;
                    command.m_Color = face;
                    command.m_SecondColor = Faded(material.m_OutlineColor, face.a);
                    command.m_FontFile = material.m_FontFile;
                    command.m_FontSize = layout.m_FontSize;
                    command.m_TextOutline = material.m_OutlineWidth;
                    command.m_UnderlayColor = Faded(material.m_UnderlayColor, face.a);
                    // The material gives the offset as a fraction of the font size, so the
                    // underlay keeps its proportion when auto size changes the text.
                    command.m_UnderlayOffset = material.m_UnderlayOffset * layout.m_FontSize;
                    continue;
                }
                const Rect box{local.x + run.m_X, lineMiddle - spriteSize * 0.5f, run.m_Width, spriteSize};
                if (run.m_Kind == TextLayout::Run::Kind::Emoji)
                {
                    auto& command = Add(UIDrawList::Command::Kind::Emoji, transform, box);
                    command.m_Value = run.m_Value;
                    command.m_Color = Color{1.0f, 1.0f, 1.0f, face.a};
                    command.m_FontSize = layout.m_FontSize;
                    continue;
                }
                const auto info = SpriteLibrary::Instance().Find(run.m_Value);
                if (!info)
                {
                    continue;
                }
                auto& command = Add(UIDrawList::Command::Kind::Sprite, transform, box);
                command.m_Value = run.m_Value;
                command.m_Tint = info->m_Tintable;
                command.m_Color = info->m_Tintable ? face : Color{1.0f, 1.0f, 1.0f, face.a};
            }
        }
    }

    std::vector<UIDrawList::Command>& m_Commands;
    bool m_Clipped = false;
    Rect m_Clip;
};
} // namespace

void UIDrawList::Build(const Scene& scene)
{
    m_Batches.clear();
    for (const Canvas* canvas : Canvas::OrderedCanvases(scene))
    {
        CanvasBatch& batch = m_Batches.emplace_back();
        batch.m_Canvas = canvas;
        batch.m_CanvasToClip = canvas->CanvasToClipMatrix();
        // Screen space canvases rasterize text and sprites at their scale factor; the others use
        // one pixel per unit.
        batch.m_PixelsPerUnit =
            canvas->m_RenderMode == CanvasRenderMode::ScreenSpace ? canvas->ScaleFactor() : 1.0f;
        Builder builder(batch.m_Commands);
        // The canvas object itself is the root of the walk, at full opacity and without a clip.
        builder.Walk(canvas->GetGameObject(), glm::mat3(1.0f), 1.0f, false, Rect{});
    }
}

std::size_t UIDrawList::CommandCount() const
{
    std::size_t count = 0;
    for (const auto& batch : m_Batches)
    {
        count += batch.m_Commands.size();
    }
    return count;
}

} // namespace Engine::UI
