#pragma once

class QWindow;

namespace qc::desktop {

// What the desktop around the window needs from the application beyond Qt's
// own handling. Everything here does nothing where the desktop needs nothing.

// The window is always dark: its title bar is asked to be dark too (Windows
// 10 from version 1809 and Windows 11; earlier ones keep the light one).
void matchTitleBar(QWindow *window);

// Brings the window to the front for a later start that asked for it.
// Windows lets a process take the foreground only when the process in front
// allows it, which the later start does first (allowHandOver).
void bringToFront(QWindow *window);

// Called by a later start before it asks the running one to come forward.
void allowHandOver();

// Marks the process as running for as long as it lives, under a name the
// installer and the uninstaller look for before they replace the program.
void markRunning();

// Called first thing in main: once main has returned and everything of the
// application is gone (its writes on disk), the process ends there, without
// the DLLs' own teardown, with the status given to recordExitStatus.
void endAfterMain();
int recordExitStatus(int status);

} // namespace qc::desktop
