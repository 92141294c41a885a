/*
 * Gives the screen tests a real preferences store on a temporary folder, with file access that can
 * be made to fail or wait. Each fresh store gets a numbered folder of its own, and a restart opens
 * whichever folder is current. Writes of the old store are flushed before it is replaced, and held
 * reads have to be released before any flush. The other helpers set the clock, look at the files
 * from outside the store, build estimates and switch a pseudo language on.
 */
#include "test_support.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>

#include "app_store.h"
#include "clock.h"
#include "data_file_status.h"
#include "estimation_rules.h"
#include "forwarding_file_ops.h"
#include "local_time.h"

// The real file system, with a switch that makes every write fail as a full disk does.
class QuickTestSupport::SwitchableFileOps final : public qc::test::ForwardingFileOps {
public:
    std::size_t write(std::string_view d, std::string &e) override
    {
        if (!full)
            return ForwardingFileOps::write(d, e);
        e = "No space left on device";
        return 0;
    }
    qc::prefs::FailureKind lastFailure() const override
    {
        // Looks at the switch at the time of asking, not of the failed write, so the switch has to
        // stay on until the failure has been asked for.
        return full ? qc::prefs::FailureKind::DiskFull : ForwardingFileOps::lastFailure();
    }
    ReadResult readFile(const std::filesystem::path &p) override
    {
        std::unique_lock lock(m_holdMutex);
        // Returns at once when nothing is held; the condition is checked again after every
        // wake-up, so a spurious one does not let the read through.
        m_released.wait(lock, [this] { return !m_held; });
        // The real read runs without the mutex, so hold() does not have to wait for it.
        lock.unlock();
        return ForwardingFileOps::readFile(p);
    }
    void hold(bool held)
    {
        {
            std::lock_guard lock(m_holdMutex);
            m_held = held;
        }
        m_released.notify_all();
    }

    // Atomic, so that a test can flip it while another thread is writing.
    std::atomic<bool> full{false};

private:
    std::mutex m_holdMutex;
    std::condition_variable m_released;
    bool m_held = false;
};

QuickTestSupport::QuickTestSupport(QObject *parent)
    : QObject(parent)
    , m_files(std::make_shared<SwitchableFileOps>())
    , m_folder(std::make_unique<QTemporaryDir>())
{
}

QuickTestSupport::~QuickTestSupport()
{
    // A read still held would block the flush below. The store is let go here in the body, before
    // the members, and with them the temporary folder, are destroyed.
    m_files->hold(false);
    qc::flushAppPreferencesStore();
    qc::setAppPreferencesStore(nullptr);
}

void QuickTestSupport::setNow(int year, int month, int day, int hour, int minute, int second)
{
    qc::clock::setFixed(qc::fromLocal(qc::LocalDateTime{year, month, day, hour, minute, second, 0}));
}

void QuickTestSupport::advanceSeconds(double seconds)
{
    // Fractions count down to the microsecond: 0.25 becomes 250000, and anything finer is cut off.
    qc::clock::advance(qc::Micros(static_cast<std::int64_t>(seconds * 1e6)));
}

QString QuickTestSupport::nowText() const
{
    return QString::fromStdString(qc::dateTimeText(qc::clock::now()));
}

void QuickTestSupport::freshStore(const QString &fileText)
{
    m_files->hold(false);
    // The old store is flushed while the disk switch is still as the last test left it; only then
    // is the switch reset.
    if (!m_storeFolder.isEmpty())
        flushStore();
    m_files->full = false;
    // Counts up first, so the folders are store-1, store-2 and so on. None is used twice, and
    // files of an earlier store cannot show up in a later one.
    m_storeFolder = m_folder->filePath(QStringLiteral("store-%1").arg(++m_generation));
    QDir().mkpath(m_storeFolder);
    // Without text no file is made at all, which is not the same as an empty file.
    if (!fileText.isEmpty()) {
        QFile file(m_storeFolder + QStringLiteral("/preferences.json"));
        file.open(QIODevice::WriteOnly);
        file.write(fileText.toUtf8());
    }
    restartStore();
}

void QuickTestSupport::freshStoreWithFolderInPlace()
{
    freshStore();
    // mkpath makes a folder with the data file's name. The store opened by freshStore() has
    // already looked, hence the restart.
    QDir().mkpath(m_storeFolder + QStringLiteral("/preferences.json"));
    restartStore();
}

void QuickTestSupport::freshStoreWithDanglingLink()
{
    freshStore();
    // The folder `nowhere` is never made either, so the link leads to nothing.
    QFile::link(m_storeFolder + QStringLiteral("/nowhere/data.json"), m_storeFolder + QStringLiteral("/preferences.json"));
    restartStore();
}

void QuickTestSupport::setDiskFull(bool full)
{
    m_files->full = full;
}

void QuickTestSupport::holdReads(bool held)
{
    m_files->hold(held);
}

void QuickTestSupport::holdDataElsewhere(QObject *dataFile)
{
    auto *status = qobject_cast<DataFileStatus *>(dataFile);
    Q_ASSERT(status);
    status->setGuard(DataFileStatus::Guard::HeldElsewhere, [] { return false; });
}

bool QuickTestSupport::storeOpen() const
{
    return qc::appPreferencesStore()->isOpen();
}

void QuickTestSupport::writeStoreFile(const QString &fileText)
{
    const QString path = m_storeFolder + QStringLiteral("/preferences.json");
    // Clears a folder standing in the file's place, which would keep the file from opening. For a
    // plain file this does nothing, and the truncating open replaces its text.
    QDir(path).removeRecursively();
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(fileText.toUtf8());
}

void QuickTestSupport::restartStore()
{
    if (!m_storeFolder.isEmpty())
        flushStore();
    auto options = qc::qtStoreOptions();
    // The callbacks below capture copies of this path, so a store keeps its own folder when
    // m_storeFolder moves on.
    const std::filesystem::path folder = m_storeFolder.toStdString();
    options.folder = [folder] { return qc::prefs::FolderLookup{qc::prefs::FolderLookup::Status::Found, folder}; };
    // Every store shares the same file operations, so the full-disk and hold switches carry over a
    // restart.
    options.files = m_files;
    // Beside the store's folder, not in it: for store-3 it is the sibling spare-note, which all
    // stores of this object share and storeFolderNames() does not list.
    options.spareNoteFolder = [spare = folder.parent_path() / "spare-note"] { return spare; };
    qc::setAppPreferencesStore(qc::prefs::PreferencesStore::create(std::move(options)));
}

void QuickTestSupport::flushStore()
{
    // Completions start further writes (a save writes the days, then the
    // counts); go round until nothing is left in flight.
    auto store = qc::appPreferencesStore();
    // The completions run in processEvents() and may queue new writes, so the check comes after
    // it. The limit of 200 rounds ends the loop even if writes never stop coming.
    for (int round = 0; round < 200; ++round) {
        store->flush();
        QCoreApplication::processEvents();
        if (!store->hasPendingWrites())
            break;
    }
    QCoreApplication::processEvents();
}

QString QuickTestSupport::storeFileText()
{
    // Flushed first, so the text includes writes still under way. A file that cannot be opened
    // reads as empty text.
    flushStore();
    QFile file(m_storeFolder + QStringLiteral("/preferences.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void QuickTestSupport::removeStoreFolder()
{
    QDir(m_storeFolder).removeRecursively();
}

QString QuickTestSupport::clipboardText() const
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text() : QString();
}

QStringList QuickTestSupport::storeFolderNames() const
{
    // QDir::System is what makes a broken symbolic link appear in the list.
    return QDir(m_storeFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
}

QString QuickTestSupport::storeFolderFileText(const QString &name) const
{
    // Nothing is flushed here, unlike in storeFileText(); a test that expects a recent write has
    // to flush first.
    QFile file(m_storeFolder + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QadaEstimateValue QuickTestSupport::makeEstimate(const QString &countsJson, int dailyPace, const QString &method,
                                                 const QString &metadataJson) const
{
    // With false as the last argument, malformed JSON gives a discarded value instead of an
    // exception. It is no object, so the estimate keeps its default counts or metadata.
    const auto counts = nlohmann::ordered_json::parse(countsJson.toStdString(), nullptr, false);
    const auto metadata = nlohmann::ordered_json::parse(metadataJson.toStdString(), nullptr, false);
    qc::QadaEstimate estimate;
    if (counts.is_object()) {
        for (const auto &[name, count] : counts.items())
            estimate.prayerCounts.set(name, count.get<std::int64_t>());
    }
    estimate.dailyPace = dailyPace;
    // Needs the counts and the pace set above, and starts from the test's clock, so a pinned time
    // gives a repeatable date.
    estimate.estimatedCompletionDate =
        qc::completionDate(qc::totalOf(estimate.prayerCounts), estimate.dailyPace, qc::clock::now());
    estimate.calculationMethod = method.toStdString();
    if (metadata.is_object())
        estimate.metadata = metadata;
    return QadaEstimateValue(std::move(estimate));
}

namespace {

class PseudoTranslator : public QTranslator {
public:
    // No translation file is loaded, so the base class would report this translator as empty, and
    // Qt would not announce the language change.
    bool isEmpty() const override { return false; }

    // Context and plural number are ignored, and placeholders such as %1 stay in the text for the
    // caller to fill.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        const QString text = QString::fromUtf8(source);
        // One letter by design (a badge's initial) stays one letter.
        if (text.size() <= 1)
            return text;
        // Two fifths of the length, rounded up: 10 characters get 24 / 5 = 4 more, 12 get 28 / 5 =
        // 5.
        const qsizetype longer = std::max<qsizetype>(1, (text.size() * 2 + 4) / 5);
        return QStringLiteral("\u27E6") + text + QString(longer, QLatin1Char('~')) + QStringLiteral("\u27E7");
    }
};

} // namespace

void QuickTestSupport::usePseudoLanguage(bool on)
{
    // The old translator goes first in either case, so switching on twice does not stack two of
    // them.
    if (m_pseudo) {
        QCoreApplication::removeTranslator(m_pseudo.get());
        m_pseudo.reset();
    }
    if (on) {
        m_pseudo = std::make_unique<PseudoTranslator>();
        QCoreApplication::installTranslator(m_pseudo.get());
    }
}
