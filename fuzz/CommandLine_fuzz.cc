// Fuzzes the command line through splitting and the options: the input is
// the whole command-line text, program path first. Before the first input,
// every row of the switch table is tried in both its spellings, so that a
// switch the reference model does not know fails at once.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cmdline/Arguments.h"
#include "cmdline/Options.h"
#include "cmdline/RunSettings.h"
#include "cmdline/Switches.h"
#include "errors/Errors.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/ReferenceModels.h"
#include "platform/fake/FakePlatform.h"

using namespace vosperin;
using namespace vosperin::fuzz;

namespace {

// Splits `command_line` and applies its arguments, and compares both with
// the reference models.
void CheckCommandLine(const std::string& command_line) {
  FakePlatform platform;
  platform.arguments = SplitArguments(command_line);
  const std::string shown = "command line: " + Printable(command_line);

  const std::vector<std::string> items = SplitCommandLine(command_line);
  const std::size_t count = ArgumentCount(platform);
  FUZZ_CHECK(count == (items.empty() ? 0 : items.size() - 1),
             "the count is the number of non-empty arguments",
             shown + "\ncount: " + std::to_string(count));

  std::vector<std::string> arguments;
  for (std::size_t i = 1; i <= count + 2; ++i) {
    const std::string argument = ArgumentAt(platform, i);
    const std::string at =
        shown + "\nargument " + std::to_string(i) + ": " + Printable(argument);
    FUZZ_CHECK(argument.find('"') == std::string::npos,
               "no argument holds a quote byte", at);
    if (i > count) {
      FUZZ_CHECK(argument.empty(), "an argument beyond the count is empty", at);
      continue;
    }
    // The program path is the first item and no argument.
    const std::string expected = i < items.size() ? items[i] : std::string();
    FUZZ_CHECK(argument == expected && !argument.empty(),
               "the arguments are the items of the reference split",
               at + "\nexpected: " + Printable(expected));
    arguments.push_back(argument);
  }

  const ReferenceSettings expected = ApplyOptionTable(arguments);
  RunSettings settings;
  std::optional<std::string> convert_failure;
  try {
    ApplyArguments(platform, settings);
  } catch (const EConvertError& error) {
    convert_failure = error.Text();
  }
  FUZZ_CHECK(
      convert_failure == expected.convert_failure,
      "a number is refused exactly when the reference refuses it",
      shown + "\nrefused: " +
          (convert_failure ? Printable(*convert_failure) : "nothing") +
          "\nexpected: " +
          (expected.convert_failure ? Printable(*expected.convert_failure)
                                    : "nothing"));
  FUZZ_CHECK(settings.TextFileName == expected.file_name &&
                 settings.BoxTitle == expected.title &&
                 settings.TitleSource == expected.title_source &&
                 settings.BoxStyle == expected.style &&
                 settings.GivenText == expected.given_text &&
                 (settings.BadOption == 1) == expected.bad_option,
             "the settings are those of the reference option table",
             shown + "\nfile " + Printable(settings.TextFileName) + " / " +
                 Printable(expected.file_name) + "\ntitle " +
                 Printable(settings.BoxTitle) + " / " +
                 Printable(expected.title) + "\nsource " +
                 std::to_string(settings.TitleSource) + " / " +
                 std::to_string(expected.title_source) + "\nstyle " +
                 std::to_string(settings.BoxStyle) + " / " +
                 std::to_string(expected.style) + "\ngiven text " +
                 Printable(settings.GivenText.value_or("(none)")) + " / " +
                 Printable(expected.given_text.value_or("(none)")) +
                 "\nbad option " + std::to_string(settings.BadOption) + " / " +
                 std::to_string(expected.bad_option));
}

// The reference restates the switches from their rules; the table is what
// the program applies. A row the reference lacks would otherwise be found
// only when the fuzzer happens to write its head.
void CheckEverySwitch() {
  for (std::size_t i = 0; i < kSwitchCount; ++i) {
    const std::string upper(kSwitches[i].head);
    std::string lower = upper;
    for (char& c : lower)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (const std::string& head : {upper, lower})
      for (const char* value : {"", "12", "$1f", "x"}) {
        const std::string argument = head + value;
        CheckCommandLine("v " + argument);
        CheckCommandLine("v " + argument + " f.txt");
        CheckCommandLine("v f.txt " + argument);
      }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  static const bool every_switch_checked = (CheckEverySwitch(), true);
  (void)every_switch_checked;
  CheckCommandLine(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
