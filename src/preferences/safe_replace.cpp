// Replacing the file safely: a new temporary file in the target's folder,
// every byte written and flushed, then renamed over the old one.

#include "preferences_store.h"

#include <atomic>
#include <cstdio>
#include <random>

namespace qc::prefs {

namespace {

// Joins a seed drawn once per process, padded to 16 hex digits, with a counter that starts at 1.
// The fixed width keeps two calls in one process from giving the same text, and the seed tells
// processes apart.
std::string uniqueSuffix()
{
    static std::atomic<std::uint64_t> counter{0};
    static const std::uint64_t seed = [] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }();
    const std::uint64_t n = counter.fetch_add(1) + 1;
    // At most 16 digits for each number and the terminator: 33 of the 40 bytes.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%016llx%llx", static_cast<unsigned long long>(seed),
                  static_cast<unsigned long long>(n));
    return buf;
}

} // namespace

PreferencesStore::WriteOutcome PreferencesStore::writeOnWorker(const std::string &text)
{
    std::filesystem::path folder;
    {
        // Only the folder is copied under the lock; the slow disk work below runs without it.
        std::lock_guard lock(m_mutex);
        folder = m_folder;
    }
    WriteOutcome outcome;
    if (folder.empty()) {
        log("Unable to determine where to write preferences.");
        outcome.noFolder = true;
        outcome.reason = "no folder for the data file";
        return outcome;
    }
    auto &files = *m_options.files;
    if (!files.exists(folder)) {
        std::string error;
        const bool tooLong = pathLength(folder) > kMaxFolderPathLength;
        if (tooLong)
            error = "the folder path is longer than " + std::to_string(kMaxFolderPathLength) + " characters";
        if (tooLong || !files.createDirectories(folder, error)) {
            outcome.kind = files.lastFailure();
            log("Error saving preferences to disk: " + error);
            outcome.reason = error;
            return outcome;
        }
    }

    // A link is replaced at its target, in the target's folder, so it stays a link.
    return replaceOnWorker(files.resolveLinks(folder / pathFromUtf8(m_options.fileName)), temporaryPrefix(), text,
                           true);
}

// The target stays untouched until the rename: any failure before it leaves the old file whole and
// removes the temporary one.
PreferencesStore::WriteOutcome PreferencesStore::replaceOnWorker(const std::filesystem::path &target,
                                                                 const std::string &temporaryPrefix,
                                                                 const std::string &text, bool keepPermissions)
{
    WriteOutcome outcome;
    auto &files = *m_options.files;
    std::string error;
    // The kind is read before the temporary file is removed, since the removal is a file operation
    // of its own. A null pointer means there is none to remove: it was never created, or it has
    // already been renamed.
    auto fail = [&](const std::filesystem::path *temporary) {
        outcome.kind = files.lastFailure();
        if (temporary)
            files.remove(*temporary);
        log("Error saving preferences to disk: " + error);
        outcome.reason = error;
        return outcome;
    };
    const auto targetFolder = target.parent_path();
    // Same folder as the target, because a rename cannot cross file systems.
    const auto temporary = targetFolder / pathFromUtf8(temporaryPrefix + uniqueSuffix());
    if (!files.createNew(temporary, error))
        return fail(nullptr);
    if (keepPermissions)
        files.keepPermissionsOf(target);
    const std::size_t wrote = files.write(text, error);
    // A short write counts as failure even without an error text: 4096 of 10000 bytes gives "only
    // 4096 of 10000 bytes were written".
    if (wrote != text.size()) {
        if (error.empty())
            error = "only " + std::to_string(wrote) + " of " + std::to_string(text.size()) + " bytes were written";
        std::string ignored;
        files.close(ignored);
        return fail(&temporary);
    }
    // Flushed before the rename, or a power cut could leave the target's name on a file whose
    // bytes never reached the disk.
    if (!files.syncFile(error)) {
        std::string ignored;
        files.close(ignored);
        return fail(&temporary);
    }
    if (!files.close(error))
        return fail(&temporary);
    if (!files.replace(temporary, target, error)) {
        WriteOutcome refused = fail(&temporary);
        // The folder took the new file: what refuses is the data file itself
        // (immutable, or another's in a shared folder).
        if (refused.kind == FailureKind::NoPermission)
            refused.kind = FailureKind::FileRefuses;
        return refused;
    }
    // The rename is an entry in the folder, which needs its own flush to outlast a power cut.
    if (!files.syncFolder(targetFolder, error))
        return fail(nullptr);
    outcome.ok = true;
    return outcome;
}

} // namespace qc::prefs
