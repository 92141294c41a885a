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

public:
    explicit DataFileStatus(std::shared_ptr<qc::prefs::PreferencesStore> store, QObject *parent = nullptr);

    bool troubled() const { return !m_message.isEmpty(); }
    bool unreadable() const { return m_unreadable; }
    QString message() const { return m_message; }
    QString filePath() const { return m_filePath; }

    // Shows the data folder in the desktop's file manager.
    Q_INVOKABLE bool openFolder() const;
    // Reads the file again, or writes everything again.
    Q_INVOKABLE void retry();

signals:
    void changed();

private:
    void update(const qc::prefs::PreferencesStore::Health &health);

    std::shared_ptr<qc::prefs::PreferencesStore> m_store;
    bool m_unreadable = false;
    QString m_message;
    QString m_filePath;
    QString m_folderPath;
};
