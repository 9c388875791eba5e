#include "app/StartupPass.h"

#include <new>
#include <utility>

#include "app/Timeout.h"
#include "cmdline/Arguments.h"
#include "cmdline/Caption.h"
#include "cmdline/Options.h"
#include "cmdline/RunSettings.h"
#include "errors/Errors.h"
#include "platform/Platform.h"
#include "text/TextFile.h"
#include "ui/ErrorReports.h"
#include "ui/MessageBox.h"
#include "ui/Messages.h"
#include "ui/Usage.h"

namespace vosperin {
namespace {

// How a script learns what happened: 0 or 1, or the button that closed the
// box.
enum class ExitStatuses { kZeroOrOne, kButton };

ExitStatuses ExitStatusesOf(Platform& platform) {
  return platform.ExitSetting() == "button" ? ExitStatuses::kButton
                                            : ExitStatuses::kZeroOrOne;
}

// The timeout the script asked for, read once; a value not taken is said
// on standard error, and the box then waits for an answer.
std::uint32_t TimeoutSecondsOf(Platform& platform) {
  const std::string value = platform.TimeoutSetting();
  const BoxTimeout timeout = ParseTimeout(value);
  if (!timeout.valid) platform.WriteWarning(TimeoutComplaint(value, platform));
  return timeout.seconds;
}

// The usage or the version when the only argument asks for it; empty when
// the command line is an ordinary one. "/?" can name no file; "--help" and
// "--version" take away no file name: a file of that name is shown.
std::string HelpAskedFor(Platform& platform) {
  if (ArgumentCount(platform) != 1) return std::string();
  const std::string argument = ArgumentAt(platform, 1);
  const bool long_options = platform.TakesLongHelpOptions();
  if (argument == "/?") return UsageText(long_options);
  if (!long_options || (argument != "--help" && argument != "--version") ||
      FileIsPresent(argument, platform))
    return std::string();
  return argument == "--help" ? UsageText(long_options) : VersionText();
}

}  // namespace

std::int32_t RunStartupPass(RunSettings& settings, Platform& platform) {
  settings.BadOption = 0;
  settings.TextFileName = "VOSPERIN.TXT";
  settings.BoxTitle.clear();
  settings.BoxStyle = 0;
  settings.TitleSource = kTitleFromNameWithoutExtension;

  ApplyArguments(platform, settings);
  DeriveTitle(settings, platform);
  SetApplicationTitle(settings.BoxTitle, platform);

  if (settings.BadOption == 1) {
    ShowErrorDialog(SBadOption, platform);
    return 0;
  }
  if (!FileIsPresent(settings.TextFileName, platform)) {
    // The name is in the encoding the platform's text comes in; a CR, and
    // no LF, puts it on a line of its own.
    ShowErrorDialog(
        platform.ProgramText(SNotFound) + '\r' + settings.TextFileName,
        platform);
    return 0;
  }
  settings.MessageText = ReadTextFile(settings.TextFileName, platform);
  // The box takes the text over: a platform that shows it in another
  // character set frees the bytes once they are converted.
  const std::int32_t result =
      ShowTextBox(std::move(settings.MessageText), settings.BoxTitle,
                  settings.BoxStyle, TimeoutSecondsOf(platform), platform);
  // A question with nobody to answer it ends as an error dialog does.
  if (result == kNobodyToAsk) {
    ShowErrorDialog(SNoDisplayToAsk, platform);
    return 0;
  }
  const std::int32_t button = result & 0xFFFF;
  if (button == 0) ShowErrorDialog(SBoxNoMemory, platform);
  return button;
}

int RunProgram(Platform& platform) {
  const ExitStatuses statuses = ExitStatusesOf(platform);
  const int failed = statuses == ExitStatuses::kButton ? 255 : 1;
  // Help that could not be written is an error, as for any tool.
  const std::string help = HelpAskedFor(platform);
  if (!help.empty()) return platform.ShowUsage(help) ? 0 : failed;
  RunSettings settings;
  std::int32_t button = 0;
  try {
    button = RunStartupPass(settings, platform);
  } catch (const Exception& error) {
    ReportFailure(error, platform);
    return StatusAfterFailure(platform);
  } catch (const std::bad_alloc&) {
    // A file larger than the memory left ends like any other error nothing
    // catches, not in an abort. The text is freed by now.
    ReportFailure(EOutOfMemory(platform.ModuleBase()), platform);
    return StatusAfterFailure(platform);
  }
  // The run phase: the title goes back to the program's name, and with no
  // main form to show the program ends at once.
  SetApplicationTitle("Vosperin", platform);
  return StatusAfterBox(platform, button);
}

int StatusAfterBox(Platform& platform, std::int32_t button) {
  if (ExitStatusesOf(platform) != ExitStatuses::kButton) return 0;
  if (button == kIdNoAnswer) return 0;
  return button == kIdTimedOut ? kTimedOutStatus : button;
}

int StatusAfterFailure(Platform& platform) {
  return ExitStatusesOf(platform) == ExitStatuses::kButton ? 255 : 1;
}

}  // namespace vosperin
