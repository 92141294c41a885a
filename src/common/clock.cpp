/*
 * Gives out either the system time, cut to microseconds, or a pinned instant, as an atomic flag
 * decides.
 */
#include "clock.h"

#include <atomic>

namespace qc::clock {

namespace {
std::atomic<bool> g_fixed{false};
std::atomic<std::int64_t> g_fixedMicros{0};
} // namespace

Instant now()
{
    if (g_fixed.load(std::memory_order_acquire))
        return Instant(Micros(g_fixedMicros.load(std::memory_order_acquire)));
    return std::chrono::time_point_cast<Micros>(std::chrono::system_clock::now());
}

void setFixed(Instant instant)
{
    // The value is stored before the flag, so a thread that sees the flag set by this call also
    // sees its instant.
    g_fixedMicros.store(instant.time_since_epoch().count(), std::memory_order_release);
    g_fixed.store(true, std::memory_order_release);
}

void advance(Micros by)
{
    // A running clock is first pinned at the present, so advancing it by an hour leaves it
    // standing one hour ahead.
    if (!g_fixed.load(std::memory_order_acquire))
        setFixed(now());
    g_fixedMicros.fetch_add(by.count(), std::memory_order_acq_rel);
}

void useSystem()
{
    g_fixed.store(false, std::memory_order_release);
}

bool isFixed()
{
    return g_fixed.load(std::memory_order_acquire);
}

} // namespace qc::clock
