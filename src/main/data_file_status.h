#pragma once

#include <functional>
#include <memory>
#include <optional>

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
    QML_UNCREATABLE("Shared by everything that uses the data file")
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
    // The question asked when closing while changes are not on disk.
    Q_PROPERTY(QString unsavedQuestion READ unsavedQuestion NOTIFY quitQuestionChanged)
    // Said once at start when the last run ended with changes not on disk.
    Q_PROPERTY(QString lastEndNotice READ lastEndNotice NOTIFY changed)

public:
    // Whether this process guards the data folder against a second writer.
    enum class Guard {
        Held,
        Unavailable,   // no lock can be made in the folder
        HeldElsewhere, // another process holds it and does not answer
    };

    // The one state of the data in `store`, shared by everything that shows or
    // changes it (the counters, the statistics), so that what one of them
    // learns (a second window holds the data) holds for all. Made on first
    // use; it lives as long as someone holds it.
    static std::shared_ptr<DataFileStatus> of(const std::shared_ptr<qc::prefs::PreferencesStore> &store);
    ~DataFileStatus() override;

    // Without the guard the data is shown read-only; "Try again" calls
    // `retake`, and the data becomes changeable once it succeeds.
    void setGuard(Guard guard, std::function<bool()> retake);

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

    // Closing: true when every change is on disk. Otherwise false, and then
    // either quitReady() once the changes still on their way are written, or
    // quitQuestionNeeded() when they cannot be (or take too long).
    Q_INVOKABLE bool mayQuit();
    // From the question: write everything again, and quit when that works.
    Q_INVOKABLE void retryAndQuit();
    // From the question: the next mayQuit() says yes.
    Q_INVOKABLE void quitWithoutSaving();
    // From the question: the window stays open after all.
    Q_INVOKABLE void stayOpen();
    // Where "Save a copy elsewhere…" proposes to put it, and the copy itself;
    // a relative path is taken from the documents folder. copySaved() tells.
    Q_INVOKABLE QString suggestedCopyPath() const;
    // A path typed by the person, completed: a relative one is taken from the
    // folder of `proposal`, a folder gets the name of `proposal`.
    static QString chosenPath(const QString &typed, const QString &proposal);
    // In the documents folder (else the home folder), `name` with today's date.
    static QString datedDocumentPath(const QString &prefix, const QString &suffix);
    // A file already at the place is replaced only when `replace` says so;
    // else copyReplaceAsked() asks first.
    Q_INVOKABLE void saveCopy(const QString &path, bool replace = false);
    // "A file named … is already there. Replace it?"
    static QString replaceQuestion(const QString &path);
    QString unsavedQuestion() const { return m_unsavedQuestion; }
    QString lastEndNotice() const { return m_lastEndNotice; }

signals:
    void changed();
    void quitReady();
    void quitQuestionNeeded();
    // The window is closing but waits for its writes (or asks): a later start
    // must not be handed over to it. closingAbandoned(): it stays after all.
    void closingBegun();
    void closingAbandoned();
    void quitQuestionChanged();
    void copySaved(bool ok, const QString &message);
    void copyReplaceAsked(const QString &question);

private:
    explicit DataFileStatus(std::shared_ptr<qc::prefs::PreferencesStore> store);
    void update(const qc::prefs::PreferencesStore::Health &health);
    void updateAccess();
    // Why nothing can be changed now, in the installed language; empty when it can.
    QString blockedReason() const;
    void refresh();
    // Every text made again in the language just installed.
    void retranslate();
    void waitForWrites(bool stillWritingAsks);
    void askAtQuit(bool stillWriting);

    std::shared_ptr<qc::prefs::PreferencesStore> m_store;
    bool m_unreadable = false;
    QString m_message;
    QString m_filePath;
    QString m_folderPath;
    QString m_changesBlockedReason;
    bool m_loading = false;
    // The core's sentences, kept to be said again in another language.
    qc::Sentence m_health;
    qc::Sentence m_unsaved;
    std::optional<qc::Sentence> m_lastEnd;
    QString m_healthMessage;
    Guard m_guard = Guard::Held;
    std::function<bool()> m_retake;
    QString m_unsavedQuestion;
    QString m_lastEndNotice;
    bool m_quitApproved = false;
    int m_quitWait = 0; // which wait for writes is the latest
};
