#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{

// What shows the store's in-app review prompt. Each step reports its outcome later through its callback
// (an empty error text on success).
class StoreReviewBackend
{
public:
    using Completion = std::function<void(const std::string& error)>;
    virtual ~StoreReviewBackend() = default;
    virtual void RequestReviewFlow(Completion done) = 0;
    virtual void LaunchReviewFlow(Completion done) = 0;
};

// This build has no store: a request is recorded (with its time) and nothing is shown. The tests read the
// recorded requests and can make the next request fail.
class RecordedStoreReviewBackend final : public StoreReviewBackend
{
public:
    using Recorder = std::function<void(const std::string& time)>;
    // `recorder` keeps each request somewhere lasting (the local tables); without one they stay in memory.
    explicit RecordedStoreReviewBackend(Recorder recorder = {}) : m_Recorder(std::move(recorder)) {}
    void RequestReviewFlow(Completion done) override;
    void LaunchReviewFlow(Completion done) override;

    const std::vector<std::string>& Requests() const { return m_Requests; }
    int LaunchCount() const { return m_LaunchCount; }
    void FailNextRequest(std::string error) { m_NextError = std::move(error); }

private:
    Recorder m_Recorder;
    std::vector<std::string> m_Requests;
    int m_LaunchCount = 0;
    std::string m_NextError;
};

// The review service the game talks to.
class StoreReview
{
public:
    static void Install(std::unique_ptr<StoreReviewBackend> backend) { s_Backend = std::move(backend); }
    // Installs a recorder first when none is installed.
    static StoreReviewBackend& Backend();

private:
    static inline std::unique_ptr<StoreReviewBackend> s_Backend;
};

} // namespace Engine
