#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ordered_map.h"

namespace qc {

// The five daily prayers, in the order every per-prayer map and screen uses.
inline constexpr std::array<std::string_view, 5> kPrayerNames{"Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"};

using PrayerCountMap = OrderedMap<std::string, std::int64_t>;

// All five names mapped to value, in the fixed order.
PrayerCountMap uniformPrayerCounts(std::int64_t value);

// The fixed colour of a prayer as 0xRRGGBB; grey for any other name.
std::uint32_t prayerColor(std::string_view name);

// Sum of all counts, saturating at the 64-bit limits.
std::int64_t totalOf(const PrayerCountMap &counts);

} // namespace qc
