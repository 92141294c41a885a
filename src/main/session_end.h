#pragma once

class QGuiApplication;

namespace qc {

// Makes the end of a session (SIGTERM, SIGINT or SIGHUP on Linux; the session
// end message on Windows) finish pending writes and quit cleanly.
void installSessionEndHandlers(QGuiApplication &app);

} // namespace qc
