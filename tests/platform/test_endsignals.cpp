#include <QSignalSpy>

#include <gtest/gtest.h>

#include <csignal>

#include "platform/linux/endsignals.h"
#include "waitfor.h"

// Each request to end comes to the event loop instead of ending the
// process; a flood of them never blocks the handler.
TEST(EndSignals, ComeAsRequestsOnTheEventLoop) {
    ::signal(SIGHUP, SIG_IGN);
    {
        EndSignals ends;
        QSignalSpy spy(&ends, &EndSignals::received);
        int expected = 0;
        for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
            ::raise(sig);
            ++expected;
            ASSERT_TRUE(waitFor([&] { return spy.count() == expected; }, 5000, "a request"));
        }
        for (int i = 0; i < 100000; ++i) ::raise(SIGTERM);
        ASSERT_TRUE(waitFor([&] { return spy.count() > expected; }, 5000, "the flood's request"));
    }
    // The handler the process had before is back.
    struct sigaction now {};
    ::sigaction(SIGHUP, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
    ::signal(SIGHUP, SIG_DFL);
}
