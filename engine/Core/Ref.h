#pragma once

#include <memory>

namespace Engine
{

// Weak handle to a component or game object: reads as null once its target is destroyed.
template <typename T> class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target, std::weak_ptr<void> alive) : m_Target(target), m_Alive(std::move(alive)) {}
    template <typename U> Ref(const Ref<U>& other) : m_Target(other.m_Target), m_Alive(other.m_Alive) {}

    T* Get() const { return m_Alive.expired() ? nullptr : m_Target; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    template <typename U> friend class Ref;
    T* m_Target = nullptr;
    std::weak_ptr<void> m_Alive;
};

} // namespace Engine
