#pragma once

#include <chrono>
#include <cstdint>

namespace qc {

// An instant with microsecond resolution.
using Instant = std::chrono::sys_time<std::chrono::microseconds>;
using Micros = std::chrono::microseconds;

inline constexpr Micros kDay = std::chrono::hours(24);

// The one source of "now" for the whole application. Tests pin it with
// setFixed() and move it with advance(); everything else calls now().
namespace clock {
Instant now();
void setFixed(Instant instant);
void advance(Micros by);
void useSystem();
bool isFixed();
} // namespace clock

} // namespace qc
