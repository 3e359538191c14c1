/*
 * Finds a graphic's rectangle by asking its own game object afresh.
 */
#include "engine/UI/Graphic.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/RectTransform.h"

namespace Engine::UI
{

RectTransform* Graphic::GetRectTransform() const
{
    return GetGameObject().GetComponent<RectTransform>();
}

} // namespace Engine::UI
