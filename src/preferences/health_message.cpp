#include "health_message.h"

#include <cstdio>

#include "local_time.h"

namespace qc::prefs {

namespace {

std::string clockTime(std::int64_t micros)
{
    const LocalDateTime local = toLocal(Instant(Micros(micros)));
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", local.hour, local.minute);
    return text;
}

std::string whyWritesFail(const PreferencesStore::Health &health)
{
    if (health.noFolder)
        return "there is no folder to keep the data file in.";
    switch (health.kind) {
    case FailureKind::DiskFull:
        return "the disk is full.";
    case FailureKind::ReadOnly:
        return "the disk is read-only.";
    case FailureKind::NoPermission:
        return "the data folder does not allow writing.";
    case FailureKind::FolderInPlace:
        return "a folder is in the place of the data file.";
    case FailureKind::FileRefuses:
        return "the data file " + (health.file.empty() ? std::string() : pathToUtf8(health.file.filename()) + " ") +
               "does not allow changes.";
    case FailureKind::TooLarge:
    case FailureKind::DanglingLink:
    case FailureKind::Other:
        break;
    }
    return health.reason.empty() ? "the data file could not be written."
                                 : "the data file could not be written (" + health.reason + ").";
}

} // namespace

std::string healthMessage(const PreferencesStore::Health &health)
{
    using State = PreferencesStore::Health::State;
    switch (health.state) {
    case State::Fine:
        return {};
    case State::Unreadable: {
        std::string why;
        if (health.tooDeep)
            why = " (it is nested too deeply)";
        else if (health.kind == FailureKind::FolderInPlace)
            why = " (a folder is in its place)";
        else if (health.kind == FailureKind::NoPermission)
            why = " (reading it is not allowed)";
        else if (health.kind == FailureKind::TooLarge)
            why = " (it is too large)";
        else if (health.kind == FailureKind::DanglingLink)
            why = " (it is a link to a file that does not exist)";
        return "Your data file could not be read" + why +
               ", so nothing you change is being saved. The file is kept as it was.";
    }
    case State::WritesFailing: {
        const std::string since = health.unsavedSinceMicros
                                      ? "Changes since " + clockTime(*health.unsavedSinceMicros) + " are not saved: "
                                      : "Changes are not saved: ";
        return since + whyWritesFail(health);
    }
    }
    return {};
}

std::string unsavedAtQuitMessage(const PreferencesStore::Health &health, std::optional<std::int64_t> sinceMicros,
                                 bool stillWriting)
{
    const std::string changes =
        sinceMicros ? "Your changes since " + clockTime(*sinceMicros) : std::string("Your latest changes");
    if (stillWriting && health.state != PreferencesStore::Health::State::WritesFailing)
        return changes + " are not saved yet: the disk has not finished writing them.";
    return changes + " are not saved: " + whyWritesFail(health);
}

std::string copyFailureMessage(FailureKind kind, const std::string &reason)
{
    switch (kind) {
    case FailureKind::DiskFull:
        return "The copy could not be saved: that disk is full.";
    case FailureKind::ReadOnly:
        return "The copy could not be saved: that disk is read-only.";
    case FailureKind::NoPermission:
    case FailureKind::FileRefuses:
        return "The copy could not be saved: that folder does not allow writing.";
    case FailureKind::FolderInPlace:
        return "The copy could not be saved: a folder has that name.";
    default:
        break;
    }
    return reason.empty() ? "The copy could not be saved." : "The copy could not be saved (" + reason + ").";
}

std::string unsavedAtLastEndMessage(std::int64_t sinceMicros)
{
    if (sinceMicros <= 0)
        return "Your last changes before Qada Counter closed could not be saved.";
    const LocalDateTime local = toLocal(Instant(Micros(sinceMicros)));
    char date[16];
    std::snprintf(date, sizeof date, "%d/%d/%lld", local.month, local.day, static_cast<long long>(local.year));
    return "Your changes since " + clockTime(sinceMicros) + " on " + date +
           " could not be saved before Qada Counter closed.";
}

} // namespace qc::prefs
