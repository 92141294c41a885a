#pragma once

#include <memory>

#include <optional>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "counter_state.h"
#include "data_file_status.h"
#include "undo_record.h"
#include "backup_restore.h"
#include "window_placement.h"
#include "qada_estimate_value.h"

#include "prayer_analytics_service.h"

// The counters as the interface sees them. Counts cross into QML as text (a
// JavaScript number is exact only to 2^53); the rules live in CounterState.
class MyAppState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList prayerNames READ prayerNames CONSTANT)
    Q_PROPERTY(QStringList countTexts READ countTexts NOTIFY changed)
    Q_PROPERTY(QList<bool> markable READ markable NOTIFY changed)
    Q_PROPERTY(QString daysRemainingText READ daysRemainingText NOTIFY changed)
    // The sum of all counts, whatever their names (saturating).
    Q_PROPERTY(QString totalRemainingText READ totalRemainingText NOTIFY changed)
    // Whether changes reach the disk, for the home screen's banner.
    Q_PROPERTY(DataFileStatus *dataFile READ dataFile CONSTANT)
    // Whether the latest press, manual entry or applied estimate can be undone.
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY undoChanged)
    // The person's text size in percent of the design's (100, 115, 130 or
    // 150), kept in the data file; read again when the file is.
    Q_PROPERTY(int textSize READ textSize WRITE setTextSize NOTIFY changed)
    Q_PROPERTY(QList<int> textSizes READ textSizes CONSTANT)
    // The language of the screens (a code of UiLanguage::codes(), English
    // until another is chosen) and whether numbers are written with its own
    // digits where it has them (٠١٢٣) or with 0-9; both kept in the data file.
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY changed)
    Q_PROPERTY(bool hasOwnDigits READ hasOwnDigits NOTIFY changed)
    Q_PROPERTY(bool ownDigits READ ownDigits WRITE setOwnDigits NOTIFY changed)

public:
    explicit MyAppState(QObject *parent = nullptr);
    MyAppState(std::shared_ptr<qc::prefs::PreferencesStore> store, QObject *parent = nullptr);

    // The five names in card order.
    static QStringList prayerNames();
    // The count of each of prayerNames(), looked up by name (a missing name reads 0).
    QStringList countTexts() const;
    // Whether each of prayerNames() has a count above 0.
    QList<bool> markable() const;
    QString daysRemainingText() const;
    QString totalRemainingText() const;

    Q_INVOKABLE QString countText(const QString &name) const;
    Q_INVOKABLE void markPrayerDone(const QString &name, PrayerAnalyticsService *analytics);
    // The manual entry: sets every count when the text is a whole number above 0.
    // Refused (false) while the data file has not been read or cannot be read.
    Q_INVOKABLE bool setDaysRemainingFromText(const QString &text);
    Q_INVOKABLE bool applyQadaEstimate(const QadaEstimateValue &estimate);
    // A card's own entry: sets that prayer's count when the text is a whole
    // number above 0, read as the manual entry reads it. Records no completion.
    Q_INVOKABLE bool setPrayerCountFromText(const QString &name, const QString &text);
    bool setPrayerCount(const QString &name, qint64 count);
    bool setDaysRemaining(qint64 days);

    bool canUndo() const { return m_undo.has_value(); }
    // Puts back the counts, the days figure and the history as they were
    // before the latest action, in one write.
    Q_INVOKABLE bool undo();

    // The window's place and size as it closes (its size before it was
    // maximised, if it is), kept for the next start; written only when changed.
    Q_INVOKABLE void rememberWindowPlacement(int x, int y, int width, int height, bool maximized);
    // What was kept, if anything readable.
    std::optional<qc::Placement> windowPlacement() const;

    int textSize() const;
    // Sizes other than the four offered are refused.
    void setTextSize(int percent);
    static QList<int> textSizes() { return {100, 115, 130, 150}; }

    QString language() const;
    // Languages other than the offered ones are refused.
    void setLanguage(const QString &code);
    bool hasOwnDigits() const;
    bool ownDigits() const;
    void setOwnDigits(bool own);
    // `text` with its 0-9 written in the digits in use.
    QString shown(const QString &text) const;

    // Back up, restore and export, as the application menu offers them.
    // Where a backup is proposed (the documents folder, dated), and the
    // folder of the copies the store keeps by itself, newest first.
    Q_INVOKABLE QString suggestedBackupPath() const;
    Q_INVOKABLE QString automaticCopiesFolder() const;
    Q_INVOKABLE QStringList automaticCopies() const;
    // The whole data, as it stands with every change, to `path`; backedUp() tells.
    // Refused over the application's own files; a file already there is
    // replaced only when `replace` says so (else replaceAsked() asks first).
    Q_INVOKABLE void backUp(const QString &path, bool replace = false);
    // Reads `path` off the interface thread; backupChecked() gives the
    // question to ask, or why the file cannot be restored.
    Q_INVOKABLE void checkBackup(const QString &path);
    // Restores the file last checked and found acceptable; the message that
    // follows offers its undo.
    Q_INVOKABLE bool restoreCheckedBackup();
    // The history as CSV to `path` (written whole or not at all); historyExported()
    // tells. Refused and asked about as backUp() is.
    Q_INVOKABLE void exportHistory(const QString &path, PrayerAnalyticsService *analytics, bool replace = false);
    Q_INVOKABLE QString suggestedExportPath() const;

    const qc::CounterState &core() const { return m_core; }
    DataFileStatus *dataFile() const { return m_dataFile.get(); }

signals:
    void changed();
    void undoChanged();
    // After a press or a manual entry: the message that offers its undo
    // ("Fajr marked done", "Fajr marked done ×3" for a run of presses of one
    // prayer while the message shows, "All prayers set to 40", "Fajr set to 120").
    void actionDone(const QString &message);
    void backedUp(bool ok, const QString &message);
    void backupChecked(bool acceptable, const QString &text);
    void historyExported(bool ok, const QString &message);
    // A backup or an export would replace a file: the question to ask first.
    void replaceAsked(const QString &question);

private:
    void keepUndo(qc::UndoRecord record, PrayerAnalyticsService *analytics);
    void dropUndo();

    std::shared_ptr<qc::prefs::PreferencesStore> m_store;
    qc::CounterState m_core;
    std::shared_ptr<DataFileStatus> m_dataFile; // shared with all that use the same store
    std::optional<qc::UndoRecord> m_undo;
    QPointer<PrayerAnalyticsService> m_undoAnalytics;
    // The run of presses of one prayer that the latest message counts.
    QString m_runPrayer;
    qc::Instant m_runLastPress{};
    std::shared_ptr<qc::BackupCheck> m_checkedBackup;
    // A size chosen while the file takes no changes (read-only): it holds for
    // this session.
    std::optional<int> m_unstoredTextSize;
    std::optional<QString> m_unstoredLanguage;
    std::optional<bool> m_unstoredOwnDigits;
};
