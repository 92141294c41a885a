#pragma once

#include <chrono>
#include <memory>

#include <QObject>
#include <QString>

class QLocalServer;
class QLockFile;

namespace qc {

// One process writes a data folder at a time. The guard lives with the data:
// a lock file in the folder itself (which the system releases when its process
// ends, however it ends), so two logins, two runtime folders or two spellings
// of the folder's path all find it. The process that holds it listens on a
// local socket in the same folder (or, where that path is too long for a
// socket, one named by the folder's canonical path); a later start for the
// same folder asks it to come to the front and steps aside once it answers.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Outcome {
        Run,           // this process holds the lock
        HandedOver,    // the one already running answered: this one ends
        Unguarded,     // no lock can be made in the folder: run read-only
        HeldElsewhere, // the lock is held by a process that does not answer: run read-only
    };

    // `folder` is the data folder; empty when there is none.
    explicit SingleInstance(const QString &folder, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock, or hands over to its holder. A holder that has stopped
    // answering because it is ending is waited for, up to `endingWait`; one
    // that takes connections but never answers, up to `answerWait`.
    Outcome claim(std::chrono::milliseconds endingWait = std::chrono::seconds(10),
                  std::chrono::milliseconds answerWait = std::chrono::seconds(3));

    // One more try at the lock after claim() could not have it.
    bool retake();

    // The process is ending: later starts get no answer and wait for the lock
    // instead of handing over to a window that is going away.
    void stopAnswering();
    // The window stays after all: later starts are handed over to it again.
    void resumeAnswering();

    bool holdsLock() const { return m_holds; }

signals:
    // A later start asked this one to come to the front.
    void activationRequested();

private:
    bool tryLock(bool *unguarded);
    void listen();
    enum class HandOver { Answered, Refused, Silent };
    HandOver handOver(const QString &serverName);

    // Windows: a named mutex that dies with the process holding it, so that a
    // lock file left by a killed holder is taken over even when Windows has
    // given its process id to another process since.
    bool claimOwnerName();

    QString m_lockPath;
    QString m_ownerName;
    void *m_owner = nullptr;
    QString m_serverName;         // in the data folder
    QString m_fallbackServerName; // in the runtime folder, named by the canonical path
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    QString m_listeningName;
    bool m_holds = false;
    bool m_answering = true;
};

} // namespace qc
