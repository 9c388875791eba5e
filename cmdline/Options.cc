/*
 * Reads the command line in one forward pass and writes what it finds into the caller's
 * RunSettings. ApplyArguments passes the bytes after a switch's head to ApplySwitch, which comes
 * back to NumberOf for a numeric value. A conversion error ends the pass, and what earlier
 * arguments wrote stays.
 */
#include "cmdline/Options.h"

#include <string>

#include "cmdline/Arguments.h"
#include "cmdline/RunSettings.h"
#include "cmdline/Switches.h"
#include "errors/Errors.h"
#include "text/ByteString.h"

namespace vosperin {
namespace {

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

int HexDigitValue(unsigned char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

void ApplyArguments(Environment& environment, RunSettings& settings) {
  const std::size_t count = ArgumentCount(environment);
  // Arguments count from 1. The switch test comes first, so a switch in last place never becomes
  // the file name.
  for (std::size_t i = 1; i <= count; ++i) {
    const std::string argument = ArgumentAt(environment, i);
    if (const Switch* row = SwitchOf(argument))
      ApplySwitch(*row, std::string_view(argument).substr(row->head.size()),
                  settings);
    else if (i == count)
      settings.TextFileName = argument;
    else if (settings.BadOption == 0) {
      // BadOption also guards the first stray: with a.txt b.txt c.txt, StrayArgument stays a.txt
      // and c.txt names the file.
      settings.BadOption = 1;
      settings.StrayArgument = argument;
    }
  }
}

std::string StrayArgumentComplaint(const std::string& argument, Texts& texts) {
  // The argument goes as it is, cut on a whole character: the warning's
  // writer spells what must not reach a terminal.
  constexpr std::size_t kShown = 60;
  std::string switches;
  for (std::size_t i = 0; i < kSwitchCount; ++i)
    switches += (i == 0 ? "" : ", ") + kSwitches[i].Spelling();
  return "vosperin: \"" + EchoedValue(argument, kShown, texts) +
         "\" is not a switch, and only the last argument names the file; "
         "the switches are " +
         switches;
}

std::int32_t NumberOf(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  // Gives 0 past the end, which is no sign or digit, so empty text reaches the length check below.
  const auto at = [&](std::size_t k) -> unsigned char {
    return k < text.size() ? static_cast<unsigned char>(text[k]) : 0;
  };

  if (at(i) == '$') {
    ++i;
    if (i == text.size()) RaiseConvertError(std::string(text));
    std::uint32_t value = 0;
    for (; i < text.size(); ++i) {
      const int digit = HexDigitValue(at(i));
      // Above 0x0FFFFFFF another digit would push bits out of the 32; leading zeros keep the value
      // at 0.
      if (digit < 0 || value > 0x0FFFFFFFu)
        RaiseConvertError(std::string(text));
      value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return static_cast<std::int32_t>(value);
  }

  bool negative = false;
  if (at(i) == '-' || at(i) == '+') negative = text[i++] == '-';
  if (i == text.size()) RaiseConvertError(std::string(text));
  std::uint32_t value = 0;
  for (; i < text.size(); ++i) {
    // From 214748364 one more digit gives at most 2147483649, which still fits unsigned, so the
    // exact limit can wait until after the loop.
    if (!IsDigit(at(i)) || value > 214748364u)
      RaiseConvertError(std::string(text));
    value = value * 10 + (at(i) - '0');
  }
  // The lowest 32-bit value is refused in decimal: both signs share one limit.
  if (value > 2147483647u) RaiseConvertError(std::string(text));
  return negative ? -static_cast<std::int32_t>(value)
                  : static_cast<std::int32_t>(value);
}

}  // namespace vosperin
