#pragma once

#include <cstdint>
#include <vector>

namespace qc {

// Days of the proleptic Gregorian calendar as day numbers (days from
// 1970-01-01), both ends included.
struct DaySpan {
    std::int64_t first = 0;
    std::int64_t last = -1;

    std::int64_t length() const { return last >= first ? last - first + 1 : 0; }
    // The days of both spans, if any.
    DaySpan within(const DaySpan &other) const;
};

// The Ramadans that begin in the Gregorian calendar year `year`, by the
// arithmetic (tabular) Islamic calendar with the civil epoch (1 Muharram 1 AH
// = 16 July 622, Julian), in which Ramadan always has 30 days. One in most
// years, two in about one year of 33 (1997: January and December); none
// outside the years 1 to 9999. Against the calendars that follow the sighting of the
// moon its days fall up to two days early or late.
std::vector<DaySpan> ramadansBeginningIn(std::int64_t year);

} // namespace qc
