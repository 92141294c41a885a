#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <atomic>

// Counts the frames a window presents, for the screen tests that check that a
// window at rest draws nothing, and waits for a frame a test asked for.
class FrameCounter : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts counting from zero on `window` (the render thread may emit, so
    // the count is atomic and the connection direct).
    Q_INVOKABLE void start(QQuickWindow *window);
    Q_INVOKABLE void stop();
    Q_INVOKABLE int count() const { return m_frames.load(); }

    // Asks the window that shows `item` for a frame and waits until one that
    // was synchronised after the request has been presented: the scene as it
    // is now, polished and laid out. False when none comes within the time
    // (no window, a hidden one, a render loop that stopped).
    Q_INVOKABLE bool requestFrame(QQuickItem *item, int timeoutMs);

private:
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_connection;
    std::atomic<int> m_frames{0};
};
