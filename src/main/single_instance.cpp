#include "single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "desktop_shell.h"
#include "file_ops.h"
#include "support_folder.h"

namespace qc {

namespace {

constexpr QByteArrayView kActivate = "activate\n";
constexpr QByteArrayView kActivated = "ok\n";
// Longest path a Unix socket's address holds, less its terminating NUL.
constexpr qsizetype kLongestSocketPath = 107;

// A private per-user folder for the socket when the data folder's path is too long.
QString runtimeFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    return folder;
}

// The folder as the file system knows it: links and doubled separators
// resolved. Made first (the owner's alone) so that it can be resolved and hold the lock.
QString canonicalFolder(const QString &folder)
{
    std::string ignored;
    prefs::systemFileOps()->createDirectories(prefs::pathFromUtf8(folder.toStdString()), ignored);
    const QString canonical = QFileInfo(folder).canonicalFilePath();
#ifdef Q_OS_WIN
    return canonical.isEmpty() ? QString() : canonical.toLower();
#else
    return canonical;
#endif
}

} // namespace

SingleInstance::SingleInstance(const QString &folder, QObject *parent)
    : QObject(parent)
{
    const QString canonical = folder.isEmpty() ? QString() : canonicalFolder(folder);
    const QString key = canonical.isEmpty() ? QStringLiteral("no data folder") : canonical;
    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(24));
    const QString base = QStringLiteral("qada-counter-") + digest;
    if (canonical.isEmpty()) {
        // Without a data folder nothing is written; the lock only keeps one window.
        m_lockPath = runtimeFolder() + QLatin1Char('/') + base + QStringLiteral(".lock");
    } else {
        m_lockPath = canonical + QStringLiteral("/qada-counter.lock");
#ifndef Q_OS_WIN
        const QString inFolder = canonical + QStringLiteral("/qada-counter.socket");
        if (QFile::encodeName(inFolder).size() <= kLongestSocketPath)
            m_serverName = inFolder;
#endif
    }
#ifdef Q_OS_WIN
    // A pipe name; the user-only access option below keeps others out.
    m_fallbackServerName = base;
    m_ownerName = base;
#else
    m_fallbackServerName = runtimeFolder() + QLatin1Char('/') + base + QStringLiteral(".socket");
#endif
}

SingleInstance::~SingleInstance()
{
#ifdef Q_OS_WIN
    if (m_owner)
        CloseHandle(m_owner);
#endif
}

bool SingleInstance::claimOwnerName()
{
#ifdef Q_OS_WIN
    if (m_owner)
        return true;
    // Every session of the user (a second login over Remote Desktop too)
    // meets the same name; where the global namespace is refused, the
    // session's own.
    for (const QString &scope : {QStringLiteral("Global\\"), QStringLiteral("Local\\")}) {
        const std::wstring name = (scope + m_ownerName).toStdWString();
        HANDLE owner = CreateMutexW(nullptr, FALSE, name.c_str());
        if (!owner) {
            if (GetLastError() == ERROR_ACCESS_DENIED)
                continue;
            return true; // no such object at all: the lock file alone decides
        }
        if (GetLastError() == ERROR_ALREADY_EXISTS) {
            CloseHandle(owner); // a live process holds the name
            return false;
        }
        m_owner = owner;
        return true;
    }
    return true;
#else
    return true;
#endif
}

bool SingleInstance::tryLock(bool *unguarded)
{
    if (!m_lock) {
        m_lock = std::make_unique<QLockFile>(m_lockPath);
        // Never stale by age: only a lock whose process is gone is taken over.
        m_lock->setStaleLockTime(0);
    }
    if (!claimOwnerName()) {
        if (unguarded)
            *unguarded = false;
        return false;
    }
    bool locked = m_lock->tryLock(0);
#ifdef Q_OS_WIN
    // No live process holds the name, so a lock file still there was left by
    // one that was killed; QLockFile judges it by a process id that may be
    // another's by now. Removing it fails while a holder has it open (one
    // on another computer sharing the folder).
    if (!locked && m_owner && m_lock->error() == QLockFile::LockFailedError && m_lock->removeStaleLockFile())
        locked = m_lock->tryLock(0);
#endif
    if (locked) {
        m_holds = true;
        listen();
        return true;
    }
    if (unguarded)
        *unguarded = m_lock->error() != QLockFile::LockFailedError;
    return false;
}

SingleInstance::Outcome SingleInstance::claim(std::chrono::milliseconds endingWait,
                                              std::chrono::milliseconds answerWait)
{
    const QDeadlineTimer ending(endingWait);
    const QDeadlineTimer silent(answerWait);
    bool anySilent = false;
    while (true) {
        bool unguarded = false;
        if (tryLock(&unguarded))
            return Outcome::Run;
        if (unguarded)
            return Outcome::Unguarded;
        // The holder listens on one of the two names; a holder that is ending
        // has stopped listening and is waited for.
        for (const QString &name : {m_serverName, m_fallbackServerName}) {
            if (name.isEmpty())
                continue;
            const HandOver answer = handOver(name);
            if (answer == HandOver::Answered)
                return Outcome::HandedOver;
            anySilent = anySilent || answer == HandOver::Silent;
        }
        if (ending.hasExpired() || (anySilent && silent.hasExpired()))
            return Outcome::HeldElsewhere;
        QThread::msleep(50);
    }
}

bool SingleInstance::retake()
{
    return m_holds || tryLock(nullptr);
}

void SingleInstance::listen()
{
    m_answering = true;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    bool listening = false;
    for (const QString &name : {m_serverName, m_fallbackServerName}) {
        if (name.isEmpty())
            continue;
        // A socket left by a process that was killed; the lock says it is ours now.
        QLocalServer::removeServer(name);
        if (m_server->listen(name)) {
            listening = true;
            m_listeningName = name;
            break;
        }
    }
    if (!listening)
        return; // this process holds the lock and runs; later starts wait, then open read-only
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (!socket->readAll().contains(kActivate.data()))
                    return;
                if (!m_answering) {
                    socket->abort();
                    return;
                }
                emit activationRequested();
                socket->write(kActivated.data(), kActivated.size());
                socket->flush();
            });
        }
    });
}

void SingleInstance::stopAnswering()
{
    m_answering = false;
    if (m_server)
        m_server->close();
}

void SingleInstance::resumeAnswering()
{
    if (!m_holds || m_answering || !m_server || m_listeningName.isEmpty())
        return;
    m_answering = true;
    QLocalServer::removeServer(m_listeningName);
    m_server->listen(m_listeningName);
}

SingleInstance::HandOver SingleInstance::handOver(const QString &serverName)
{
    // The running window may take the foreground only if this process, which
    // the person just started, lets it.
    desktop::allowHandOver();
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(500))
        return HandOver::Refused;
    socket.write(kActivate.data(), kActivate.size());
    socket.waitForBytesWritten(500);
    // The holder says so once its window is on its way to the front; one
    // that is ending closes the connection without a word.
    QByteArray reply;
    const QDeadlineTimer answer(1000);
    while (!reply.contains(kActivated.data()) && !answer.hasExpired() &&
           socket.state() == QLocalSocket::ConnectedState) {
        if (socket.waitForReadyRead(static_cast<int>(answer.remainingTime())))
            reply += socket.readAll();
    }
    reply += socket.readAll();
    socket.abort();
    if (reply.contains(kActivated.data()))
        return HandOver::Answered;
    return answer.hasExpired() ? HandOver::Silent : HandOver::Refused;
}

} // namespace qc
