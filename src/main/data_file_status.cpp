/*
 * Turns the store's health, its open state and the folder guard into the texts and flags the
 * interface shows, and conducts the exchange at closing. Store callbacks feed update() and
 * updateAccess(), which cache what they learn and emit changed(). Closing starts at mayQuit(),
 * which agrees at once, or starts a wait or a question. m_quitWait numbers the waits, so an answer
 * belonging to an outdated one is dropped.
 */
#include "data_file_status.h"

#include <map>

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include "app_identity.h"
#include "clock.h"
#include "health_message.h"
#include "local_time.h"
#include "support_folder.h"
#include "ui_language.h"

namespace {

// Every state alive, by its store; on the interface thread only.
std::map<const qc::prefs::PreferencesStore *, std::weak_ptr<DataFileStatus>> &statesByStore()
{
    static std::map<const qc::prefs::PreferencesStore *, std::weak_ptr<DataFileStatus>> states;
    return states;
}

} // namespace

std::shared_ptr<DataFileStatus> DataFileStatus::of(const std::shared_ptr<qc::prefs::PreferencesStore> &store)
{
    auto &states = statesByStore();
    // lock() gives null both for a store seen for the first time, whose entry operator[] has just
    // made, and for one whose state has died; either way the entry is filled below.
    if (auto existing = states[store.get()].lock())
        return existing;
    std::shared_ptr<DataFileStatus> made(new DataFileStatus(store));
    // Held by its users, never by a QML engine.
    QQmlEngine::setObjectOwnership(made.get(), QQmlEngine::CppOwnership);
    states[store.get()] = made;
    return made;
}

DataFileStatus::~DataFileStatus()
{
    auto &states = statesByStore();
    const auto it = states.find(m_store.get());
    // This state's own weak pointer has already expired when its destructor runs. An entry that
    // still locks belongs to another state and stays.
    if (it != states.end() && it->second.expired())
        states.erase(it);
}

DataFileStatus::DataFileStatus(std::shared_ptr<qc::prefs::PreferencesStore> store)
    : m_store(std::move(store))
{
    // The store can outlive this object, so its callbacks hold a QPointer, which turns null on
    // destruction.
    m_store->onHealthChanged([self = QPointer<DataFileStatus>(this)](const auto &health) {
        if (self)
            self->update(health);
    });
    m_store->onOpenStateChanged([self = QPointer<DataFileStatus>(this)] {
        if (self)
            self->updateAccess();
    });
    connect(UiLanguage::notifier(), &LanguageNotifier::changed, this, &DataFileStatus::retranslate);
    update(m_store->health());
    updateAccess();
}

void DataFileStatus::setGuard(Guard guard, std::function<bool()> retake)
{
    // Set before the calls below, because refresh() and blockedReason() both choose their text by
    // m_guard.
    m_guard = guard;
    m_retake = std::move(retake);
    m_store->setReadOnly(guard != Guard::Held);
    refresh();
    updateAccess();
}

// The guard counts as the reason only while the store is open. Before that, the unfinished or
// failed read is named, whatever the guard.
QString DataFileStatus::blockedReason() const
{
    if (m_store->isOpen() && m_guard == Guard::HeldElsewhere)
        return tr("Qada Counter has your data open in another window");
    if (m_store->isOpen() && m_guard == Guard::Unavailable)
        return tr("your data folder could not be locked against a second window");
    if (!m_store->isOpen())
        return m_store->isReading() ? tr("your counts are still being read") : tr("your data file could not be read");
    return {};
}

void DataFileStatus::updateAccess()
{
    const bool loading = m_store->isReading();
    const QString reason = blockedReason();
    bool noticed = false;
    // m_lastEnd, once set, keeps later calls from making the notice again. The noticed flag lets
    // changed() go out even when reason and loading are as before.
    if (const auto since = m_store->unsavedAtLastEnd(); since && !m_lastEnd) {
        m_lastEnd = qc::prefs::unsavedAtLastEndMessage(*since);
        m_lastEndNotice = UiLanguage::say(*m_lastEnd);
        noticed = true;
    }
    if (reason == m_changesBlockedReason && loading == m_loading && !noticed)
        return;
    m_changesBlockedReason = reason;
    m_loading = loading;
    emit changed();
}

void DataFileStatus::update(const qc::prefs::PreferencesStore::Health &health)
{
    m_health = qc::prefs::healthMessage(health);
    m_healthMessage = UiLanguage::say(m_health);
    m_unreadable = health.state == qc::prefs::PreferencesStore::Health::State::Unreadable;
    m_filePath = health.file.empty()
                     ? QString()
                     : QDir::toNativeSeparators(QString::fromStdString(qc::prefs::pathToUtf8(health.file)));
    // Kept unconverted for QDir and QUrl in openFolder(); folderPath() makes the native form for
    // display.
    m_folderPath = health.file.empty() ? QString()
                                       : QString::fromStdString(qc::prefs::pathToUtf8(health.file.parent_path()));
    refresh();
}

void DataFileStatus::retranslate()
{
    m_healthMessage = UiLanguage::say(m_health);
    if (m_lastEnd)
        m_lastEndNotice = UiLanguage::say(*m_lastEnd);
    // An empty question means none has been asked yet, so there is nothing to say again.
    if (!m_unsavedQuestion.isEmpty()) {
        m_unsavedQuestion = UiLanguage::say(m_unsaved);
        emit quitQuestionChanged();
    }
    // Assigned here rather than through updateAccess(), since refresh() emits changed() for all
    // these texts together.
    m_changesBlockedReason = blockedReason();
    refresh();
}

// Callers set m_healthMessage, m_unreadable and m_guard first. changed() goes out even when the
// message is the same, because update() relies on it to announce new paths too.
void DataFileStatus::refresh()
{
    QString message = m_healthMessage;
    // An unreadable file says so first; otherwise the missing guard does.
    if (!m_unreadable && m_guard == Guard::HeldElsewhere)
        message = tr("Qada Counter has your data open in another window that does not answer, so nothing "
                     "you change here is saved. Close the other window, then press Try again.");
    else if (!m_unreadable && m_guard == Guard::Unavailable)
        message = tr("Your data folder could not be locked against a second Qada Counter window, so your "
                     "data is shown but nothing you change is saved.");
    m_message = message;
    emit changed();
}

bool DataFileStatus::openFolder() const
{
    // The folder is opened as a folder, never run: a local file URL to a directory.
    if (m_folderPath.isEmpty() || !QDir(m_folderPath).exists())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(m_folderPath));
}

QString DataFileStatus::folderPath() const
{
    return QDir::toNativeSeparators(m_folderPath);
}

void DataFileStatus::copyFolderPath() const
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(folderPath());
}

void DataFileStatus::retry()
{
    // Without the guard, trying again means taking it: a missing or failing retake leaves the data
    // read-only. The store's own retry is reached only while the guard is held.
    if (m_guard != Guard::Held) {
        if (!m_retake || !m_retake())
            return;
        // Read afresh: the other window may have changed the file meanwhile.
        setGuard(Guard::Held, {});
        return;
    }
    m_store->retry();
}

bool DataFileStatus::mayQuit()
{
    // Approval comes from a finished wait or from quitWithoutSaving(). A store that accepts no
    // changes does not hold the window open either.
    if (m_quitApproved || !m_store->acceptsChanges())
        return true;
    using State = qc::prefs::PreferencesStore::Health::State;
    // Writes already known to fail lead straight to the question instead of a wait.
    if (m_store->health().state == State::WritesFailing) {
        emit closingBegun();
        askAtQuit(false);
        return false;
    }
    if (!m_store->hasPendingWrites())
        return true;
    emit closingBegun();
    waitForWrites(true);
    return false;
}

void DataFileStatus::stayOpen()
{
    // Outdates the running wait, so neither its answer nor its timer can quit or ask after the
    // person chose to stay.
    ++m_quitWait;
    emit closingAbandoned();
}

void DataFileStatus::waitForWrites(bool stillWritingAsks)
{
    // If this wait is number 1 and the writes finish first, the number becomes 2 and the timer,
    // still holding 1, stays silent. If the timer fires first, it asks but leaves the number at 1,
    // so writes finishing later still bring quitReady().
    const int wait = ++m_quitWait;
    m_store->whenWritten([self = QPointer<DataFileStatus>(this), wait](bool ok) {
        if (!self || wait != self->m_quitWait)
            return;
        ++self->m_quitWait;
        if (ok) {
            self->m_quitApproved = true;
            emit self->quitReady();
        } else {
            self->askAtQuit(false);
        }
    });
    // A disk that takes this long is asked about rather than waited for unseen.
    if (stillWritingAsks) {
        // With this object as context, the timer's call is dropped when the object is destroyed,
        // so a plain this is enough.
        QTimer::singleShot(3000, this, [this, wait] {
            if (wait == m_quitWait)
                askAtQuit(true);
        });
    }
}

void DataFileStatus::askAtQuit(bool stillWriting)
{
    m_unsaved = qc::prefs::unsavedAtQuitMessage(m_store->health(), m_store->unsavedSinceMicros(), stillWriting);
    m_unsavedQuestion = UiLanguage::say(m_unsaved);
    // The text is announced before the question is called for, so bindings hold the new wording
    // when it opens.
    emit quitQuestionChanged();
    emit quitQuestionNeeded();
}

void DataFileStatus::retryAndQuit()
{
    m_store->retry();
    // No timer this time, as the person has already been asked. The new number also outdates the
    // wait that led to the question.
    waitForWrites(false);
}

void DataFileStatus::quitWithoutSaving()
{
    // A late answer must not ask again once the person has decided.
    ++m_quitWait;
    m_quitApproved = true;
}

QString DataFileStatus::datedDocumentPath(const QString &prefix, const QString &suffix)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const qc::LocalDateTime today = qc::toLocal(qc::clock::now());
    // Zero padding keeps the names in date order: month 3 and day 5 become 03-05.
    const QString name = QStringLiteral("%1%2-%3-%4%5")
                             .arg(prefix)
                             .arg(today.year, 4, 10, QLatin1Char('0'))
                             .arg(today.month, 2, 10, QLatin1Char('0'))
                             .arg(today.day, 2, 10, QLatin1Char('0'))
                             .arg(suffix);
    return QDir::toNativeSeparators(QDir(folder).filePath(name));
}

QString DataFileStatus::suggestedCopyPath() const
{
    return datedDocumentPath(QStringLiteral("qada-counter-backup-"), QStringLiteral(".json"));
}

// With the proposal /docs/a.json, typing b.json gives /docs/b.json, and typing sub, where
// /docs/sub is a folder, gives /docs/sub/a.json. Blank input gives an empty path, which saveCopy()
// reports as a missing place.
QString DataFileStatus::chosenPath(const QString &typed, const QString &proposal)
{
    QString target = QDir::fromNativeSeparators(typed.trimmed());
    if (target.isEmpty())
        return {};
    const QFileInfo proposed(QDir::fromNativeSeparators(proposal));
    // Completed before the folder test below, which would otherwise look in the process's working
    // directory.
    if (QDir::isRelativePath(target))
        target = QDir(proposed.path()).filePath(target);
    // A folder is given: the file goes into it under the proposed name.
    if (QFileInfo(target).isDir())
        target = QDir(target).filePath(proposed.fileName());
    return QDir::cleanPath(target);
}

QString DataFileStatus::replaceQuestion(const QString &path)
{
    return tr("A file named %1 is already there. Replace it?").arg(UiLanguage::isolated(QFileInfo(path).fileName()));
}

void DataFileStatus::saveCopy(const QString &path, bool replace)
{
    const QString target = chosenPath(path, suggestedCopyPath());
    if (target.isEmpty()) {
        emit copySaved(false, tr("Please enter where to save the copy."));
        return;
    }
    const QString shown = QDir::toNativeSeparators(target);
    m_store->saveCopy(qc::prefs::pathFromUtf8(target.toStdString()),
                      [self = QPointer<DataFileStatus>(this), shown](const auto &result) {
                          if (!self)
                              return;
                          // Tested before ok, because a file in the way is a question rather than
                          // a failure. A yes is carried out by calling saveCopy() again with
                          // replace set.
                          if (result.fileThere) {
                              emit self->copyReplaceAsked(replaceQuestion(shown));
                              return;
                          }
                          emit self->copySaved(result.ok, result.ok ? tr("A copy was saved to %1").arg(UiLanguage::isolated(shown))
                                                                    : UiLanguage::say(qc::prefs::copyFailureMessage(
                                                                          result.kind, result.reason)));
                      },
                      replace);
}

QString DataFileStatus::startOver()
{
    const auto keptAs = m_store->startOver();
    return keptAs ? QString::fromStdString(*keptAs) : QString();
}

namespace {

// The version the About box and the platform show, wherever the interface is
// made (the application, the screen tests).
void setApplicationVersion()
{
    // The length is passed along, so the text needs no terminating null.
    QCoreApplication::setApplicationVersion(QString::fromUtf8(
        qc::identity::kVersion.data(), static_cast<qsizetype>(qc::identity::kVersion.size())));
}

} // namespace

// Qt runs this while the application object is constructed, so no caller has to remember it.
Q_COREAPP_STARTUP_FUNCTION(setApplicationVersion)

