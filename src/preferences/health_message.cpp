/*
 * Turns the state of the data file and the outcome of saving a copy into sentences for the user.
 * Four public functions each cover one occasion: while running, at quit, after a failed copy or
 * backup, and at a later start. The first two share whyWritesFail for the reason, and clockTime
 * supplies the time wherever one is named. Nothing is kept between calls, so the result depends on
 * the arguments and on how toLocal converts a time. Each text is an English literal wrapped in
 * QT_TRANSLATE_NOOP, which lets Qt's tools collect it for translation and leaves the literal
 * itself unchanged.
 */
#include "health_message.h"

#include <cstdio>

#include "local_time.h"

namespace qc::prefs {

namespace {

// Hour and minute are padded to two digits, so hour 9 and minute 5 give "09:05". That is five
// characters and the terminator, within the eight bytes of the buffer. Seconds and date are
// dropped.
Sentence clockTime(std::int64_t micros)
{
    const LocalDateTime local = toLocal(Instant(Micros(micros)));
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", local.hour, local.minute);
    return Sentence::figure(text);
}

// Gives a clause that begins in lower case and brings its own full stop, because callers put it
// after a colon at the end of their sentence. A new reason must keep that form or the joined
// sentence reads wrongly.
Sentence whyWritesFail(const PreferencesStore::Health &health)
{
    // Tested before the kind: without a folder this answer wins, whatever kind and reason hold.
    if (health.noFolder)
        return Sentence::text(QT_TRANSLATE_NOOP("Sentence", "there is no folder to keep the data file in."));
    switch (health.kind) {
    case FailureKind::DiskFull:
        return Sentence::text(QT_TRANSLATE_NOOP("Sentence", "the disk is full."));
    case FailureKind::ReadOnly:
        return Sentence::text(QT_TRANSLATE_NOOP("Sentence", "the disk is read-only."));
    case FailureKind::NoPermission:
        return Sentence::text(QT_TRANSLATE_NOOP("Sentence", "the data folder does not allow writing."));
    case FailureKind::FolderInPlace:
        return Sentence::text(QT_TRANSLATE_NOOP("Sentence", "a folder is in the place of the data file."));
    case FailureKind::FileRefuses:
        // The name is put in only when there is a path to take it from, and then only its last
        // part: /home/a/data.json is shown as data.json.
        if (health.file.empty())
            return Sentence::text(QT_TRANSLATE_NOOP("Sentence", "the data file does not allow changes."));
        return Sentence::text(QT_TRANSLATE_NOOP("Sentence", "the data file %1 does not allow changes."),
                              {Sentence::verbatim(pathToUtf8(health.file.filename()))});
    // These kinds have no wording of their own for a failed write and go on to the general text
    // below. They are listed instead of using a default, so that a compiler which checks enum
    // switches can point out a kind added later.
    case FailureKind::TooLarge:
    case FailureKind::DanglingLink:
    case FailureKind::NotAFile:
    case FailureKind::OwnFile:
    case FailureKind::BadValue:
    case FailureKind::Other:
        break;
    }
    // An empty reason would leave a bare "()" in the sentence, so that case has a text without
    // brackets.
    if (health.reason.empty())
        return Sentence::text(QT_TRANSLATE_NOOP("Sentence", "the data file could not be written."));
    return Sentence::text(QT_TRANSLATE_NOOP("Sentence", "the data file could not be written (%1)."),
                          {Sentence::verbatim(health.reason)});
}

} // namespace

// An empty Sentence means there is nothing to tell. For an unreadable file the tests run from top
// to bottom and the first match returns; a kind without a test, such as DiskFull, ends at the
// general sentence, which names no cause.
Sentence healthMessage(const PreferencesStore::Health &health)
{
    using State = PreferencesStore::Health::State;
    switch (health.state) {
    case State::Fine:
        return {};
    case State::Unreadable:
        // Depth has its own flag and is asked first, so it decides the text even if kind holds
        // something else.
        if (health.tooDeep)
            return Sentence::text(QT_TRANSLATE_NOOP("Sentence",
                "Your data file could not be read (it is nested too deeply), so nothing "
                "you change is being saved. The file is kept as it was."));
        if (health.kind == FailureKind::FolderInPlace)
            return Sentence::text(QT_TRANSLATE_NOOP("Sentence",
                "Your data file could not be read (a folder is in its place), so nothing "
                "you change is being saved. The file is kept as it was."));
        if (health.kind == FailureKind::NoPermission)
            return Sentence::text(QT_TRANSLATE_NOOP("Sentence",
                "Your data file could not be read (reading it is not allowed), so "
                "nothing you change is being saved. The file is kept as it was."));
        if (health.kind == FailureKind::TooLarge)
            return Sentence::text(QT_TRANSLATE_NOOP("Sentence",
                "Your data file could not be read (it is too large), so nothing you "
                "change is being saved. The file is kept as it was."));
        if (health.kind == FailureKind::NotAFile)
            return Sentence::text(QT_TRANSLATE_NOOP("Sentence",
                "Your data file could not be read (it is not a file but a pipe, a socket or "
                "a device), so nothing you change is being saved. It is left as it is."));
        // Both conditions are needed: badValue is dereferenced here, and without it a BadValue
        // failure falls through to the general sentence. Its text stands between two sentences, so
        // it has to be a complete one with its own full stop.
        if (health.kind == FailureKind::BadValue && health.badValue)
            return Sentence::text(QT_TRANSLATE_NOOP("Sentence",
                "Your data file could not be read: %1 Nothing you change is being saved, and "
                "the file is kept as it was."), {*health.badValue});
        if (health.kind == FailureKind::DanglingLink)
            return Sentence::text(QT_TRANSLATE_NOOP("Sentence",
                "Your data file could not be read (it is a link to a file that does not "
                "exist), so nothing you change is being saved. The file is kept as it "
                "was."));
        return Sentence::text(QT_TRANSLATE_NOOP("Sentence",
            "Your data file could not be read, so nothing you change is being saved. "
            "The file is kept as it was."));
    case State::WritesFailing:
        // Without a start time the sentence leaves it out. In the other text %1 is the time and %2
        // the reason, so the order of the arguments matters.
        if (!health.unsavedSinceMicros)
            return Sentence::text(QT_TRANSLATE_NOOP("Sentence", "Changes are not saved: %1"), {whyWritesFail(health)});
        return Sentence::text(QT_TRANSLATE_NOOP("Sentence", "Changes since %1 are not saved: %2"),
                              {clockTime(*health.unsavedSinceMicros), whyWritesFail(health)});
    }
    // Reached only if state holds a value that none of the cases names; it is then treated like
    // Fine.
    return {};
}

// The start time comes from sinceMicros and not from health.unsavedSinceMicros, so the caller
// decides which moment is named.
Sentence unsavedAtQuitMessage(const PreferencesStore::Health &health, std::optional<std::int64_t> sinceMicros,
                              bool stillWriting)
{
    // A write still under way is reported as "not saved yet", without a reason. Once the state is
    // WritesFailing the known cause is more use, so even with stillWriting set the texts further
    // down are taken.
    if (stillWriting && health.state != PreferencesStore::Health::State::WritesFailing) {
        if (!sinceMicros)
            return Sentence::text(QT_TRANSLATE_NOOP(
                "Sentence", "Your latest changes are not saved yet: the disk has not finished writing them."));
        return Sentence::text(QT_TRANSLATE_NOOP("Sentence", "Your changes since %1 are not saved yet: the disk has "
                                                            "not finished writing them."),
                              {clockTime(*sinceMicros)});
    }
    if (!sinceMicros)
        return Sentence::text(QT_TRANSLATE_NOOP("Sentence", "Your latest changes are not saved: %1"),
                              {whyWritesFail(health)});
    return Sentence::text(QT_TRANSLATE_NOOP("Sentence", "Your changes since %1 are not saved: %2"),
                          {clockTime(*sinceMicros), whyWritesFail(health)});
}

// Backup and copy have separate whole sentences instead of one with the noun put in, so that each
// can be translated as a unit. QT_TRANSLATE_NOOP needs a literal, which is why it stands inside
// both branches of the choice.
Sentence copyFailureMessage(FailureKind kind, const std::string &reason, CopyOf what)
{
    const bool backup = what == CopyOf::Backup;
    switch (kind) {
    case FailureKind::DiskFull:
        return Sentence::text(backup
                ? QT_TRANSLATE_NOOP("Sentence", "The backup could not be saved: that disk is full.")
                : QT_TRANSLATE_NOOP("Sentence", "The copy could not be saved: that disk is full."));
    case FailureKind::ReadOnly:
        return Sentence::text(backup
                ? QT_TRANSLATE_NOOP("Sentence", "The backup could not be saved: that disk is read-only.")
                : QT_TRANSLATE_NOOP("Sentence", "The copy could not be saved: that disk is read-only."));
    // For a copy, both kinds come down to the same advice about the chosen folder, while
    // whyWritesFail keeps them apart.
    case FailureKind::NoPermission:
    case FailureKind::FileRefuses:
        return Sentence::text(backup
                ? QT_TRANSLATE_NOOP("Sentence", "The backup could not be saved: that folder does not allow writing.")
                : QT_TRANSLATE_NOOP("Sentence", "The copy could not be saved: that folder does not allow writing."));
    case FailureKind::FolderInPlace:
        return Sentence::text(backup
                ? QT_TRANSLATE_NOOP("Sentence", "The backup could not be saved: a folder has that name.")
                : QT_TRANSLATE_NOOP("Sentence", "The copy could not be saved: a folder has that name."));
    case FailureKind::OwnFile:
        return Sentence::text(backup
                ? QT_TRANSLATE_NOOP("Sentence", "The backup was not saved: Qada Counter keeps its own files "
                                                "there. Please choose another place.")
                : QT_TRANSLATE_NOOP("Sentence", "The copy was not saved: Qada Counter keeps its own files "
                                                "there. Please choose another place."));
    // Other kinds, TooLarge for example, are told through the reason text, or by the plain
    // sentence when there is none.
    default:
        break;
    }
    if (reason.empty())
        return Sentence::text(backup ? QT_TRANSLATE_NOOP("Sentence", "The backup could not be saved.")
                                     : QT_TRANSLATE_NOOP("Sentence", "The copy could not be saved."));
    return Sentence::text(backup ? QT_TRANSLATE_NOOP("Sentence", "The backup could not be saved (%1).")
                                 : QT_TRANSLATE_NOOP("Sentence", "The copy could not be saved (%1)."),
        {Sentence::verbatim(reason)});
}

Sentence unsavedAtLastEndMessage(std::int64_t sinceMicros)
{
    // Zero or a negative value counts as "time not known" here, where the other functions use an
    // empty optional. Converting it would show a meaningless date.
    if (sinceMicros <= 0)
        return Sentence::text(
            QT_TRANSLATE_NOOP("Sentence", "Your last changes before Qada Counter closed could not be saved."));
    const LocalDateTime local = toLocal(Instant(Micros(sinceMicros)));
    char date[32];
    // Month, day, year without padding, so 9 March 2025 becomes "3/9/2025". The order is fixed
    // here and does not follow the user's locale.
    std::snprintf(date, sizeof date, "%d/%d/%lld", local.month, local.day, static_cast<long long>(local.year));
    return Sentence::text(
        QT_TRANSLATE_NOOP("Sentence", "Your changes since %1 on %2 could not be saved before Qada Counter closed."),
        {clockTime(sinceMicros), Sentence::figure(date)});
}

} // namespace qc::prefs
