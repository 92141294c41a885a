/*
 * Turns presses and typed text from the screens into counter changes, and stored values back into
 * text for display. A counter change takes an undo record first, lets the core try, and keeps the
 * record only if the core agreed, so a refused change leaves the earlier undo in place. Display
 * settings go to the store while it accepts changes and otherwise stay in members that the getters
 * read first. Backups, backup checks and exports answer by signal from callbacks that hold a
 * QPointer, since this object may be gone by then. A restore uses only the backup that the latest
 * check accepted.
 */
#include "my_app_state.h"

#include "app_store.h"
#include "health_message.h"
#include "history_csv.h"
#include "local_time.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QThreadPool>
#include "clock.h"
#include "numbers.h"
#include "ui_language.h"
#include "prayer_analytics_service.h"

// QML can create this type only through a constructor that needs no more than a parent, so this
// one supplies the application's store and delegates the rest.
MyAppState::MyAppState(QObject *parent)
    : MyAppState(qc::appPreferencesStore(), parent)
{
}

// The core, the data file status and the reload hook all work on the one store passed in. The
// core's callback emits changed(), which is why the counter methods below emit only actionDone()
// and undoChanged() themselves.
MyAppState::MyAppState(std::shared_ptr<qc::prefs::PreferencesStore> store, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_core(store, [this] { emit changed(); })
    , m_dataFile(DataFileStatus::of(store))
{
    // An undo record belongs to the reading of the file it was taken from.
    store->onReload([self = QPointer<MyAppState>(this)] {
        // The store is shared and may outlive this object, so the pointer is checked before use.
        if (self)
            self->dropUndo();
    });
}

void MyAppState::dropUndo()
{
    // With no record canUndo does not change, so nothing is announced.
    if (!m_undo)
        return;
    // m_undoAnalytics may keep its old value: it is consulted only when a record was there, and
    // keepUndo() sets the two together.
    m_undo.reset();
    m_runPrayer.clear();
    emit undoChanged();
}

QStringList MyAppState::prayerNames()
{
    QStringList names;
    // The length is passed along, so the conversion does not depend on a terminating NUL.
    for (const auto name : qc::kPrayerNames)
        names << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    return names;
}

// Walks the same array as prayerNames() and markable(), so one index means the same prayer in all
// three lists. Filtering or reordering one of them alone would put counts on the wrong cards.
QStringList MyAppState::countTexts() const
{
    QStringList texts;
    for (const auto name : qc::kPrayerNames)
        texts << QString::number(static_cast<qlonglong>(m_core.countOf(std::string(name))));
    return texts;
}

QList<bool> MyAppState::markable() const
{
    QList<bool> flags;
    for (const auto name : qc::kPrayerNames)
        flags << (m_core.countOf(std::string(name)) > 0);
    return flags;
}

QString MyAppState::daysRemainingText() const
{
    return QString::number(static_cast<qlonglong>(m_core.daysRemaining()));
}

QString MyAppState::totalRemainingText() const
{
    return QString::number(static_cast<qlonglong>(qc::totalOf(m_core.prayerCounts())));
}

QString MyAppState::countText(const QString &name) const
{
    return QString::number(static_cast<qlonglong>(m_core.countOf(name.toStdString())));
}

namespace {

QString ownFileExportRefusal()
{
    // Qualified because a free function has no tr() of its own; the text is looked up in the
    // translation context of MyAppState.
    return MyAppState::tr("The history was not exported: Qada Counter keeps its own files there. "
                          "Please choose another place.");
}

// As long as the message of a press shows.
constexpr qc::Micros kMessageLifetime = std::chrono::seconds(8);
} // namespace

void MyAppState::markPrayerDone(const QString &name, PrayerAnalyticsService *analytics)
{
    const qc::Instant now = qc::clock::now();
    // A further press of the same prayer while its message shows joins the
    // run, and one undo takes the whole run back.
    const bool joinsRun = m_undo && m_runPrayer == name && m_undoAnalytics == analytics &&
                          now - m_runLastPress < kMessageLifetime;
    // Taken before the core is asked, because the record must hold the state before the press. A
    // joined run continues its first press's record, so undo goes back to before the whole run.
    auto record = joinsRun ? std::move(*m_undo)
                           : qc::UndoRecord::beforeCounters(*m_store, m_core, analytics ? &analytics->core() : nullptr);
    // Each completion written to the history is also noted in the record, so that undo can take it
    // out together with the count.
    const bool done = m_core.markPrayerDone(name.toStdString(), [&](const std::string &prayer) {
        if (analytics)
            record.addCompletion(analytics->core().recordCompletedPrayer(prayer));
    });
    if (!done) {
        // The record was moved out of m_undo above, so a refused press must put it back or the
        // run's earlier presses could no longer be undone. Outside a run m_undo was never touched.
        if (joinsRun)
            m_undo = std::move(record);
        return;
    }
    // Read before the next line moves the record away. On the third press of a run the record
    // holds three completions, and the message ends in ×3.
    const std::size_t presses = joinsRun ? record.completions() : 1;
    keepUndo(std::move(record), analytics);
    // Must follow keepUndo(), which clears the name; in the other order each press would start a
    // new run.
    m_runPrayer = name;
    // The time limit runs from the latest press, not the first: presses at 0, 7 and 14 seconds
    // form one run, while a gap of exactly 8 seconds starts a new one.
    m_runLastPress = now;
    const QString shownName = UiLanguage::prayerName(name);
    emit actionDone(presses > 1 ? tr("%1 marked done \u00D7%2").arg(shownName, shown(QString::number(presses)))
                                : tr("%1 marked done").arg(shownName));
}

// Replaces the former record, so only the latest action can be undone. Clearing the run name makes
// a manual entry, estimate or restore end a run of presses; markPrayerDone() sets the name again
// afterwards.
void MyAppState::keepUndo(qc::UndoRecord record, PrayerAnalyticsService *analytics)
{
    m_undo = std::move(record);
    m_undoAnalytics = analytics;
    m_runPrayer.clear();
    emit undoChanged();
}

bool MyAppState::undo()
{
    if (!m_undo)
        return false;
    // The record is moved out and m_undo emptied before anything is put back, so whatever the undo
    // sets off already finds canUndo() false. A failed undo uses the record up as well.
    const qc::UndoRecord record = std::move(*m_undo);
    m_undo.reset();
    m_runPrayer.clear();
    // The QPointer reads null if the service has been destroyed since the action; the counters are
    // then undone without it.
    const bool undone = record.undo(*m_store, &m_core, m_undoAnalytics ? &m_undoAnalytics->core() : nullptr);
    emit undoChanged();
    return undone;
}

bool MyAppState::setDaysRemainingFromText(const QString &text)
{
    // Digits are converted to ASCII before parsing, so a number typed in the language's own digits
    // can be read too.
    const auto days = qc::parseInteger(qc::withAsciiDigits(text.toStdString()));
    if (!days || *days <= 0)
        return false;
    return setDaysRemaining(*days);
}

// No history entry is written here, so the record is taken and kept without an analytics service.
bool MyAppState::setDaysRemaining(qint64 days)
{
    auto record = qc::UndoRecord::beforeCounters(*m_store, m_core, nullptr);
    if (!m_core.setDaysRemaining(days))
        return false;
    keepUndo(std::move(record), nullptr);
    emit actionDone(tr("All prayers set to %1").arg(shown(QString::number(days))));
    return true;
}

bool MyAppState::setPrayerCountFromText(const QString &name, const QString &text)
{
    const auto count = qc::parseInteger(qc::withAsciiDigits(text.toStdString()));
    // "0" and "-5" stop here, before a record is taken. The overload that takes a number has no
    // such check and leaves the decision to the core.
    if (!count || *count <= 0)
        return false;
    return setPrayerCount(name, *count);
}

bool MyAppState::setPrayerCount(const QString &name, qint64 count)
{
    auto record = qc::UndoRecord::beforeCounters(*m_store, m_core, nullptr);
    if (!m_core.setPrayerCount(name.toStdString(), count))
        return false;
    keepUndo(std::move(record), nullptr);
    emit actionDone(tr("%1 set to %2").arg(UiLanguage::prayerName(name), shown(QString::number(count))));
    return true;
}

bool MyAppState::applyQadaEstimate(const QadaEstimateValue &estimate)
{
    const qc::QadaEstimate *e = estimate.get();
    // An empty estimate changes nothing, and the earlier undo stays available.
    if (!e)
        return false;
    auto record = qc::UndoRecord::beforeCounters(*m_store, m_core, nullptr);
    if (!m_core.applyQadaEstimate(*e))
        return false;
    // The calculator's own confirmation offers this undo.
    keepUndo(std::move(record), nullptr);
    return true;
}

namespace {
constexpr const char *kWindowPlacementKey = "window_placement";
}

void MyAppState::rememberWindowPlacement(int x, int y, int width, int height, bool maximized)
{
    const std::string text = qc::placementText(qc::Placement{{x, y, width, height}, true, maximized});
    // A key not stored yet compares unequal to any text, so the first placement is written. While
    // the store takes no changes the placement is dropped, not held for the session as the text
    // size is.
    if (!m_store->acceptsChanges() || m_store->getString(kWindowPlacementKey) == text)
        return;
    m_store->setString(kWindowPlacementKey, text);
}

std::optional<qc::Placement> MyAppState::windowPlacement() const
{
    const auto text = m_store->getString(kWindowPlacementKey);
    return text ? qc::parsePlacement(*text) : std::nullopt;
}

namespace {
constexpr const char *kTextSizeKey = "text_size";
}

int MyAppState::textSize() const
{
    // Comes first because a store that refused the change still holds the old size.
    if (m_unstoredTextSize)
        return *m_unstoredTextSize;
    const auto stored = m_store->getInt(kTextSizeKey);
    // A stored size outside the list, say 110, reads as 100.
    return stored && textSizes().contains(*stored) ? static_cast<int>(*stored) : 100;
}

void MyAppState::setTextSize(int percent)
{
    // Choosing the size already in use neither writes nor makes QML read everything again.
    if (!textSizes().contains(percent) || percent == textSize())
        return;
    if (m_store->acceptsChanges())
        m_store->setInt(kTextSizeKey, percent);
    else
        m_unstoredTextSize = percent;
    emit changed();
}

namespace {
constexpr const char *kLanguageKey = "language";
constexpr const char *kDigitsKey = "digits";
} // namespace

QString MyAppState::language() const
{
    if (m_unstoredLanguage)
        return *m_unstoredLanguage;
    const auto stored = m_store->getString(kLanguageKey);
    const QString code = stored ? QString::fromStdString(*stored) : QString();
    // A stored code that is not offered falls back to the source language instead of reaching the
    // screens.
    return UiLanguage::isOffered(code) ? code : QString::fromLatin1(UiLanguage::kSource);
}

void MyAppState::setLanguage(const QString &code)
{
    if (!UiLanguage::isOffered(code) || code == language())
        return;
    if (m_store->acceptsChanges())
        m_store->setString(kLanguageKey, code.toStdString());
    else
        m_unstoredLanguage = code;
    // The counts, digits and language properties share this one notify signal, so QML reads them
    // all again after the switch.
    emit changed();
}

QString MyAppState::shown(const QString &text) const
{
    // Follows the zero that UiLanguage has installed, not language() or ownDigits(), so the digits
    // change only once that does.
    return UiLanguage::withDigits(text, UiLanguage::installedZero());
}

bool MyAppState::hasOwnDigits() const
{
    return UiLanguage::hasOwnDigits(language());
}

bool MyAppState::ownDigits() const
{
    if (m_unstoredOwnDigits)
        return *m_unstoredOwnDigits;
    // The language's own digits unless 0-9 were chosen.
    const auto stored = m_store->getString(kDigitsKey);
    // Anything but "latin", a missing entry included, means own digits. This can be true for a
    // language that has none; hasOwnDigits() answers that separately.
    return !(stored && *stored == "latin");
}

void MyAppState::setOwnDigits(bool own)
{
    if (own == ownDigits())
        return;
    if (m_store->acceptsChanges())
        m_store->setString(kDigitsKey, own ? "own" : "latin");
    else
        m_unstoredOwnDigits = own;
    emit changed();
}

QString MyAppState::suggestedBackupPath() const
{
    return m_dataFile->suggestedCopyPath();
}

QString MyAppState::suggestedExportPath() const
{
    return DataFileStatus::datedDocumentPath(QStringLiteral("qada-counter-history-"), QStringLiteral(".csv"));
}

QString MyAppState::automaticCopiesFolder() const
{
    const QString folder = m_dataFile->folderPath();
    return folder.isEmpty() ? QString() : QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral("backups")));
}

QStringList MyAppState::automaticCopies() const
{
    const QString folder = automaticCopiesFolder();
    QStringList paths;
    // An empty path means the current directory to QDir, so without this check unrelated .json
    // files there would be listed as copies.
    if (folder.isEmpty())
        return paths;
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Time); // newest first
    for (const QFileInfo &file : files)
        paths << QDir::toNativeSeparators(file.filePath());
    return paths;
}

// Each call answers with either backedUp() or replaceAsked(), as long as this object lives. After
// a yes to the question, the caller calls again with replace set.
void MyAppState::backUp(const QString &path, bool replace)
{
    const QString target = DataFileStatus::chosenPath(path, suggestedBackupPath());
    if (target.isEmpty()) {
        emit backedUp(false, tr("Please enter where to save the backup."));
        return;
    }
    const QString shownPath = QDir::toNativeSeparators(target);
    // The store's worker looks at the place: never the application's own
    // files, and a file that is there only once the person has said so.
    m_store->saveCopy(qc::prefs::pathFromUtf8(target.toStdString()),
                      [self = QPointer<MyAppState>(this), shownPath](const auto &result) {
                          if (!self)
                              return;
                          if (result.ok) {
                              emit self->backedUp(true, tr("Backed up to %1").arg(UiLanguage::isolated(shownPath)));
                              return;
                          }
                          // Tested before the general failure, as ok is false here too and the
                          // question would otherwise turn into an error message.
                          if (result.fileThere) {
                              emit self->replaceAsked(DataFileStatus::replaceQuestion(shownPath));
                              return;
                          }
                          emit self->backedUp(false, UiLanguage::say(qc::prefs::copyFailureMessage(
                                                         result.kind, result.reason, qc::prefs::CopyOf::Backup)));
                      },
                      replace);
}

void MyAppState::checkBackup(const QString &path)
{
    // Cleared first, so that while a new check runs, or after it fails, restoreCheckedBackup()
    // cannot restore a file checked earlier.
    m_checkedBackup.reset();
    const QString target = DataFileStatus::chosenPath(path, suggestedBackupPath());
    if (target.isEmpty()) {
        emit backupChecked(false, tr("Please enter which backup to restore."));
        return;
    }
    qc::readBackup(*m_store, qc::prefs::pathFromUtf8(target.toStdString()),
                   [self = QPointer<MyAppState>(this)](qc::BackupCheck check) {
                       if (!self)
                           return;
                       if (!check.acceptable()) {
                           emit self->backupChecked(false, UiLanguage::say(check.file.refusalText));
                           return;
                       }
                       QString text;
                       if (check.file.modifiedMicros) {
                           const qc::LocalDateTime at = qc::toLocal(qc::Instant(qc::Micros(*check.file.modifiedMicros)));
                           // Hour and minute are padded to two places, so 9:05 reads 09:05; the
                           // date parts are not. shown() wraps the finished sentence, so all its
                           // numbers use the same digits.
                           text = self->shown(tr("This backup was saved on %1/%2/%3 at %4:%5. ")
                                                  .arg(at.month)
                                                  .arg(at.day)
                                                  .arg(static_cast<qlonglong>(at.year))
                                                  .arg(at.hour, 2, 10, QLatin1Char('0'))
                                                  .arg(at.minute, 2, 10, QLatin1Char('0')));
                       }
                       text += UiLanguage::say(qc::restoreQuestion(check.current, check.backup));
                       // The question above had to be built first, since this moves the check
                       // away. It is stored before the signal, so a handler may restore at once.
                       self->m_checkedBackup = std::make_shared<qc::BackupCheck>(std::move(check));
                       emit self->backupChecked(true, text);
                   });
}

bool MyAppState::restoreCheckedBackup()
{
    // Taken out whatever follows, so one check allows one attempt and a second call returns false.
    const auto check = std::exchange(m_checkedBackup, nullptr);
    if (!check)
        return false;
    auto record = qc::restoreBackup(*m_store, *check);
    if (!record)
        return false;
    keepUndo(std::move(*record), nullptr);
    emit actionDone(tr("Backup restored"));
    return true;
}

void MyAppState::exportHistory(const QString &path, PrayerAnalyticsService *analytics, bool replace)
{
    const QString target = DataFileStatus::chosenPath(path, suggestedExportPath());
    if (target.isEmpty() || !analytics) {
        emit historyExported(false, tr("Please enter where to save the history."));
        return;
    }
    // Built before the job starts, so the pool thread works on its own copy of the text and never
    // touches the live history.
    const QByteArray text = QByteArray::fromStdString(qc::historyCsv(analytics->core().history()));
    // Written off the interface thread, whole or not at all.
    QThreadPool::globalInstance()->start([self = QPointer<MyAppState>(this), store = m_store, target, text, replace] {
        // Never over the data file, its copies or anything else of the
        // application's own; over another file only once the person has said so.
        if (store->ownsPath(qc::prefs::pathFromUtf8(target.toStdString()))) {
            // Posted to the application's thread, so that self is examined and the signal emitted
            // there, not on the pool thread.
            QMetaObject::invokeMethod(qApp, [self] {
                if (self)
                    emit self->historyExported(false, ownFileExportRefusal());
            });
            return;
        }
        // Comes after the ownership test, so replace cannot override that refusal.
        if (!replace && QFileInfo(target).isFile()) {
            QMetaObject::invokeMethod(qApp, [self, target] {
                if (self)
                    emit self->replaceAsked(DataFileStatus::replaceQuestion(QDir::toNativeSeparators(target)));
            });
            return;
        }
        QSaveFile file(target);
        // QSaveFile writes to a temporary file that takes the target's place only at commit(). A
        // failed open or short write ends the chain before that, and an existing file keeps its
        // content.
        const bool ok = file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
        // Copied now because the file object is gone by the time the posted call runs.
        const QString error = file.errorString();
        QMetaObject::invokeMethod(qApp, [self, ok, target, error] {
            if (self)
                emit self->historyExported(ok, ok ? tr("History exported to %1").arg(UiLanguage::isolated(QDir::toNativeSeparators(target)))
                                                  : tr("The history could not be exported: %1").arg(error));
        });
    });
}
