#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

#include <memory>
#include <string>

namespace Engine::UI
{
class Image;
class Text;
} // namespace Engine::UI

namespace Brelto::Tidewake::Interfaces
{

class GeneralShopButton;
class GeneralShopSubElementScriptableObject;

// One item slot of the general shop: the item's picture and title; a tap asks for its popup.
class GeneralShopElement : public Engine::Component
{
public:
    static inline Engine::Event<const GeneralShopSubElementScriptableObject*> OnButtonClicked;

    Engine::Ref<GeneralShopButton> m_GeneralShopButton;
    Engine::Ref<Engine::UI::Image> m_Image;
    Engine::Ref<Engine::UI::Text> m_TitleText;

    // Shows the item, enables the slot's button and listens to it.
    virtual void Initializtion(std::shared_ptr<const GeneralShopSubElementScriptableObject> item);
    // Draws the item from the saved game.
    virtual void ManageVisual();
    virtual void Stop();

    const GeneralShopSubElementScriptableObject* Item() const { return m_GeneralShopElementData.get(); }

    // The sprite an image draws for an item's picture: content writes emoji as text ("⛵"), which images
    // name by their code points ("emoji-26f5"); every other picture name is kept.
    static std::string SpriteName(const std::string& visual);

protected:
    std::shared_ptr<const GeneralShopSubElementScriptableObject> m_GeneralShopElementData;

private:
    Engine::Subscription m_ButtonSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
