#pragma once

#include <memory>
#include <string>

#include "analytics_store.h"
#include "backup_restore.h"
#include "counter_state.h"
#include "forwarding_file_ops.h"
#include "test_support.h"

namespace qc::test {

// Both models on one store, as in the application, after loading; the file
// layer counts the replacements and each model its notifications.
struct ModelsOnOneStore {
    explicit ModelsOnOneStore(const std::filesystem::path &folder)
        : files(std::make_shared<CountingFileOps>())
        , h(folder, files, [](prefs::PreferencesStore::Options &options) {
            // As the application reads its file: counts it cannot use make it unreadable.
            options.checkValues = countValuesRefusal;
        })
        , counters(h.store, [this] { ++counterNotifications; })
        , analytics(h.store, [this] { ++analyticsNotifications; })
    {
        analytics.loadStats();
        h.settle();
    }

    std::shared_ptr<CountingFileOps> files;
    StoreHarness h;
    int counterNotifications = 0;
    int analyticsNotifications = 0;
    CounterState counters;
    AnalyticsStore analytics;
};

} // namespace qc::test
