#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Scene.h"
#include "engine/UI/RectTransform.h"

#include <functional>
#include <vector>

namespace Brelto::Tidewake::Interfaces
{

class Element;

// The rows a panel creates for the elements of one voyage under its parent node, each dressed by the
// panel's layout, and destroyed when the voyage screen is left.
template <typename T> class ElementRows
{
public:
    // Dresses a new row (picture, name, gauge) and wires the element's widgets; set by the layout.
    std::function<void(Engine::GameObject& row, T& element, int index)> m_RowBuilder;
    Engine::Ref<Engine::GameObject> m_Parent;

    T& Add()
    {
        Engine::GameObject* parent = m_Parent.Get();
        Engine::GameObject& row = m_Scene->CreateGameObject("ElementRow", parent);
        row.AddComponent<Engine::UI::RectTransform>();
        T& element = row.AddComponent<T>();
        if (m_RowBuilder)
        {
            m_RowBuilder(row, element, static_cast<int>(m_Elements.size()));
        }
        m_Elements.push_back(element.template SelfRef<T>());
        return element;
    }
    void Clear()
    {
        for (auto& ref : m_Elements)
        {
            if (T* element = ref.Get())
            {
                m_Scene->Destroy(element->GetGameObject());
            }
        }
        m_Elements.clear();
    }
    void SetScene(Engine::Scene& scene) { m_Scene = &scene; }
    template <typename F> void ForEach(F&& action) const
    {
        for (const auto& ref : m_Elements)
        {
            if (T* element = ref.Get())
            {
                action(*element);
            }
        }
    }
    std::size_t Count() const { return m_Elements.size(); }
    T* At(std::size_t index) const { return index < m_Elements.size() ? m_Elements[index].Get() : nullptr; }

private:
    Engine::Scene* m_Scene = nullptr;
    std::vector<Engine::Ref<T>> m_Elements;
};

} // namespace Brelto::Tidewake::Interfaces
