/*
 * Runs jobs one at a time on a single worker thread, in the order pushed. The mutex guards the
 * queue; Push wakes the worker, and Stop drops what is queued, then joins the thread.
 */
#include "engine/Audio/BackgroundDecoder.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Engine
{

struct BackgroundDecoder::State
{
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<std::function<void()>> m_Jobs;
    std::atomic<bool> m_Stopping = false;
    std::thread m_Worker;

    void Run()
    {
        for (;;)
        {
            std::function<void()> job;
            {
                std::unique_lock lock(m_Mutex);
                m_Wake.wait(lock, [this] { return m_Stopping || !m_Jobs.empty(); });
                if (m_Jobs.empty())
                {
                    return;
                }
                job = std::move(m_Jobs.front());
                m_Jobs.pop_front();
            }
            // Run without the lock, so Push and Stop can take it meanwhile.
            job();
        }
    }
};

BackgroundDecoder::BackgroundDecoder() : m_State(std::make_unique<State>())
{
    m_State->m_Worker = std::thread([state = m_State.get()] { state->Run(); });
}

BackgroundDecoder::~BackgroundDecoder()
{
    Stop();
}

BackgroundDecoder& BackgroundDecoder::Instance()
{
    static BackgroundDecoder decoder;
    return decoder;
}

void BackgroundDecoder::Push(std::function<void()> job)
{
    {
        const std::lock_guard lock(m_State->m_Mutex);
        m_State->m_Jobs.push_back(std::move(job));
    }
    m_State->m_Wake.notify_one();
}

void BackgroundDecoder::Stop()
{
    {
        const std::lock_guard lock(m_State->m_Mutex);
        // Set under the mutex so that the worker cannot test the flag, miss the change and then
        // sleep through the wake-up.
        m_State->m_Stopping = true;
        m_State->m_Jobs.clear();
    }
    m_State->m_Wake.notify_all();
    // The destructor calls Stop again after an explicit one; by then nothing is left to join.
    if (m_State->m_Worker.joinable())
    {
        m_State->m_Worker.join();
    }
}

bool BackgroundDecoder::Stopping() const
{
    return m_State->m_Stopping.load(std::memory_order_relaxed);
}

} // namespace Engine
