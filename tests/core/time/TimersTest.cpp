/*
 * Drives timers and synchronised clocks with a clock that the tests move by hand, so that each
 * expected time can be worked out exactly. The repeating timer is also expired by hand, while the
 * pausable one lives on simulated frames. The trusted time is fed pairs of round trip and remote
 * time and asked for its estimate after each.
 */
#include "core/time/Timers.h"

#include <thread>

#include "core/time/TimeHelper.h"
#include "core/time/TrustedTime.h"
#include "engine/object/Clock.h"
#include "support/engine/EngineTest.h"

namespace Halvix {
namespace {

using Engine::TimeSpan;
using Scheduler = BaseTimer::Manipulator;

class TimersTest : public Engine::EngineTest {
protected:
    Engine::Clock& clock = Engine::Service<Engine::Clock>();
};

TEST_F(TimersTest, ARepeatingTimerExpiresOnceMoreThanItRepeatsAndDoesNotDrift) {
    const MonotonicTime start = MonotonicTime::Now();
    std::string notes;
    FiniteRepeatTimer timer(
        TimeSpan::FromSeconds(4), 2,
        [&](FiniteRepeatTimer& self) {
            notes += std::to_string((self.ExpiryTime() - start).Seconds()) + " ";
        },
        [&](FiniteRepeatTimer&) { notes += "complete"; });
    Scheduler::StartTimer(timer);
    clock.Advance(1);
    // Setting the wall clock must not disturb the timer, which stays at 1 of its 4 seconds.
    clock.SetUtc(0);
    EXPECT_FLOAT_EQ(timer.NormalizedTime(), 0.25f);

    for (const TimerState state : {TimerState::Restarting, TimerState::Restarting, TimerState::Finished}) {
        // The calls come at 5.3, 9.6 and 13.9 seconds, yet the noted expiries are 4, 8 and 12:
        // each is counted from the expiry before it, not from the late call.
        clock.Advance(4.3);
        EXPECT_EQ(Scheduler::HandleTimerExpiry(timer), state);
    }
    EXPECT_EQ(notes, "4 8 12 complete");
}

TEST_F(TimersTest, AGameClockTimerStandsStillWhileItIsPaused) {
    UpdateDependentTimer timer(TimeSpan::FromSeconds(10));
    RunFrames(12, 0.25);
    timer.PauseTimer(true);
    RunFrames(20, 0.25);
    // A second pause in a row changes nothing. The first 12 frames took 3 seconds and the 20
    // paused ones take none.
    timer.PauseTimer(true);
    EXPECT_EQ(timer.TimeRemaining(), TimeSpan::FromSeconds(7));
    timer.PauseTimer(false);
    RunFrames(4, 0.25);
    EXPECT_EQ(timer.TimeRemaining(), TimeSpan::FromSeconds(6));
    EXPECT_FLOAT_EQ(TimeHelper::CappedUnscaledDeltaTime(), 1.0f / 15);
}

TEST_F(TimersTest, TrustedTimeTakesOnlySamplesThatBeatTheAgedBest) {
    TrustedTime trusted;
    const auto sample = [&](double roundTrip, double remote) {
        const auto acquisition = trusted.StartAcquisition();
        clock.Advance(roundTrip);
        acquisition.Complete(remote);
        return trusted.TryGetRealTime();
    };
    EXPECT_EQ(sample(31, 1000), std::nullopt);
    // Half of the round trip is added to the remote time: 5000 + 1 / 2.
    EXPECT_EQ(sample(1, 5000), 5000.5);
    clock.Advance(3600);
    // Refused although 0.75 is shorter than 1, so the old estimate has just run on: 5000.5 + 3600
    // + 0.75.
    EXPECT_EQ(sample(0.75, 0), 8601.25);
    EXPECT_EQ(sample(0.25, 100), 100.125);
    EXPECT_EQ(trusted.SynchronisedMonotonicNow().ToUnix().TotalSeconds(), 100.125);
}

TEST_F(TimersTest, ASynchronisedClockKeepsItsOffset) {
    MonotonicTimeSynchronisation synchronisation;
    synchronisation.ResynchroniseMonotonicNow(MonotonicTime::FromUnix(UnixTime::FromSeconds(50)));
    clock.Advance(2);
    EXPECT_EQ(synchronisation.Now().ToUnix().TotalSeconds(), 52);
}

using TrustedTimeThreadsTest = TimersTest;

TEST_F(TrustedTimeThreadsTest, ASampleMayEndWhileTheMainThreadMakesServices) {
    struct LateService {};
    TrustedTime trusted;
    std::thread network([acquisition = trusted.StartAcquisition()] { acquisition.Complete(5000); });
    // The type is local to this test, so the main thread has to make its service here, possibly
    // while the sample is ending.
    Engine::Service<LateService>();
    network.join();
    EXPECT_EQ(trusted.TryGetRealTime(), 5000);
}

}  // namespace
}  // namespace Halvix
