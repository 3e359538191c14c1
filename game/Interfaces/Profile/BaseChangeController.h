#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine
{
class GameObject;
}

namespace Brelto::Tidewake::Interfaces
{

class BaseChangeElement;

// A list of choices (pictures, languages) built when the profile shows and destroyed when it hides, with
// a mark on the chosen one.
class BaseChangeController : public Engine::Component
{
public:
    Engine::Ref<Engine::GameObject> m_Content;
    // Makes one element under the content at position `index` (the element template of the layout).
    std::function<BaseChangeElement&(Engine::GameObject& content, int index)> m_CreateElement;
    // Told how many elements were made, so the layout can size what holds them.
    std::function<void(int count)> m_OnElementsAdded;

    void AddElements();
    void RemoveElements();
    void ChangeElementSelected(int id);

    const std::vector<Engine::Ref<BaseChangeElement>>& Elements() const { return m_ChangeElements; }

protected:
    virtual std::vector<std::string> ComputeElements() const = 0;
    // Position of the chosen element; none marked when it is outside the list.
    virtual int ComputeElementID() const = 0;

private:
    std::vector<Engine::Ref<BaseChangeElement>> m_ChangeElements;
};

} // namespace Brelto::Tidewake::Interfaces
