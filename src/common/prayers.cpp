/*
 * Builds per-prayer count maps, sums them and gives each prayer name its colour.
 */
#include "prayers.h"

#include "numbers.h"

namespace qc {

PrayerCountMap uniformPrayerCounts(std::int64_t value)
{
    PrayerCountMap counts;
    // Insertion order is the map's iteration order, so this loop fixes it.
    for (const auto name : kPrayerNames)
        counts.set(std::string(name), value);
    return counts;
}

std::uint32_t prayerColor(std::string_view name)
{
    if (name == "Fajr")
        return 0x2196F3; // blue
    if (name == "Dhuhr")
        return 0xFF9800; // orange
    if (name == "Asr")
        return 0x4CAF50; // green
    if (name == "Maghrib")
        return 0x9C27B0; // purple
    if (name == "Isha")
        return 0x3F51B5; // indigo
    return 0x9E9E9E;
}

std::int64_t totalOf(const PrayerCountMap &counts)
{
    std::int64_t total = 0;
    // Clamps at each step: after reaching a limit, a later count of opposite sign moves the total
    // away again.
    for (const auto &[name, count] : counts)
        total = saturatingAdd(total, count);
    return total;
}

} // namespace qc
