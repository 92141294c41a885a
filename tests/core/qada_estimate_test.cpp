/*
 * Pins down the arithmetic of QadaEstimate (the sum over the prayers, and that sum divided by the
 * daily pace) and the exact text of its JSON form.
 */
#include <gtest/gtest.h>

#include "local_time.h"
#include "qada_estimate.h"

using namespace qc;

namespace {

QadaEstimate estimateOf(std::int64_t each, std::int64_t pace)
{
    QadaEstimate e;
    e.prayerCounts = uniformPrayerCounts(each);
    e.dailyPace = pace;
    return e;
}

TEST(QadaEstimate, TotalsAndDaysRoundUp)
{
    struct Case {
        PrayerCountMap counts;
        std::int64_t pace;
        std::int64_t total;
        std::int64_t days;
    };
    // Ten of each prayer make 50; at 3 a day, 16 days cover 48, so a 17th is needed. A pace of
    // zero or less gives 0 days instead of a division. Five times the largest int64 does not fit,
    // so the total is expected to stop at that largest value.
    const Case cases[] = {
        {uniformPrayerCounts(0), 5, 0, 0},
        {uniformPrayerCounts(365), 5, 1825, 365},
        {uniformPrayerCounts(10), 3, 50, 17},
        {uniformPrayerCounts(10), 0, 50, 0},
        {uniformPrayerCounts(10), -1, 50, 0},
        {PrayerCountMap{}, 5, 0, 0},
        {uniformPrayerCounts(std::numeric_limits<std::int64_t>::max()), 1, std::numeric_limits<std::int64_t>::max(),
         std::numeric_limits<std::int64_t>::max()},
    };
    for (const auto &c : cases) {
        QadaEstimate e;
        e.prayerCounts = c.counts;
        e.dailyPace = c.pace;
        EXPECT_EQ(e.totalPrayers(), c.total);
        EXPECT_EQ(e.estimatedDaysToComplete(), c.days);
    }
}

TEST(QadaEstimate, MapFormHasItsFiveKeysInOrder)
{
    QadaEstimate e = estimateOf(365, 5);
    e.estimatedCompletionDate = fromLocal({2026, 12, 15, 10, 0, 0, 250125});
    e.calculationMethod = "quick_start";
    // Set before calculatedAt on purpose: the expected text has the metadata in this order, which
    // is not alphabetical.
    e.metadata["originalDaysOfInconsistency"] = 365;
    e.metadata["calculatedAt"] = "2025-12-15T10:00:00.000";
    // Compared as text, since comparing parsed objects could miss a changed key order.
    EXPECT_EQ(e.toJson().dump(),
              R"({"prayerCounts":{"Fajr":365,"Dhuhr":365,"Asr":365,"Maghrib":365,"Isha":365},)"
              R"("estimatedCompletionDate":"2026-12-15T10:00:00.250125","dailyPace":5,)"
              R"("calculationMethod":"quick_start","metadata":{"originalDaysOfInconsistency":365,)"
              R"("calculatedAt":"2025-12-15T10:00:00.000"}})");
}

} // namespace
