#include "app/StartupPass.h"

#include <new>

#include "cmdline/Caption.h"
#include "cmdline/Options.h"
#include "cmdline/RunSettings.h"
#include "errors/Errors.h"
#include "platform/Platform.h"
#include "text/TextFile.h"
#include "ui/ErrorReports.h"
#include "ui/MessageBox.h"
#include "ui/Messages.h"

namespace vosperin {

void RunStartupPass(RunSettings& settings, Platform& platform) {
  settings.BadOption = 0;
  settings.TextFileName = "VOSPERIN.TXT";
  settings.BoxTitle.clear();
  settings.BoxStyle = 0;
  settings.TitleSource = kTitleFromNameWithoutExtension;

  ApplyArguments(platform, settings);
  DeriveTitle(settings, platform);
  SetApplicationTitle(settings.BoxTitle, platform);

  if (settings.BadOption == 1) {
    ShowErrorDialog(platform.ProgramText(SBadOption), platform);
  } else if (FileIsPresent(settings.TextFileName, platform)) {
    settings.MessageText = ReadTextFile(settings.TextFileName, platform);
    const std::int32_t result = ShowTextBox(
        settings.MessageText, settings.BoxTitle, settings.BoxStyle, platform);
    if ((result & 0xFFFF) == 0)
      ShowErrorDialog(platform.ProgramText(SBoxNoMemory), platform);
  } else {
    ShowErrorDialog(platform.ProgramText(SNotFound) + settings.TextFileName,
                    platform);
  }
}

int RunProgram(Platform& platform) {
  RunSettings settings;
  try {
    RunStartupPass(settings, platform);
  } catch (const Exception& error) {
    ReportFailure(error, platform);
    return 1;
  } catch (const std::bad_alloc&) {
    // A file larger than the memory left ends like any other error nothing
    // catches, not in an abort. The text is freed by now.
    ReportFailure(EOutOfMemory(platform.ModuleBase()), platform);
    return 1;
  }
  // The run phase: the title goes back to the program's name, and with no
  // main form to show the program ends at once.
  SetApplicationTitle("Vosperin", platform);
  return 0;
}

}  // namespace vosperin
