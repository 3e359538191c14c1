// The test program's entry: every test starts on the same calendar instant and with nothing left over from
// the test before it, whatever the machine's date and whatever order the tests run in.
#include "Support/GameProcess.h"
#include "Support/TestClock.h"

#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

class FreshStateForEachTest : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override { TestSupport::ResetProcessState(); }
    void OnTestEnd(const ::testing::TestInfo&) override { TestSupport::ResetProcessState(); }
};

} // namespace

int main(int argc, char** argv)
{
    // Every game the tests start as a separate program sees the same date too.
    setenv("TIDEWAKE_DATE", TestSupport::TEST_DATE, 1);
    ::testing::InitGoogleMock(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStateForEachTest);
    return RUN_ALL_TESTS();
}
