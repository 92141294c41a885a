// Backups: files read for a restore, the whole contents replaced and put
// back, and the copies the store keeps by itself in the backups folder.

#include "preferences_store.h"

#include <algorithm>
#include <cstdio>

#include "clock.h"
#include "local_time.h"
#include "store_text.h"

namespace qc::prefs {

namespace {

// Neither prefix begins with the other, so a name belongs to one kind at most when keepCopies
// prunes.
constexpr std::string_view kDailyPrefix = "daily-";
constexpr std::string_view kBeforePrefix = "before-";
constexpr std::string_view kCopySuffix = ".json";
constexpr std::size_t kLongestReason = 40;

// Lower-case letters, digits and single dashes: safe in a file name everywhere.
std::string cleanReason(std::string_view reason)
{
    // "Restore: My File!" becomes "restore-my-file": the colon gives a dash, the space after it
    // adds none, and the dash from the exclamation mark is trimmed. Each byte of a non-ASCII
    // letter counts as a separator too.
    std::string out;
    for (const char c : reason) {
        if (out.size() >= kLongestReason)
            break;
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            out.push_back(c);
        else if (c >= 'A' && c <= 'Z')
            out.push_back(static_cast<char>(c - 'A' + 'a'));
        else if (!out.empty() && out.back() != '-')
            out.push_back('-');
    }
    while (!out.empty() && out.back() == '-')
        out.pop_back();
    return out.empty() ? "change" : out;
}

bool startsWith(std::string_view text, std::string_view start)
{
    // substr stops at the end of a shorter text, so the comparison fails instead of reading past
    // it.
    return text.substr(0, start.size()) == start;
}

bool endsWith(std::string_view text, std::string_view end)
{
    // The size is compared first: the subtraction would wrap for a shorter text and substr would
    // throw.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool blank(const std::string &text)
{
    // Also true for a text of no bytes at all.
    return std::all_of(text.begin(), text.end(), isJsonSpace);
}

} // namespace

// Null means that the member is absent; a member holding JSON null gives a valid pointer. The
// pointer leads into the view's data and must not be kept longer than that.
const nlohmann::ordered_json *PreferencesStore::View::find(const std::string &key) const
{
    const auto it = m_data.find(m_prefix + key);
    return it == m_data.end() ? nullptr : &*it;
}

bool PreferencesStore::View::hasAnyKey() const
{
    for (auto it = m_data.begin(); it != m_data.end(); ++it) {
        // A key that is the bare prefix does not count: with "p." as the prefix, "p.x" does and
        // "p." does not.
        if (it.key().size() > m_prefix.size() && startsWith(it.key(), m_prefix))
            return true;
    }
    return false;
}

// Must be called before the change it guards: the contents are copied here, on the calling thread,
// and only the writing is left to the worker. The callback, if given, gets the copy's file name,
// or nothing when no copy was made.
void PreferencesStore::keepCopyBeforeChange(std::string_view reason,
                                            std::function<void(std::optional<std::string>)> kept)
{
    if (!acceptsChanges()) {
        // report passes on a bool, which the wrapper drops: whoever waits hears "no copy" in the
        // same form as from keepCopies.
        if (kept)
            report([kept = std::move(kept)](bool) { kept(std::nullopt); }, false);
        return;
    }
    const LocalDateTime now = toLocal(clock::now());
    char stamp[40];
    // Zero padding makes alphabetical order the order of time, on which the pruning in keepCopies
    // relies: 9:05:02 is written 090502, before 101500.
    std::snprintf(stamp, sizeof stamp, "%04lld%02d%02d-%02d%02d%02d", static_cast<long long>(now.year), now.month,
                  now.day, now.hour, now.minute, now.second);
    auto contents = std::make_shared<Contents>();
    {
        std::lock_guard lock(m_mutex);
        contents->data = m_data;
        contents->asRead = m_asRead;
        m_keepRequests.push_back(
            KeepRequest{std::string(kBeforePrefix) + stamp + "-" + cleanReason(reason), std::move(contents), {},
                        std::move(kept)});
    }
    m_wake.notify_all();
}

// Only queues the request. The examine callback is run by readBackupOnWorker on the worker thread,
// so it must not touch what belongs to the interface thread.
void PreferencesStore::readBackupErased(std::filesystem::path path,
                                        std::function<void(const View &, const View &)> examine,
                                        std::function<void(BackupFile)> done)
{
    {
        std::lock_guard lock(m_mutex);
        m_backupReads.push_back(BackupRequest{std::move(path), std::move(examine), std::move(done)});
    }
    m_wake.notify_all();
}

// The checks run in order and the first that fails decides the refusal. The contents are set only
// at the very end, so a refused file carries none.
PreferencesStore::BackupFile PreferencesStore::readBackupOnWorker(const BackupRequest &request)
{
    BackupFile file;
    file.path = request.path;
    // Moves the result out, so its return value has to be returned at once; the local file is
    // spent afterwards. The text is the sentence to translate, the reason the technical detail
    // beside it.
    auto refuse = [&](BackupRefusal refusal, const char *text, std::string reason) {
        file.refusal = refusal;
        file.refusalText = Sentence::text(text);
        file.reason = std::move(reason);
        return std::move(file);
    };
    auto &files = *m_options.files;
    const auto read = files.readFile(request.path);
    if (read.status == FileOps::ReadResult::Status::Missing)
        return refuse(BackupRefusal::Missing, QT_TRANSLATE_NOOP("Sentence", "The file could not be found."), "missing");
    if (read.status == FileOps::ReadResult::Status::Error) {
        switch (read.kind) {
        case FailureKind::TooLarge:
            return refuse(BackupRefusal::TooLarge, QT_TRANSLATE_NOOP("Sentence", "The file is too large to be a Qada Counter backup."), read.error);
        case FailureKind::FolderInPlace:
            return refuse(BackupRefusal::Folder, QT_TRANSLATE_NOOP("Sentence", "This is a folder, not a backup file."), read.error);
        case FailureKind::NoPermission:
            return refuse(BackupRefusal::NoPermission, QT_TRANSLATE_NOOP("Sentence", "You do not have permission to read the file."), read.error);
        case FailureKind::NotAFile:
            return refuse(BackupRefusal::NotAFile, QT_TRANSLATE_NOOP("Sentence", "This is not a file but a pipe, a socket or a device: it cannot be a backup."), read.error);
        // A link whose target is gone is, to the user, a file that is not there.
        case FailureKind::DanglingLink:
            return refuse(BackupRefusal::Missing, QT_TRANSLATE_NOOP("Sentence", "The file could not be found."), read.error);
        default:
            return refuse(BackupRefusal::Unreadable, QT_TRANSLATE_NOOP("Sentence", "The file could not be read."), read.error);
        }
    }
    file.modifiedMicros = files.modifiedMicros(request.path);
    // Asked before parsing, which would call a file of mere white space bad JSON.
    if (blank(read.content))
        return refuse(BackupRefusal::Empty, QT_TRANSLATE_NOOP("Sentence", "The file is empty."), "empty");
    Parsed parsed = parseFileText(read.content);
    if (!parsed.ok) {
        // parseFileText gives excessive nesting the kind Other, the same as bad JSON, so the flag
        // has to tell them apart.
        if (parsed.tooDeep)
            return refuse(BackupRefusal::TooDeep, QT_TRANSLATE_NOOP("Sentence", "The file is nested too deeply to be a Qada Counter backup."),
                          parsed.reason);
        if (parsed.kind == FailureKind::TooLarge)
            return refuse(BackupRefusal::TooLarge, QT_TRANSLATE_NOOP("Sentence", "The file is too large to be a Qada Counter backup."),
                          parsed.reason);
        return refuse(BackupRefusal::NotJson, QT_TRANSLATE_NOOP("Sentence", "The file is not a Qada Counter backup: it is not JSON."), parsed.reason);
    }
    // Valid JSON such as [1, 2] parses with ok set. Opening the store takes that as empty data,
    // but a restore from it would wipe everything, so here it is refused.
    if (parsed.notObject)
        return refuse(BackupRefusal::NotObject,
                      QT_TRANSLATE_NOOP("Sentence", "The file is not a Qada Counter backup: it does not hold a set of named values."), "not an object");
    const View backup(parsed.contents.data, m_options.prefix);
    if (!backup.hasAnyKey())
        return refuse(BackupRefusal::NoData, QT_TRANSLATE_NOOP("Sentence", "The file holds no Qada Counter data."), "no member with the prefix");
    if (request.examine) {
        // What the store holds with every change so far, copied so that the
        // interface thread goes on changing it meanwhile.
        nlohmann::ordered_json now;
        {
            std::lock_guard lock(m_mutex);
            now = m_data;
        }
        // Called with the lock released, so a long comparison holds up nobody.
        request.examine(backup, View(now, m_options.prefix));
    }
    // Moved only now that examine has finished with the view of this data.
    file.contents = std::make_shared<const Contents>(std::move(parsed.contents));
    return file;
}

// Swaps in the whole contents and returns what putBack needs to undo it. Null contents are turned
// down like a store that accepts no changes: done hears false and nothing is touched.
std::optional<PreferencesStore::Replaced> PreferencesStore::replaceAll(std::shared_ptr<const Contents> contents,
                                                                       Done done)
{
    if (!acceptsChanges() || !contents) {
        report(std::move(done), false);
        return std::nullopt;
    }
    auto before = std::make_shared<Contents>();
    {
        std::lock_guard lock(m_mutex);
        before->data = m_data;
        before->asRead = m_asRead;
    }
    install(std::move(contents), std::move(done));
    // The counters are read after install, so they include its own steps and whatever the reload
    // listeners added to them.
    return Replaced{std::move(before), m_reading, m_changes};
}

// Undoes a replaceAll, provided canPutBack still agrees. It goes through install, so the counters
// move forward here too and the listeners load again.
bool PreferencesStore::putBack(const Replaced &replaced, Done done)
{
    if (!canPutBack(replaced)) {
        report(std::move(done), false);
        return false;
    }
    install(replaced.before, std::move(done));
    return true;
}

// Shared by replaceAll and putBack. The order matters: data first, then the counters, then the
// write request, and the listeners last, so that they read the new contents. The lock is released
// before they run, as they may call back into the store.
void PreferencesStore::install(std::shared_ptr<const Contents> contents, Done done)
{
    {
        std::lock_guard lock(m_mutex);
        // Anything but an object is replaced by an empty one, so m_data stays a set of named
        // members.
        m_data = contents->data.is_object() ? contents->data : nlohmann::ordered_json::object();
        m_asRead = contents->asRead;
    }
    // Whatever was taken from the contents before is of another reading now.
    ++m_reading;
    ++m_changes;
    // Whatever the users write as they load reaches the disk with the replacement.
    const Batch together(*this);
    changed(std::move(done));
    for (const auto &listener : m_reloadListeners)
        listener();
}

// Has to run before the pending write replaces the data file, since the copy is of what that write
// will overwrite.
std::optional<PreferencesStore::KeepRequest> PreferencesStore::dailyCopyDue()
{
    std::filesystem::path folder;
    std::int64_t changedAt = 0;
    {
        std::lock_guard lock(m_mutex);
        if (!m_sweepAllowed) // read-only: the folder is another's to write
            return std::nullopt;
        folder = m_folder;
        changedAt = m_lastChangeMicros;
    }
    if (folder.empty())
        return std::nullopt;
    // The day is that of the last change, not of the write: a change at 23:59 written after
    // midnight belongs to the earlier day.
    const std::string date = dateKey(Instant(Micros(changedAt)));
    if (date == m_dailyCopyDate)
        return std::nullopt;
    // Noted before the checks below, so the disk is asked once per date, whatever the answer.
    m_dailyCopyDate = date;
    auto &files = *m_options.files;
    const std::string name = std::string(kDailyPrefix) + date;
    const auto backups = folder / pathFromUtf8(m_options.backupsFolderName);
    // A copy from an earlier run on the same day stays: it holds the older state.
    if (files.exists(backups / pathFromUtf8(name + std::string(kCopySuffix))))
        return std::nullopt;
    // The file as it is on disk, before the change about to be written.
    const auto read = files.readFile(folder / pathFromUtf8(m_options.fileName));
    if (read.status != FileOps::ReadResult::Status::Ok || read.content.empty())
        return std::nullopt;
    // Null contents make keepCopies write the text exactly as read, without passing it through
    // fileText. Nobody waits for this copy, so the callback is empty.
    return KeepRequest{name, nullptr, read.content, {}};
}

// Writes each request in turn, answers it, and then thins out the kinds that gained a copy. A
// failed copy is logged and does not stop the others.
void PreferencesStore::keepCopies(const std::vector<KeepRequest> &requests)
{
    std::filesystem::path folder;
    bool allowed = false;
    {
        std::lock_guard lock(m_mutex);
        allowed = m_sweepAllowed;
        folder = m_folder;
    }
    if (!allowed)
        folder.clear(); // read-only: the folder is another's to write
    // Whoever waits for a copy hears where it went, or that it went nowhere.
    auto answer = [this](const KeepRequest &request, std::optional<std::string> name) {
        if (!request.kept || !m_options.post)
            return;
        // A weak pointer, so that the posted call neither keeps the store alive nor runs the
        // callback once the store is gone.
        auto weak = weak_from_this();
        m_options.post([weak, kept = request.kept, name = std::move(name)] {
            if (weak.lock())
                kept(name);
        });
    };
    if (requests.empty() || folder.empty()) {
        for (const auto &request : requests)
            answer(request, std::nullopt);
        return;
    }
    auto &files = *m_options.files;
    const auto backups = folder / pathFromUtf8(m_options.backupsFolderName);
    std::string error;
    if (!files.exists(backups) && !files.createDirectories(backups, error)) {
        log("Could not keep a copy of the data file: " + error);
        for (const auto &request : requests)
            answer(request, std::nullopt);
        return;
    }
    bool daily = false;
    bool before = false;
    for (const auto &request : requests) {
        // Two copies in the same second keep both.
        std::string name = request.name + std::string(kCopySuffix);
        // Tries "name.json", then "name-2.json", "name-3.json" and so on; the search ends at 99.
        for (int n = 2; files.exists(backups / pathFromUtf8(name)) && n < 100; ++n)
            name = request.name + "-" + std::to_string(n) + std::string(kCopySuffix);
        const std::string text =
            request.contents ? fileText(request.contents->data, request.contents->asRead) : request.text;
        // The temporary name starts with the copy's own name, so a leftover reads
        // "before-….json.tmp-…". The pruning below knows it by its kind at the start and by not
        // ending in ".json".
        const WriteOutcome outcome = replaceOnWorker(backups / pathFromUtf8(name), name + ".tmp-", text, false);
        if (!outcome.ok) {
            log("Could not keep a copy of the data file as " + name + ": " + outcome.reason);
            answer(request, std::nullopt);
            continue;
        }
        answer(request, name);
        (startsWith(name, kDailyPrefix) ? daily : before) = true;
    }
    // The oldest go first: the names sort by time within each kind.
    auto names = files.listNames(backups);
    std::sort(names.begin(), names.end());
    for (const auto kind : {kDailyPrefix, kBeforePrefix}) {
        // A kind with no new copy is left alone, so a run of failed writes never eats into the old
        // ones.
        if (!(kind == kDailyPrefix ? daily : before))
            continue;
        std::vector<std::string> kept;
        for (const auto &name : names) {
            // Files of other names in the folder are not the store's and are neither counted nor
            // removed.
            if (!startsWith(name, kind))
                continue;
            if (endsWith(name, kCopySuffix))
                kept.push_back(name);
            else if (name.find(".tmp-") != std::string::npos)
                files.remove(backups / pathFromUtf8(name)); // left by a copy a crash cut short
        }
        // Written as a sum because the sizes are unsigned: a subtraction would wrap while there
        // are fewer copies than the limit. With a limit of 5 and seven names, indexes 0 and 1 go,
        // the two oldest.
        for (std::size_t i = 0; i + kKeptCopies < kept.size(); ++i)
            files.remove(backups / pathFromUtf8(kept[i]));
    }
}

} // namespace qc::prefs
