#pragma once

#include <memory>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "preferences_store.h"

// Whether the data file is being kept up to date, for the home screen's
// banner: what is wrong in plain words, where the file is, and the two ways
// out (look at the folder, try again).
class DataFileStatus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by MyAppState")
    Q_PROPERTY(bool troubled READ troubled NOTIFY changed)
    Q_PROPERTY(bool unreadable READ unreadable NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString filePath READ filePath NOTIFY changed)
    Q_PROPERTY(QString folderPath READ folderPath NOTIFY changed)
    // Whether counts and history can be changed: not before the file has been
    // read, nor while it cannot be read. The controls that change them say why.
    Q_PROPERTY(bool canChange READ canChange NOTIFY changed)
    Q_PROPERTY(QString changesBlockedReason READ changesBlockedReason NOTIFY changed)
    // The file is still being read: the screen shows that rather than zeros.
    Q_PROPERTY(bool loading READ loading NOTIFY changed)

public:
    explicit DataFileStatus(std::shared_ptr<qc::prefs::PreferencesStore> store, QObject *parent = nullptr);

    bool troubled() const { return !m_message.isEmpty(); }
    bool unreadable() const { return m_unreadable; }
    QString message() const { return m_message; }
    QString filePath() const { return m_filePath; }
    bool canChange() const { return m_changesBlockedReason.isEmpty(); }
    QString changesBlockedReason() const { return m_changesBlockedReason; }
    bool loading() const { return m_loading; }

    // Shows the data folder in the desktop's file manager; false when the
    // desktop could not.
    Q_INVOKABLE bool openFolder() const;
    // For when it could not: the folder's path goes to the clipboard.
    Q_INVOKABLE void copyFolderPath() const;
    QString folderPath() const;
    // Reads the file again, or writes everything again.
    Q_INVOKABLE void retry();
    // An unreadable file is kept beside under a new name, returned, and an
    // empty one is begun; empty when nothing was done.
    Q_INVOKABLE QString startOver();

signals:
    void changed();

private:
    void update(const qc::prefs::PreferencesStore::Health &health);
    void updateAccess();

    std::shared_ptr<qc::prefs::PreferencesStore> m_store;
    bool m_unreadable = false;
    QString m_message;
    QString m_filePath;
    QString m_folderPath;
    QString m_changesBlockedReason;
    bool m_loading = false;
};
