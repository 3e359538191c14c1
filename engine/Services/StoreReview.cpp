/*
 * Records review requests in memory and through an optional recorder instead of showing a prompt,
 * and creates this recording backend on first use when none is installed.
 */
#include "engine/Services/StoreReview.h"

#include "engine/Calendar/DateTime.h"

#include <utility>

namespace Engine
{

void RecordedStoreReviewBackend::RequestReviewFlow(Completion done)
{
    // Taking the error out clears it, so an injected failure hits one request and the next
    // succeeds.
    const std::string error = std::exchange(m_NextError, {});
    if (error.empty())
    {
        const std::string time = DateTime::Now().ToGeneralString();
        m_Requests.push_back(time);
        if (m_Recorder)
        {
            m_Recorder(time);
        }
    }
    if (done)
    {
        done(error);
    }
}

void RecordedStoreReviewBackend::LaunchReviewFlow(Completion done)
{
    ++m_LaunchCount;
    if (done)
    {
        done({});
    }
}

StoreReviewBackend& StoreReview::Backend()
{
    if (!s_Backend)
    {
        s_Backend = std::make_unique<RecordedStoreReviewBackend>();
    }
    return *s_Backend;
}

} // namespace Engine
