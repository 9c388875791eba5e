/*
 * Predicts results from plain strings and keeps nothing between calls, so each function can be
 * called alone and in any order. ApplyOptionTable takes the arguments without the program path, so
 * the first item SplitCommandLine returns has to be dropped before its list is passed on. It hands
 * the text after "/F=" to ReferenceNumber, and CharacterStarts asks IsCp932LeadByte how far to
 * step.
 */
#include "fuzz/ReferenceModels.h"

namespace vosperin::fuzz {
namespace {

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHexDigit(char c) {
  return IsDecimalDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Needs a character IsHexDigit accepts. Lower case is tested first because 'a' lies above 'F' in
// ASCII.
unsigned HexValue(char c) {
  if (IsDecimalDigit(c)) return static_cast<unsigned>(c - '0');
  if (c >= 'a') return static_cast<unsigned>(c - 'a' + 10);
  return static_cast<unsigned>(c - 'A' + 10);
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  std::vector<std::string> items;
  std::string item;
  bool in_item = false;
  bool in_quotes = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would count
    // as separators.
    const bool separator = static_cast<unsigned char>(c) <= 0x20;
    if (in_quotes) {
      if (c == '"')
        in_quotes = false;
      else
        item += c;
    } else if (separator) {
      if (in_item) items.push_back(item);
      item.clear();
      in_item = false;
    } else if (!in_item && c == '"' && i + 1 < text.size() &&
               text[i + 1] == '"') {
      // in_item stays false, so `""abc` gives abc, while in `a""b` the quotes open and close a run
      // and give ab.
      ++i;  // An empty pair between items.
    } else {
      in_item = true;
      if (c == '"')
        in_quotes = true;
      else
        item += c;
    }
  }
  // An unclosed quote runs to the end and its item still counts; a lone quote as the last byte
  // leaves an empty one.
  if (in_item && !item.empty()) items.push_back(item);
  return items;
}

std::optional<std::int32_t> ReferenceNumber(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  std::string_view rest =
      start == std::string_view::npos ? std::string_view() : text.substr(start);
  const bool hex = !rest.empty() && rest[0] == '$';
  const bool negative = !rest.empty() && rest[0] == '-';
  // Just one prefix is taken off, so "-$10" is refused at its '$'.
  if (hex || negative || (!rest.empty() && rest[0] == '+'))
    rest.remove_prefix(1);
  if (rest.empty()) return std::nullopt;
  for (const char c : rest)
    if (hex ? !IsHexDigit(c) : !IsDecimalDigit(c)) return std::nullopt;

  // Leading zeros never count against the limits.
  const std::size_t first = rest.find_first_not_of('0');
  const std::string_view significant =
      first == std::string_view::npos ? std::string_view() : rest.substr(first);
  if (hex) {
    if (significant.size() > 8) return std::nullopt;
    std::uint32_t pattern = 0;
    for (const char c : significant) pattern = pattern * 16 + HexValue(c);
    return static_cast<std::int32_t>(pattern);
  }
  // Ten digits stay far inside 64 bits, so the sum below cannot overflow before the range test.
  if (significant.size() > 10) return std::nullopt;
  std::int64_t magnitude = 0;
  for (const char c : significant) magnitude = magnitude * 10 + (c - '0');
  if (magnitude > 2147483647) return std::nullopt;
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

ReferenceSettings ApplyOptionTable(const std::vector<std::string>& arguments) {
  ReferenceSettings settings;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Three characters decide, so "/TEXT" acts as "/TE".
    const std::string head = argument.substr(0, 3);
    const std::string value = argument.size() > 3 ? argument.substr(3) : "";
    if (head == "/T=" || head == "/t=") {
      settings.title = value;
    } else if (head == "/TT" || head == "/tt") {
      settings.title = "Vosperin";
    } else if (head == "/TE" || head == "/te") {
      settings.title_source = 1;
    } else if (head == "/TF" || head == "/tf") {
      settings.title_source = 2;
    } else if (head == "/F=" || head == "/f=") {
      const std::optional<std::int32_t> number = ReferenceNumber(value);
      if (!number) {
        settings.convert_failure = value;
        // Later arguments, the file name among them, are not looked at.
        return settings;
      }
      // Going through unsigned keeps the remainder from being negative: -1 gives 65535.
      settings.style = static_cast<std::uint16_t>(
          static_cast<std::uint32_t>(*number) % 65536);
    } else if (head == "/M=" || head == "/m=") {
      settings.given_text = value;
    } else if (i + 1 == arguments.size()) {
      // Even one that begins with "/" is the file name when it stands last and matches no switch.
      settings.file_name = argument;
    } else {
      settings.bad_option = true;
    }
  }
  return settings;
}

bool IsCp932LeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

std::vector<bool> CharacterStarts(std::string_view bytes, bool double_byte) {
  std::vector<bool> starts(bytes.size() + 1, false);
  std::size_t i = 0;
  while (i < bytes.size()) {
    starts[i] = true;
    const bool lead =
        double_byte && IsCp932LeadByte(static_cast<unsigned char>(bytes[i]));
    // A lead byte in last place steps past the end, which is why the end is marked after the loop.
    i += lead ? 2 : 1;
  }
  starts[bytes.size()] = true;
  return starts;
}

std::string JoinedText(std::string_view contents) {
  contents = contents.substr(0, contents.find('\x1A'));
  std::string text;
  std::size_t i = 0;
  while (i < contents.size()) {
    const std::size_t cr = contents.find('\r', i);
    if (cr == std::string_view::npos) {
      text.append(contents.substr(i));
      text += "\r\n";
      break;
    }
    text.append(contents.substr(i, cr - i));
    text += "\r\n";
    i = cr + 1;
    // A lone LF is ordinary text. After a final line end the loop stops, so "a\r\n" yields one
    // line, not two.
    if (i < contents.size() && contents[i] == '\n') ++i;
  }
  return text;
}

}  // namespace vosperin::fuzz
