#include "app_store.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>

namespace qc {

namespace {
std::shared_ptr<prefs::PreferencesStore> &sharedStore()
{
    static std::shared_ptr<prefs::PreferencesStore> store;
    return store;
}
} // namespace

prefs::PreferencesStore::Options qtStoreOptions()
{
    prefs::PreferencesStore::Options options;
    options.post = [](prefs::PreferencesStore::Task task) {
        // QCoreApplication::instance() is gone only while the process ends.
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, std::move(task), Qt::QueuedConnection);
    };
    options.log = [](const std::string &line) { qDebug().noquote() << QString::fromStdString(line); };
    return options;
}

std::shared_ptr<prefs::PreferencesStore> appPreferencesStore()
{
    auto &store = sharedStore();
    if (!store)
        store = prefs::PreferencesStore::create(qtStoreOptions());
    return store;
}

void setAppPreferencesStore(std::shared_ptr<prefs::PreferencesStore> store)
{
    sharedStore() = std::move(store);
}

void flushAppPreferencesStore()
{
    if (auto &store = sharedStore())
        store->flush();
}

} // namespace qc
