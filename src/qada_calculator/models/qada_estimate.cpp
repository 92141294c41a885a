/*
 * Derives the total and the days to finish from an estimate's fields, and writes the estimate as
 * JSON. Neither figure is stored or part of the JSON; each call sums the counts afresh.
 */
#include "qada_estimate.h"

#include "local_time.h"
#include "numbers.h"

namespace qc {

std::int64_t QadaEstimate::totalPrayers() const
{
    return totalOf(prayerCounts);
}

std::int64_t QadaEstimate::estimatedDaysToComplete() const
{
    if (dailyPace <= 0)
        return 0;
    // The division is done in doubles so that the fraction survives to be rounded up: 11 prayers
    // at 5 a day are 2.2, hence 3 days.
    return ceilToInt(static_cast<double>(totalPrayers()) / static_cast<double>(dailyPace));
}

nlohmann::ordered_json QadaEstimate::toJson() const
{
    nlohmann::ordered_json counts = nlohmann::ordered_json::object();
    for (const auto &[name, count] : prayerCounts)
        counts[name] = count;
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["prayerCounts"] = std::move(counts);
    json["estimatedCompletionDate"] = dateTimeText(estimatedCompletionDate);
    json["dailyPace"] = dailyPace;
    json["calculationMethod"] = calculationMethod;
    json["metadata"] = metadata;
    return json;
}

} // namespace qc
