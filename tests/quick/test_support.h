#pragma once

#include <memory>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>

#include "preferences_store.h"
#include "qada_estimate_value.h"

// What the screen tests need beyond QML: a clock they set, a store on a
// temporary folder, and a look at the stored file.
class QuickTestSupport : public QObject {
    Q_OBJECT

public:
    explicit QuickTestSupport(QObject *parent = nullptr);
    ~QuickTestSupport() override;

    // Pins the clock at a local date and time.
    Q_INVOKABLE void setNow(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    Q_INVOKABLE void advanceSeconds(double seconds);
    Q_INVOKABLE QString nowText() const;

    // A new, empty store on a new temporary folder; with `fileText`, the file
    // holds that text before the store opens.
    Q_INVOKABLE void freshStore(const QString &fileText = QString());
    // A new store whose data file is a folder.
    Q_INVOKABLE void freshStoreWithFolderInPlace();
    // A new store whose data file is a symbolic link to a file that does not exist.
    Q_INVOKABLE void freshStoreWithDanglingLink();
    // Every write fails as on a full disk until this is set back to false.
    Q_INVOKABLE void setDiskFull(bool full);
    // While held, reading the data file waits, as on a slow disk. Nothing may
    // flush the store meanwhile: that would wait for the read.
    Q_INVOKABLE void holdReads(bool held);
    // As when another window holds the data: `dataFile` (a DataFileStatus)
    // shows it read-only, and trying again does not take it over.
    Q_INVOKABLE void holdDataElsewhere(QObject *dataFile);
    // Whether the store has read the file (false while a held read waits).
    Q_INVOKABLE bool storeOpen() const;
    // Replaces the store's file with `fileText` behind its back.
    Q_INVOKABLE void writeStoreFile(const QString &fileText);
    // Finishes the writes and opens the same folder again, as a restart would.
    Q_INVOKABLE void restartStore();
    Q_INVOKABLE void flushStore();
    Q_INVOKABLE QString storeFileText();
    // Takes the store's folder away behind its back.
    Q_INVOKABLE void removeStoreFolder();
    Q_INVOKABLE QString clipboardText() const;
    // The names in the store's folder, sorted.
    Q_INVOKABLE QStringList storeFolderNames() const;
    // The text of another file in the store's folder.
    Q_INVOKABLE QString storeFolderFileText(const QString &name) const;

    // An estimate with any content, calculated now: `countsJson` an object of
    // prayer counts in its order, `metadataJson` an object kept as written.
    Q_INVOKABLE QadaEstimateValue makeEstimate(const QString &countsJson, int dailyPace, const QString &method,
                                               const QString &metadataJson) const;

    // A made-up language for finding texts that are not translated: every
    // translated text comes 40 % longer and between ⟦ and ⟧. Screens made
    // while it is on show it.
    Q_INVOKABLE void usePseudoLanguage(bool on);

private:
    class SwitchableFileOps;
    std::unique_ptr<QTranslator> m_pseudo;
    std::shared_ptr<SwitchableFileOps> m_files;
    std::unique_ptr<QTemporaryDir> m_folder;
    int m_generation = 0;
    QString m_storeFolder;
};
