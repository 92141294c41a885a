#include "frame_counter.h"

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
