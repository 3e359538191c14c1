#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine
{

// Awaitables of a routine: `co_await WaitSeconds{0.5f};`, `co_await NextFrame{};`,
// `co_await WaitFrames{3};`, `co_await WaitUntil{[&] { return done; }};`, or `co_await OtherRoutine();`.
struct NextFrame
{
};
struct WaitFrames
{
    int m_Frames = 1;
};
struct WaitSeconds
{
    float m_Seconds = 0.0f;
};
struct WaitUntil
{
    std::function<bool()> m_Condition;
};

// A routine is a coroutine that a component runs over several frames. It starts when a component passes it
// to StartRoutine, runs synchronously until its first wait, and is resumed by the scene once per frame
// when its wait is over. Destroying the Routine object destroys the coroutine frame.
class Routine
{
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind
    {
        None,
        Frames,
        Seconds,
        Condition,
        Child
    };

    struct promise_type
    {
        WaitKind m_WaitKind = WaitKind::None;
        int m_FramesLeft = 0;
        float m_SecondsLeft = 0.0f;
        std::function<bool()> m_Condition;
        std::unique_ptr<Routine> m_Child;
        std::exception_ptr m_Exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { m_Exception = std::current_exception(); }

        std::suspend_always await_transform(NextFrame)
        {
            m_WaitKind = WaitKind::Frames;
            m_FramesLeft = 1;
            return {};
        }
        std::suspend_always await_transform(WaitFrames wait)
        {
            m_WaitKind = WaitKind::Frames;
            m_FramesLeft = wait.m_Frames < 1 ? 1 : wait.m_Frames;
            return {};
        }
        std::suspend_always await_transform(WaitSeconds wait)
        {
            m_WaitKind = WaitKind::Seconds;
            m_SecondsLeft = wait.m_Seconds;
            return {};
        }
        std::suspend_always await_transform(WaitUntil wait)
        {
            m_WaitKind = WaitKind::Condition;
            m_Condition = std::move(wait.m_Condition);
            return {};
        }
        std::suspend_always await_transform(Routine&& child);
    };

    Routine() = default;
    explicit Routine(Handle handle) : m_Handle(handle) {}
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other)
        {
            Destroy();
            m_Handle = std::exchange(other.m_Handle, {});
        }
        return *this;
    }
    ~Routine() { Destroy(); }

    bool IsValid() const { return static_cast<bool>(m_Handle); }
    bool IsDone() const { return !m_Handle || m_Handle.done(); }

    // Advances the routine by one frame of `deltaTime` seconds. Returns true while it is still running.
    bool Step(float deltaTime);
    // Runs the routine until its first wait (or to its end).
    bool Begin();

private:
    bool ResumeNow();
    void Destroy()
    {
        if (m_Handle)
        {
            m_Handle.destroy();
            m_Handle = {};
        }
    }

    Handle m_Handle;
};

inline std::suspend_always Routine::promise_type::await_transform(Routine&& child)
{
    m_Child = std::make_unique<Routine>(std::move(child));
    m_WaitKind = WaitKind::Child;
    m_Child->Begin();
    return {};
}

// Identifies a running routine so that its owner can stop it.
struct RoutineHandle
{
    std::uint64_t m_Id = 0;
    bool IsSet() const { return m_Id != 0; }
    void Clear() { m_Id = 0; }
};

} // namespace Engine
