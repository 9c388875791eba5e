#include "app/StartupPass.h"

#include <new>
#include <utility>

#include "cmdline/Arguments.h"
#include "cmdline/Caption.h"
#include "cmdline/Options.h"
#include "cmdline/RunSettings.h"
#include "cmdline/Timeout.h"
#include "cmdline/Variables.h"
#include "errors/Errors.h"
#include "platform/Platform.h"
#include "text/TextFile.h"
#include "ui/ErrorReports.h"
#include "ui/MessageBox.h"
#include "ui/Messages.h"
#include "ui/Usage.h"

namespace vosperin {
namespace {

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
  settings.StrayArgument.clear();
  settings.TextFileName = "VOSPERIN.TXT";
  settings.BoxTitle.clear();
  settings.BoxStyle = 0;
  settings.TitleSource = kTitleFromNameWithoutExtension;
  settings.GivenText.reset();

  ApplyArguments(platform, settings);
  // A text given on the command line comes from no file: with no caption
  // of its own the box bears the program's name.
  if (settings.GivenText && settings.BoxTitle.empty())
    settings.BoxTitle = "Vosperin";
  DeriveTitle(settings, platform);
  SetApplicationTitle(settings.BoxTitle, platform);

  // An error dialog closes by itself when the box would: a script that
  // gave the box a time is never left waiting on a dialog instead.
  const std::uint32_t timeout_seconds = settings.Box.timeout_seconds;
  const auto error_dialog = [&](const auto& message) -> std::int32_t {
    return ShowErrorDialog(message, platform, timeout_seconds) ? kIdTimedOut
                                                               : 0;
  };
  if (settings.BadOption == 1) {
    // Where the language's dialog names the argument, on a line of its
    // own, standard error names it too, with the switches there are. The
    // Japanese dialog names none, as it never did.
    const std::string pattern = platform.ProgramText(SBadOptionNamed);
    if (pattern.find("%s") == std::string::npos) return error_dialog(pattern);
    platform.WriteWarning(
        StrayArgumentComplaint(settings.StrayArgument, platform));
    return error_dialog(FillPattern(pattern, {"\r" + settings.StrayArgument}));
  }
  if (settings.GivenText) {
    // Shown as it was given: no file is looked for or read.
    settings.MessageText = {std::move(*settings.GivenText),
                            kCodePageOfArguments};
  } else if (!FileIsPresent(settings.TextFileName, platform)) {
    // The name is in the encoding the platform's text comes in; a CR, and
    // no LF, puts it on a line of its own.
    return error_dialog(platform.ProgramText(SNotFound) + '\r' +
                        settings.TextFileName);
  } else {
    settings.MessageText = ReadTextFile(settings.TextFileName, platform);
  }
  // The box's settings as one value. The box takes the text over: a
  // platform that shows it in another character set frees the bytes once
  // they are converted.
  BoxSettings box = settings.Box;
  box.caption = settings.BoxTitle;
  box.text = std::move(settings.MessageText);
  box.style = settings.BoxStyle;
  const std::int32_t result = ShowTextBox(std::move(box), platform);
  // A question with nobody to answer it ends as an error dialog does.
  if (result == kNobodyToAsk) return error_dialog(SNoDisplayToAsk);
  const std::int32_t button = result & 0xFFFF;
  if (button == 0) return error_dialog(SBoxNoMemory);
  return button;
}

int RunProgram(Platform& platform) {
  // The environment is read once, before anything is shown: every box and
  // dialog of the run, the usage's box too, closes by itself after its
  // timeout, and a lost box ends the program with the status a script
  // asked for.
  RunSettings settings;
  ReadVariables(settings, platform, platform);
  platform.NameTextEncoding(settings.TextEncoding);
  const ExitStatuses exit = settings.Exit;
  const std::uint32_t timeout_seconds = settings.Box.timeout_seconds;
  platform.SetUpBoxes(
      {[exit](std::int32_t answer) { return StatusAfterBox(exit, answer); },
       StatusAfterFailure(exit, false), settings.ToolkitMessages});
  // Help that could not be written is an error, as for any tool.
  const std::string help = HelpAskedFor(platform);
  if (!help.empty()) {
    switch (platform.ShowUsage(help, timeout_seconds)) {
      case Boxes::UsageShown::kShown:
        return 0;
      case Boxes::UsageShown::kTimedOut:
        return StatusAfterBox(exit, kIdTimedOut);
      default:
        return StatusAfterFailure(exit, false);
    }
  }
  std::int32_t button = 0;
  try {
    button = RunStartupPass(settings, platform);
  } catch (const Exception& error) {
    return StatusAfterFailure(exit,
                              ReportFailure(error, platform, timeout_seconds));
  } catch (const std::bad_alloc&) {
    // A file larger than the memory left ends like any other error nothing
    // catches, not in an abort. The text is freed by now.
    return StatusAfterFailure(
        exit, ReportFailure(EOutOfMemory(platform.ModuleBase()), platform,
                            timeout_seconds));
  }
  // The run phase: the title goes back to the program's name, and with no
  // main form to show the program ends at once.
  SetApplicationTitle("Vosperin", platform);
  return StatusAfterBox(exit, button);
}

int StatusAfterBox(ExitStatuses exit, std::int32_t button) {
  if (exit != ExitStatuses::kButton) return 0;
  // Asked for the button, a script is never told 0, which every shell takes
  // for success, when no button was pressed.
  switch (button) {
    case 0:
      return kErrorStatus;
    case kIdNoAnswer:
      return kNoAnswerStatus;
    case kIdTimedOut:
      return kTimedOutStatus;
    default:
      return button;
  }
}

int StatusAfterFailure(ExitStatuses exit, bool timed_out) {
  if (exit != ExitStatuses::kButton) return 1;
  return timed_out ? kTimedOutStatus : kErrorStatus;
}

}  // namespace vosperin
