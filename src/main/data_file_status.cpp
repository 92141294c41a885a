#include "data_file_status.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QDir>
#include <QPointer>
#include <QUrl>

#include "health_message.h"
#include "support_folder.h"

DataFileStatus::DataFileStatus(std::shared_ptr<qc::prefs::PreferencesStore> store, QObject *parent)
    : QObject(parent)
    , m_store(std::move(store))
{
    m_store->onHealthChanged([self = QPointer<DataFileStatus>(this)](const auto &health) {
        if (self)
            self->update(health);
    });
    m_store->onOpenStateChanged([self = QPointer<DataFileStatus>(this)] {
        if (self)
            self->updateAccess();
    });
    update(m_store->health());
    updateAccess();
}

void DataFileStatus::updateAccess()
{
    const bool loading = m_store->isReading();
    const QString reason = m_store->isOpen() ? QString()
                           : loading         ? QStringLiteral("your counts are still being read")
                                             : QStringLiteral("your data file could not be read");
    if (reason == m_changesBlockedReason && loading == m_loading)
        return;
    m_changesBlockedReason = reason;
    m_loading = loading;
    emit changed();
}

void DataFileStatus::update(const qc::prefs::PreferencesStore::Health &health)
{
    const QString message = QString::fromStdString(qc::prefs::healthMessage(health));
    const bool unreadable = health.state == qc::prefs::PreferencesStore::Health::State::Unreadable;
    const QString file = health.file.empty()
                             ? QString()
                             : QDir::toNativeSeparators(QString::fromStdString(qc::prefs::pathToUtf8(health.file)));
    if (message == m_message && unreadable == m_unreadable && file == m_filePath)
        return;
    m_message = message;
    m_unreadable = unreadable;
    m_filePath = file;
    m_folderPath = health.file.empty() ? QString()
                                       : QString::fromStdString(qc::prefs::pathToUtf8(health.file.parent_path()));
    emit changed();
}

bool DataFileStatus::openFolder() const
{
    // The folder is opened as a folder, never run: a local file URL to a directory.
    if (m_folderPath.isEmpty() || !QDir(m_folderPath).exists())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(m_folderPath));
}

QString DataFileStatus::folderPath() const
{
    return QDir::toNativeSeparators(m_folderPath);
}

void DataFileStatus::copyFolderPath() const
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(folderPath());
}

void DataFileStatus::retry()
{
    m_store->retry();
}

QString DataFileStatus::startOver()
{
    const auto keptAs = m_store->startOver();
    return keptAs ? QString::fromStdString(*keptAs) : QString();
}
