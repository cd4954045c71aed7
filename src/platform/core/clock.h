// The test clock: Now, Date and Time (datetime.h) read it when a test has set
// it, so that nothing a test checks depends on when it runs. Unset, they read
// the machine's local clock.
#pragma once

#include <chrono>

#include "platform/core/datetime.h"

namespace vel {

// For time-outs (idle sessions): a clock that only moves forwards. The test
// clock's advances move it too, so a time-out can pass without waiting.
std::chrono::steady_clock::time_point SteadyNow();

// Tests: the clock stands at `at` until set again, advanced or cleared.
void SetTestClock(TDateTime at);
void AdvanceTestClock(double days);  // also moves SteadyNow; works set or unset
void ClearTestClock();               // back to the machine's clock
bool TestClockSet();

// Sets the test clock for a scope and clears it at the end.
class TestClock {
 public:
  explicit TestClock(TDateTime at) { SetTestClock(at); }
  ~TestClock() { ClearTestClock(); }
  TestClock(const TestClock&) = delete;
  TestClock& operator=(const TestClock&) = delete;
  void Set(TDateTime at) { SetTestClock(at); }
  void Advance(double days) { AdvanceTestClock(days); }
};

}  // namespace vel
