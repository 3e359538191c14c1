#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine
{

namespace Detail
{
class EventCore
{
public:
    virtual ~EventCore() = default;
    virtual void Remove(std::uint64_t id) = 0;
};
} // namespace Detail

// Handle of one handler on an Event. Dropping it (or calling Reset) removes the handler, so an object
// that keeps its subscriptions as members can never be called after it is gone.
class Subscription
{
public:
    Subscription() = default;
    Subscription(std::weak_ptr<Detail::EventCore> core, std::uint64_t id) : m_Core(std::move(core)), m_Id(id)
    {
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept
        : m_Core(std::move(other.m_Core)), m_Id(std::exchange(other.m_Id, 0))
    {
    }
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other)
        {
            Reset();
            m_Core = std::move(other.m_Core);
            m_Id = std::exchange(other.m_Id, 0);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset()
    {
        if (auto core = m_Core.lock(); core && m_Id != 0)
        {
            core->Remove(m_Id);
        }
        m_Core.reset();
        m_Id = 0;
    }

    bool IsActive() const { return m_Id != 0 && !m_Core.expired(); }

private:
    std::weak_ptr<Detail::EventCore> m_Core;
    std::uint64_t m_Id = 0;
};

// Multicast event. Handlers run in subscription order on a snapshot of the handler list taken when the
// event fires: a handler added while firing waits for the next firing, and a handler removed while firing
// is skipped if it has not run yet (it may belong to an object that no longer exists).
template <typename... Args> class Event
{
public:
    using Handler = std::function<void(Args...)>;

    Event() : m_Core(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler, const void* owner = nullptr)
    {
        auto entry = std::make_shared<Entry>();
        entry->m_Id = ++m_Core->m_NextId;
        entry->m_Owner = owner;
        entry->m_Handler = std::move(handler);
        m_Core->m_Entries.push_back(entry);
        return Subscription(m_Core, entry->m_Id);
    }

    void UnsubscribeOwner(const void* owner)
    {
        auto& entries = m_Core->m_Entries;
        for (auto& entry : entries)
        {
            if (entry->m_Owner == owner)
            {
                entry->m_Removed = true;
            }
        }
        std::erase_if(entries, [owner](const auto& entry) { return entry->m_Owner == owner; });
    }

    void Clear()
    {
        for (auto& entry : m_Core->m_Entries)
        {
            entry->m_Removed = true;
        }
        m_Core->m_Entries.clear();
    }

    void Invoke(Args... args) const
    {
        const auto snapshot = m_Core->m_Entries;
        for (const auto& entry : snapshot)
        {
            if (!entry->m_Removed)
            {
                entry->m_Handler(args...);
            }
        }
    }

    bool HasSubscribers() const { return !m_Core->m_Entries.empty(); }
    std::size_t SubscriberCount() const { return m_Core->m_Entries.size(); }
    std::size_t SubscriberCount(const void* owner) const
    {
        return static_cast<std::size_t>(std::count_if(m_Core->m_Entries.begin(), m_Core->m_Entries.end(),
                                                      [owner](const auto& entry)
                                                      { return entry->m_Owner == owner; }));
    }

private:
    struct Entry
    {
        std::uint64_t m_Id = 0;
        const void* m_Owner = nullptr;
        bool m_Removed = false;
        Handler m_Handler;
    };

    struct Core final : Detail::EventCore
    {
        void Remove(std::uint64_t id) override
        {
            for (auto& entry : m_Entries)
            {
                if (entry->m_Id == id)
                {
                    entry->m_Removed = true;
                }
            }
            std::erase_if(m_Entries, [id](const auto& entry) { return entry->m_Id == id; });
        }

        std::uint64_t m_NextId = 0;
        std::vector<std::shared_ptr<Entry>> m_Entries;
    };

    std::shared_ptr<Core> m_Core;
};

} // namespace Engine
