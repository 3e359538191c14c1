#pragma once

#include <functional>
#include <memory>

namespace Engine
{

// Decodes sound clips in the order they were asked for, away from the frames. On the desktop one thread
// does it; jobs not started when the game quits are dropped, so a short run never waits for sounds it did
// not play. In the browser there is no thread to run it on: each job runs when it is pushed.
class BackgroundDecoder
{
public:
    static BackgroundDecoder& Instance();

    BackgroundDecoder(const BackgroundDecoder&) = delete;
    BackgroundDecoder& operator=(const BackgroundDecoder&) = delete;
    ~BackgroundDecoder();

    void Push(std::function<void()> job);
    // Drops the jobs not started, ends the one running at its next block and waits for it.
    void Stop();
    // True once Stop was called: a running job ends at its next block.
    bool Stopping() const;

private:
    BackgroundDecoder();

    struct State;
    std::unique_ptr<State> m_State;
};

} // namespace Engine
