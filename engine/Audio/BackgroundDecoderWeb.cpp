#include "engine/Audio/BackgroundDecoder.h"

namespace Engine
{

struct BackgroundDecoder::State
{
    bool m_Stopping = false;
};

BackgroundDecoder::BackgroundDecoder() : m_State(std::make_unique<State>()) {}

BackgroundDecoder::~BackgroundDecoder() = default;

BackgroundDecoder& BackgroundDecoder::Instance()
{
    static BackgroundDecoder decoder;
    return decoder;
}

// The page has one thread: the clip is decoded now, while the game loads.
void BackgroundDecoder::Push(std::function<void()> job)
{
    if (!m_State->m_Stopping)
    {
        job();
    }
}

void BackgroundDecoder::Stop()
{
    m_State->m_Stopping = true;
}

bool BackgroundDecoder::Stopping() const
{
    return m_State->m_Stopping;
}

} // namespace Engine
