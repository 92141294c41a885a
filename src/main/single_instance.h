#pragma once

#include <memory>

#include <QObject>
#include <QString>

class QLocalServer;
class QLockFile;

namespace qc {

// One process writes a data folder at a time. The first start takes a lock
// (which the system releases when that process ends, however it ends) and
// listens on a per-user local socket; a later start for the same folder finds
// the lock taken, asks the first one to come to the front and steps aside.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // `key` names what is guarded: the data folder.
    explicit SingleInstance(const QString &key, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this process is the one to run; false after handing over to
    // the one already running.
    bool claim();

signals:
    // A later start asked this one to come to the front.
    void activationRequested();

private:
    bool listen();
    bool handOver();

    QString m_lockPath;
    QString m_serverName;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};

} // namespace qc
