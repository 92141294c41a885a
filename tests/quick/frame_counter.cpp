#include "frame_counter.h"

#include <QtCore/qtestsupport_core.h>

#include <memory>

void FrameCounter::start(QQuickWindow *window)
{
    stop();
    m_frames = 0;
    m_window = window;
    if (window) {
        m_connection = connect(
            window, &QQuickWindow::frameSwapped, this, [this] { ++m_frames; }, Qt::DirectConnection);
    }
}

void FrameCounter::stop()
{
    if (m_connection)
        disconnect(m_connection);
    m_connection = {};
}

bool FrameCounter::requestFrame(QQuickItem *item, int timeoutMs)
{
    QQuickWindow *window = item ? item->window() : nullptr;
    if (!window)
        return false;
    // 0: asked, 1: synchronised since, 2: that frame presented. The render
    // thread may be presenting a frame it synchronised before the request;
    // that one does not count. Shared, so that a signal still being emitted
    // on the render thread after the wait never touches a dead variable.
    const auto stage = std::make_shared<std::atomic<int>>(0);
    const auto synced = connect(
        window, &QQuickWindow::afterSynchronizing, this,
        [stage] {
            int asked = 0;
            stage->compare_exchange_strong(asked, 1);
        },
        Qt::DirectConnection);
    const auto presented = connect(
        window, &QQuickWindow::frameSwapped, this,
        [stage] {
            int synchronised = 1;
            stage->compare_exchange_strong(synchronised, 2);
        },
        Qt::DirectConnection);
    window->update();
    const bool drawn = QTest::qWaitFor([&] { return stage->load() == 2; }, timeoutMs);
    disconnect(synced);
    disconnect(presented);
    return drawn;
}
