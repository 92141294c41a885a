#include "app_store.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QStandardPaths>

#include "backup_restore.h"
#include "support_folder.h"

namespace qc {

namespace {

// Holds the shared store. When the process ends through exit() (the display
// went away, and the toolkit gave up), the models still hold the store, so its
// own destructor never runs: finish the writes here.
struct SharedStore {
    ~SharedStore()
    {
        if (store)
            store->flush();
    }
    std::shared_ptr<prefs::PreferencesStore> store;
};

std::shared_ptr<prefs::PreferencesStore> &sharedStore()
{
    static SharedStore holder;
    return holder.store;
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
    options.checkValues = countValuesRefusal;
    // The per-user configuration folder (Linux: ~/.config/…; Windows: the
    // local, not roaming, application data), for the unsaved note when the
    // data folder refuses it.
    const std::string spare = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString();
    if (!spare.empty())
        options.spareNoteFolder = [spare] { return prefs::pathFromUtf8(spare); };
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

void awaitAppPreferencesStoreRead(std::chrono::milliseconds limit)
{
    auto &store = sharedStore();
    QCoreApplication *app = QCoreApplication::instance();
    if (store && app && store->waitForRead(limit))
        QCoreApplication::sendPostedEvents(app, QEvent::MetaCall);
}

void flushAppPreferencesStore()
{
    if (auto &store = sharedStore())
        store->flush();
}

void drainAppPreferencesStore()
{
    auto store = sharedStore();
    if (!store)
        return;
    QCoreApplication *app = QCoreApplication::instance();
    // The disk may have room again: one more try before the process ends.
    if (store->health().state == prefs::PreferencesStore::Health::State::WritesFailing)
        store->retry();
    // Completions may start more work (a store still opening answers its
    // waiters, who then write); run them here, as the event loop will not.
    for (int round = 0; round < 100; ++round) {
        store->flush();
        if (!app)
            return;
        QCoreApplication::sendPostedEvents(app, QEvent::MetaCall);
        if (!store->hasPendingWrites())
            break;
    }
    store->flush();
}

} // namespace qc
