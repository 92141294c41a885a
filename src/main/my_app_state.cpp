#include "my_app_state.h"

#include "app_store.h"
#include "clock.h"
#include "numbers.h"
#include "prayer_analytics_service.h"

MyAppState::MyAppState(QObject *parent)
    : MyAppState(qc::appPreferencesStore(), parent)
{
}

MyAppState::MyAppState(std::shared_ptr<qc::prefs::PreferencesStore> store, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_core(store, [this] { emit changed(); })
    , m_dataFile(new DataFileStatus(store, this))
{
    // An undo record belongs to the reading of the file it was taken from.
    store->onReload([self = QPointer<MyAppState>(this)] {
        if (self)
            self->dropUndo();
    });
}

void MyAppState::dropUndo()
{
    if (!m_undo)
        return;
    m_undo.reset();
    m_runPrayer.clear();
    emit undoChanged();
}

QStringList MyAppState::prayerNames()
{
    QStringList names;
    for (const auto name : qc::kPrayerNames)
        names << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    return names;
}

QStringList MyAppState::countTexts() const
{
    QStringList texts;
    for (const auto name : qc::kPrayerNames)
        texts << QString::number(static_cast<qlonglong>(m_core.countOf(std::string(name))));
    return texts;
}

QList<bool> MyAppState::markable() const
{
    QList<bool> flags;
    for (const auto name : qc::kPrayerNames)
        flags << (m_core.countOf(std::string(name)) > 0);
    return flags;
}

QString MyAppState::daysRemainingText() const
{
    return QString::number(static_cast<qlonglong>(m_core.daysRemaining()));
}

QString MyAppState::totalRemainingText() const
{
    return QString::number(static_cast<qlonglong>(qc::totalOf(m_core.prayerCounts())));
}

QString MyAppState::countText(const QString &name) const
{
    return QString::number(static_cast<qlonglong>(m_core.countOf(name.toStdString())));
}

namespace {
// As long as the message of a press shows.
constexpr qc::Micros kMessageLifetime = std::chrono::seconds(8);
} // namespace

void MyAppState::markPrayerDone(const QString &name, PrayerAnalyticsService *analytics)
{
    const qc::Instant now = qc::clock::now();
    // A further press of the same prayer while its message shows joins the
    // run, and one undo takes the whole run back.
    const bool joinsRun = m_undo && m_runPrayer == name && m_undoAnalytics == analytics &&
                          now - m_runLastPress < kMessageLifetime;
    auto record = joinsRun ? std::move(*m_undo)
                           : qc::UndoRecord::beforeCounters(*m_store, m_core, analytics ? &analytics->core() : nullptr);
    const bool done = m_core.markPrayerDone(name.toStdString(), [&](const std::string &prayer) {
        if (analytics)
            record.addCompletion(analytics->core().recordCompletedPrayer(prayer));
    });
    if (!done) {
        if (joinsRun)
            m_undo = std::move(record);
        return;
    }
    const std::size_t presses = joinsRun ? record.completions() : 1;
    keepUndo(std::move(record), analytics);
    m_runPrayer = name;
    m_runLastPress = now;
    emit actionDone(presses > 1 ? name + QStringLiteral(" marked done \u00D7") + QString::number(presses)
                                : name + QStringLiteral(" marked done"));
}

void MyAppState::keepUndo(qc::UndoRecord record, PrayerAnalyticsService *analytics)
{
    m_undo = std::move(record);
    m_undoAnalytics = analytics;
    m_runPrayer.clear();
    emit undoChanged();
}

bool MyAppState::undo()
{
    if (!m_undo)
        return false;
    const qc::UndoRecord record = std::move(*m_undo);
    m_undo.reset();
    m_runPrayer.clear();
    const bool undone = record.undo(*m_store, &m_core, m_undoAnalytics ? &m_undoAnalytics->core() : nullptr);
    emit undoChanged();
    return undone;
}

bool MyAppState::setDaysRemainingFromText(const QString &text)
{
    const auto days = qc::parseInteger(text.toStdString());
    if (!days || *days <= 0)
        return false;
    return setDaysRemaining(*days);
}

bool MyAppState::setDaysRemaining(qint64 days)
{
    auto record = qc::UndoRecord::beforeCounters(*m_store, m_core, nullptr);
    if (!m_core.setDaysRemaining(days))
        return false;
    keepUndo(std::move(record), nullptr);
    emit actionDone(QStringLiteral("All prayers set to ") + QString::number(days));
    return true;
}

bool MyAppState::setPrayerCountFromText(const QString &name, const QString &text)
{
    const auto count = qc::parseInteger(text.toStdString());
    if (!count || *count <= 0)
        return false;
    return setPrayerCount(name, *count);
}

bool MyAppState::setPrayerCount(const QString &name, qint64 count)
{
    auto record = qc::UndoRecord::beforeCounters(*m_store, m_core, nullptr);
    if (!m_core.setPrayerCount(name.toStdString(), count))
        return false;
    keepUndo(std::move(record), nullptr);
    emit actionDone(name + QStringLiteral(" set to ") + QString::number(count));
    return true;
}

bool MyAppState::applyQadaEstimate(const QadaEstimateValue &estimate)
{
    const qc::QadaEstimate *e = estimate.get();
    if (!e)
        return false;
    auto record = qc::UndoRecord::beforeCounters(*m_store, m_core, nullptr);
    if (!m_core.applyQadaEstimate(*e))
        return false;
    // The calculator's own confirmation offers this undo.
    keepUndo(std::move(record), nullptr);
    return true;
}

namespace {
constexpr const char *kWindowPlacementKey = "window_placement";
}

void MyAppState::rememberWindowPlacement(int x, int y, int width, int height, bool maximized)
{
    const std::string text = qc::placementText(qc::Placement{{x, y, width, height}, true, maximized});
    if (!m_store->acceptsChanges() || m_store->getString(kWindowPlacementKey) == text)
        return;
    m_store->setString(kWindowPlacementKey, text);
}

std::optional<qc::Placement> MyAppState::windowPlacement() const
{
    const auto text = m_store->getString(kWindowPlacementKey);
    return text ? qc::parsePlacement(*text) : std::nullopt;
}
