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

// A program under a browser test: VEL_RELOGIO_TESTE=HH:MM in its environment
// moves its clock to that time of the day it starts, and lets it run from there,
// so that what depends on the time of day (the shift a list opens with) does not
// depend on when the test runs. The days by which `now` is moved for `hhmm`; 0
// for an empty or impossible time.
double TimeOfDayShift(TDateTime now, const char* hhmm);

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
