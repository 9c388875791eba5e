/*
 * Splits a command line into arguments and looks up those the platform holds. SplitArguments
 * passes each position NextArgument returns into the next call, so the text is walked once.
 * ArgumentCount and ArgumentAt only read the environment's list.
 */
#include "cmdline/Arguments.h"

#include "platform/Platform.h"

namespace vosperin {
namespace {

constexpr unsigned char kQuote = 0x22;

// Past the end this gives 0, so the end and a NUL stop the loops alike and looking one byte ahead
// stays in range.
unsigned char ByteAt(std::string_view text, std::size_t position) {
  return position < text.size() ? static_cast<unsigned char>(text[position])
                                : 0;
}

}  // namespace

ArgumentAndPosition NextArgument(std::string_view text, std::size_t position) {
  // Skip separators and empty pairs of quotes.
  for (;;) {
    while (ByteAt(text, position) >= 0x01 && ByteAt(text, position) <= 0x20)
      ++position;
    if (ByteAt(text, position) == kQuote &&
        ByteAt(text, position + 1) == kQuote) {
      position += 2;
      continue;
    }
    break;
  }

  // Collect.
  std::string argument;
  while (ByteAt(text, position) > 0x20) {
    if (ByteAt(text, position) != kQuote) {
      argument += text[position++];
      continue;
    }
    // In `ab"c d"e` the run adds `c d` whole, then collecting goes on to `abc de`.
    const std::size_t run = ++position;
    while (ByteAt(text, position) != 0 && ByteAt(text, position) != kQuote)
      ++position;
    argument.append(text, run, position - run);
    if (ByteAt(text, position) == kQuote) ++position;
  }
  return {std::move(argument), position};
}

std::vector<std::string> SplitArguments(std::string_view text) {
  std::vector<std::string> arguments;
  // This first result is the program path; only its position is used.
  ArgumentAndPosition next = NextArgument(text, 0);
  for (;;) {
    next = NextArgument(text, next.position);
    if (next.argument.empty()) return arguments;
    arguments.push_back(std::move(next.argument));
  }
}

std::size_t ArgumentCount(Environment& environment) {
  return environment.Arguments().size();
}

std::string ArgumentAt(Environment& environment, std::size_t i) {
  const std::vector<std::string>& arguments = environment.Arguments();
  // Testing for 0 first keeps `i - 1` from wrapping.
  return i >= 1 && i <= arguments.size() ? arguments[i - 1] : std::string();
}

}  // namespace vosperin
