// The program's single pass at start-up, and the run phase after it.
#ifndef VOSPERIN_APP_STARTUPPASS_H_
#define VOSPERIN_APP_STARTUPPASS_H_

#include <cstdint>

namespace vosperin {

class Platform;
enum class ExitStatuses;
struct RunSettings;

/// Fills `settings` from the command line, settles the caption, sets the
/// application title and shows the file's text in the message box, or one
/// error dialog, each closing by itself after the timeout the environment
/// gave `settings` (0: never).
/// Returns the ID of the button that closed the box, kIdTimedOut when the
/// box or the error dialog closed by itself (VOSPERIN_TIMEOUT), or 0 when
/// an error dialog was answered. Errors it does not expect (EConvertError,
/// EInOutError) leave it uncaught.
std::int32_t RunStartupPass(RunSettings& settings, Platform& platform);

/// The exit status, with VOSPERIN_EXIT=button, after an error dialog, the
/// failure report or help that could not be written: no button answered.
constexpr int kErrorStatus = 255;
/// The exit status, with VOSPERIN_EXIT=button, of a box lost while it was
/// up that had no close answer to give (Yes/No, Abort/Retry/Ignore).
constexpr int kNoAnswerStatus = 125;

/// The whole program: the usage when the only argument asks for it, else
/// the start-up pass, then the run phase. Returns the exit status: 0, or 1
/// after the failure report or help that could not be written; with
/// VOSPERIN_EXIT=button the button's ID, 124 when the box, an error dialog
/// or the failure report closed by itself, 125 for a box lost with no
/// answer, 255 after an error dialog, the failure report or unwritten help.
int RunProgram(Platform& platform);

/// The exit status after the box answered `button` (0: no box, an error
/// dialog instead; kIdNoAnswer: a box lost with nothing to answer), and
/// after the failure report.
int StatusAfterBox(ExitStatuses exit, std::int32_t button);
/// `timed_out`: the failure report closed by itself (124 with
/// VOSPERIN_EXIT=button, else 1 as after any failure report).
int StatusAfterFailure(ExitStatuses exit, bool timed_out);

}  // namespace vosperin

#endif  // VOSPERIN_APP_STARTUPPASS_H_
