#include "single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

namespace qc {

namespace {

constexpr QByteArrayView kActivate = "activate\n";

// A private per-user folder for the lock and, on Unix, the socket.
QString runtimeFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    return folder;
}

} // namespace

SingleInstance::SingleInstance(const QString &key, QObject *parent)
    : QObject(parent)
{
    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(24));
    const QString base = QStringLiteral("qada-counter-") + digest;
    const QString folder = runtimeFolder();
    m_lockPath = folder + QLatin1Char('/') + base + QStringLiteral(".lock");
#ifdef Q_OS_WIN
    // A pipe name; the user-only access option below keeps others out.
    m_serverName = base;
#else
    m_serverName = folder + QLatin1Char('/') + base + QStringLiteral(".socket");
#endif
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim()
{
    m_lock = std::make_unique<QLockFile>(m_lockPath);
    // Never stale by age: only a lock whose process is gone is taken over.
    m_lock->setStaleLockTime(0);
    // The first one may be just starting or just ending: look a few times.
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (m_lock->tryLock(0))
            return listen();
        if (m_lock->error() != QLockFile::LockFailedError)
            return true; // the lock cannot be had at all: better to run than to refuse
        if (handOver())
            return false;
        QThread::msleep(100);
    }
    return false;
}

bool SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a process that was killed; the lock says it is ours now.
    QLocalServer::removeServer(m_serverName);
    m_server->listen(m_serverName);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().contains(kActivate.data()))
                    emit activationRequested();
            });
        }
    });
    // Even when listening failed this process holds the lock and must run.
    return true;
}

bool SingleInstance::handOver()
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(500))
        return false;
    socket.write(kActivate.data(), kActivate.size());
    socket.waitForBytesWritten(500);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(500);
    return true;
}

} // namespace qc
