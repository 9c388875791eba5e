#include "cmdline/Arguments.h"

#include "platform/Platform.h"

namespace vosperin {
namespace {

constexpr unsigned char kQuote = 0x22;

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
    const std::size_t run = ++position;
    while (ByteAt(text, position) != 0 && ByteAt(text, position) != kQuote)
      ++position;
    argument.append(text, run, position - run);
    if (ByteAt(text, position) == kQuote) ++position;
  }
  return {std::move(argument), position};
}

std::size_t ArgumentCount(std::string_view text) {
  std::size_t position = NextArgument(text, 0).position;
  std::size_t count = 0;
  for (;;) {
    ArgumentAndPosition next = NextArgument(text, position);
    if (next.argument.empty()) return count;
    ++count;
    position = next.position;
  }
}

std::string ArgumentAt(std::string_view text, std::size_t i) {
  ArgumentAndPosition current = NextArgument(text, 0);
  for (std::size_t taken = 0; taken < i; ++taken) {
    current = NextArgument(text, current.position);
    if (current.argument.empty()) break;
  }
  return std::move(current.argument);
}

std::size_t ArgumentCount(Platform& platform) {
  return ArgumentCount(platform.CommandLineText());
}

std::string ArgumentAt(Platform& platform, std::size_t i) {
  return ArgumentAt(platform.CommandLineText(), i);
}

}  // namespace vosperin
