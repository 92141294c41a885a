// Opening the store: the read of the file on the worker and what may be read
// (size, nesting, JSON), the answer on the interface thread, trying again and
// starting over.

#include "preferences_store.h"

#include "clock.h"
#include "flat_object.h"
#include "local_time.h"
#include "numbers.h"
#include "store_text.h"

namespace qc::prefs {

namespace {

// Whether arrays and objects nest deeper than `limit` anywhere in the text.
// Brackets inside strings do not count; the text need not be valid JSON.
bool nestsDeeperThan(std::string_view text, int limit)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > limit)
                return true;
            break;
        case ']':
        case '}':
            --depth;
            break;
        default:
            break;
        }
    }
    return false;
}

} // namespace

void PreferencesStore::whenOpen(std::function<void(bool)> callback)
{
    switch (m_state) {
    case State::Open:
        callback(true);
        return;
    case State::Failed:
        callback(false);
        return;
    case State::Opening:
        m_openWaiters.push_back(std::move(callback));
        return;
    case State::Closed:
        setState(State::Opening);
        m_openWaiters.push_back(std::move(callback));
        {
            std::lock_guard lock(m_mutex);
            m_openRequested = true;
        }
        m_wake.notify_all();
        return;
    }
}

void PreferencesStore::whenOpenPrepared(std::shared_ptr<Preparation> preparation, std::function<void(bool)> callback)
{
    if (m_state == State::Open) {
        // Only this thread changes the members, so reading them needs no lock.
        preparation->run(View(m_data, m_options.prefix));
        callback(true);
        return;
    }
    if (m_state == State::Opening || m_state == State::Closed) {
        std::lock_guard lock(m_mutex);
        m_preparations.push_back(preparation);
    }
    whenOpen([this, preparation = std::move(preparation), callback = std::move(callback)](bool opened) {
        // Asked for after the worker had read the file: prepared here instead.
        if (opened && !preparation->done)
            preparation->run(View(m_data, m_options.prefix));
        callback(opened);
    });
}

std::optional<std::string_view> PreferencesStore::View::getString(const std::string &key) const
{
    const auto it = m_data.find(m_prefix + key);
    if (it == m_data.end() || !it->is_string())
        return std::nullopt;
    return std::string_view(it->get_ref<const std::string &>());
}

void PreferencesStore::finishOpen(OpenOutcome outcome)
{
    const bool ok = outcome.ok;
    if (ok) {
        std::lock_guard lock(m_mutex);
        m_data = std::move(outcome.data);
        m_asRead = std::move(outcome.asRead);
    }
    m_hasFolder = outcome.hasFolder;
    if (outcome.unsavedAtLastEnd)
        m_unsavedAtLastEnd = outcome.unsavedAtLastEnd;
    m_file = outcome.health.file;
    if (ok)
        ++m_reading;
    const bool reopened = m_reopening && ok;
    m_reopening = false;
    setHealth(std::move(outcome.health));
    setState(ok ? State::Open : State::Failed);
    // Whatever the waiters write in answer reaches the disk in one replacement.
    const Batch together(*this);
    while (!m_openWaiters.empty()) {
        auto waiter = std::move(m_openWaiters.front());
        m_openWaiters.pop_front();
        waiter(ok);
    }
    if (reopened) {
        for (const auto &listener : m_reloadListeners)
            listener();
    }
}

std::optional<std::string> PreferencesStore::startOver()
{
    if (m_state != State::Failed || m_health.state != Health::State::Unreadable || m_file.empty() || m_readOnly)
        return std::nullopt;
    const LocalDateTime now = toLocal(clock::now());
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04lld%02d%02d-%02d%02d%02d", static_cast<long long>(now.year), now.month,
                  now.day, now.hour, now.minute, now.second);
    const std::filesystem::path name = pathFromUtf8(m_options.fileName);
    const std::string keptAs =
        pathToUtf8(name.stem()) + ".unreadable-" + stamp + pathToUtf8(name.extension());
    readAgain(keptAs);
    return keptAs;
}

void PreferencesStore::readAgain(std::optional<std::string> setAsideAs)
{
    m_reopening = true;
    setState(State::Opening);
    {
        std::lock_guard lock(m_mutex);
        if (setAsideAs)
            m_setAsideAs = std::move(setAsideAs);
        m_openRequested = true;
    }
    m_wake.notify_all();
}

void PreferencesStore::retry()
{
    if (m_state == State::Failed) {
        readAgain();
        return;
    }
    if (acceptsChanges() && m_health.state == Health::State::WritesFailing)
        changed({});
}

PreferencesStore::OpenOutcome PreferencesStore::openOnWorker(const std::optional<std::string> &setAsideAs)
{
    OpenOutcome outcome;
    outcome.data = nlohmann::ordered_json::object();
    const FolderLookup lookup = m_options.folder();
    if (lookup.status == FolderLookup::Status::Failed)
        return outcome;
    if (lookup.status == FolderLookup::Status::Undetermined) {
        outcome.ok = true;
        return outcome;
    }

    outcome.hasFolder = true;
    const auto file = lookup.path / pathFromUtf8(m_options.fileName);
    {
        std::lock_guard lock(m_mutex);
        m_folder = lookup.path;
    }
    outcome.health.file = file;
    auto &files = *m_options.files;
    // Leftovers of a write that a crash interrupted. Only one process writes a
    // data folder at a time, so none of these can be another's write in progress.
    const std::string tmpPrefix = temporaryPrefix();
    auto sweep = [&](const std::filesystem::path &folder) {
        for (const auto &name : files.listNames(folder)) {
            if (name.rfind(tmpPrefix, 0) == 0)
                files.remove(folder / pathFromUtf8(name));
        }
    };
    bool sweepAllowed = false;
    {
        std::lock_guard lock(m_mutex);
        sweepAllowed = m_sweepAllowed;
    }
    if (sweepAllowed) {
        // The last process to write the folder ended with changes not on disk.
        // The note is beside the data file, or in the spare place when the
        // data folder refused it.
        auto markers = std::vector{lookup.path / pathFromUtf8(m_options.unsavedMarkerName)};
        if (const auto spare = spareMarker(lookup.path))
            markers.push_back(*spare);
        for (const auto &marker : markers) {
            const auto left = files.readFile(marker);
            if (left.status != FileOps::ReadResult::Status::Ok)
                continue;
            const std::int64_t since = parseInteger(left.content).value_or(0);
            if (!outcome.unsavedAtLastEnd ||
                (since > 0 && (*outcome.unsavedAtLastEnd <= 0 || since < *outcome.unsavedAtLastEnd)))
                outcome.unsavedAtLastEnd = since;
            files.remove(marker);
        }
        sweep(lookup.path);
        // A data file that is a link is replaced in its target's folder, so a
        // write cut short there leaves its temporary file there.
        const auto targetFolder = files.resolveLinks(file).parent_path();
        if (targetFolder != lookup.path)
            sweep(targetFolder);
    }

    auto unreadable = [&](FailureKind kind, std::string reason, bool tooDeep) {
        outcome.health.state = Health::State::Unreadable;
        outcome.health.kind = kind;
        outcome.health.tooDeep = tooDeep;
        outcome.health.reason = std::move(reason);
        return std::move(outcome);
    };
    if (setAsideAs) {
        const auto keptAs = lookup.path / pathFromUtf8(*setAsideAs);
        std::string error;
        if (files.exists(keptAs))
            return unreadable(FailureKind::Other, *setAsideAs + " exists already", false);
        if (!files.replace(file, keptAs, error))
            return unreadable(files.lastFailure(), "could not be renamed: " + error, false);
        std::string ignored;
        files.syncFolder(lookup.path, ignored);
    }
    const auto read = files.readFile(file);
    if (read.status == FileOps::ReadResult::Status::Error)
        return unreadable(read.kind, read.error, false);
    outcome.ok = true;
    if (read.status == FileOps::ReadResult::Status::Missing || read.content.empty())
        return outcome;
    Parsed parsed = parseFileText(read.content);
    if (!parsed.ok) {
        outcome.ok = false;
        return unreadable(parsed.kind, std::move(parsed.reason), parsed.tooDeep);
    }
    // A value the application cannot use would be read as something else and
    // written over at the next change: the file is kept as it is instead.
    if (m_options.checkValues && !parsed.notObject) {
        if (auto why = m_options.checkValues(View(parsed.contents.data, m_options.prefix))) {
            outcome.ok = false;
            outcome.health.badValue = why;
            return unreadable(FailureKind::BadValue, why->inEnglish(), false);
        }
    }
    outcome.data = std::move(parsed.contents.data);
    outcome.asRead = std::move(parsed.contents.asRead);
    return outcome;
}

PreferencesStore::Parsed PreferencesStore::parseFileText(const std::string &text)
{
    Parsed result;
    auto refuse = [&](FailureKind kind, std::string reason, bool tooDeep) {
        result.kind = kind;
        result.reason = std::move(reason);
        result.tooDeep = tooDeep;
        return std::move(result);
    };
    // The file as this application writes it is read without the general
    // parser, which takes about 5 ns a byte (3 ms for a century of history).
    if (auto flat = parseFlatObject(text)) {
        result.ok = true;
        result.contents.data = std::move(*flat);
        return result;
    }
    // A NUL can stand nowhere in JSON; the general parser would take it for
    // the end of the text and drop whatever follows.
    if (text.find('\0') != std::string::npos)
        return refuse(FailureKind::Other, "not valid JSON", false);
    if (nestsDeeperThan(text, kMaxNesting))
        return refuse(FailureKind::Other, "nested more than " + std::to_string(kMaxNesting) + " levels deep", true);
    // Each value read costs memory several times its text: past a count far
    // above anything the application writes, the rest is read and dropped,
    // so that no file within the size limit can take more than a small
    // multiple of it.
    std::size_t values = 0;
    const auto countValues = [&values](int, nlohmann::ordered_json::parse_event_t event, nlohmann::ordered_json &) {
        using Event = nlohmann::ordered_json::parse_event_t;
        if (event == Event::value || event == Event::object_start || event == Event::array_start)
            ++values;
        return values <= kMaxValues;
    };
    // A lone surrogate is no character; read as the replacement character, the
    // member it stands in is written back as it was read.
    auto parsed = nlohmann::ordered_json::parse(withLoneSurrogatesReplaced(text), countValues, false);
    if (values > kMaxValues)
        return refuse(FailureKind::TooLarge, "more than " + std::to_string(kMaxValues) + " values", false);
    if (parsed.is_discarded())
        return refuse(FailureKind::Other, "not valid JSON", false);
    result.ok = true;
    if (parsed.is_object()) {
        for (auto &member : memberTexts(text)) {
            const auto it = parsed.find(member.name);
            TextAsRead kept;
            if (it != parsed.end() && dumpValue(*it) != member.valueText)
                kept.value = std::move(member.valueText);
            if (dumpValue(nlohmann::ordered_json(member.name)) != member.nameText)
                kept.name = std::move(member.nameText);
            // a later member of the same name reads as written
            if (kept.name.empty() && kept.value.empty())
                result.contents.asRead.erase(member.name);
            else
                result.contents.asRead[member.name] = std::move(kept);
        }
        result.contents.data = std::move(parsed);
    } else {
        // Any other JSON value holds none of the members: the store starts empty.
        result.notObject = true;
    }
    return result;
}

} // namespace qc::prefs
