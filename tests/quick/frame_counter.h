#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <atomic>

// Counts the frames a window presents, for the screen tests that check that a
// window at rest draws nothing.
class FrameCounter : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts counting from zero on `window` (the render thread may emit, so
    // the count is atomic and the connection direct).
    Q_INVOKABLE void start(QQuickWindow *window);
    Q_INVOKABLE void stop();
    Q_INVOKABLE int count() const { return m_frames.load(); }

private:
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_connection;
    std::atomic<int> m_frames{0};
};
