#pragma once

#include <string>

#include "analytics_history.h"

namespace qc {

// The history as one UTF-8 text to open in a spreadsheet: the header
// "date,prayers" and a line per recorded day, earliest first ("2024-03-05,4");
// then a blank line, the header "month,prayer,count" and a line per month and
// prayer, earliest month first and the prayers in their fixed order
// ("2024-03,Fajr,12"). Every line ends with a line feed. Keys that name no
// date or month (kept from a file written by hand) are left out.
std::string historyCsv(const AnalyticsHistory &history);

} // namespace qc
