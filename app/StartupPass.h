// The program's single pass at start-up, and the run phase after it.
#ifndef VOSPERIN_APP_STARTUPPASS_H_
#define VOSPERIN_APP_STARTUPPASS_H_

namespace vosperin {

class Platform;
struct RunSettings;

/// Fills `settings` from the command line, settles the caption, sets the
/// application title and shows the file's text in the message box, or one
/// error dialog. Errors it does not expect (EConvertError, EInOutError)
/// leave it uncaught.
void RunStartupPass(RunSettings& settings, Platform& platform);

/// The whole program: the start-up pass, then the run phase. Returns the
/// exit status: 0, or 1 after the failure report.
int RunProgram(Platform& platform);

}  // namespace vosperin

#endif  // VOSPERIN_APP_STARTUPPASS_H_
