// Small reference models of the program's rules, written apart from the
// program's own code and as plainly as possible, for the fuzz targets to
// compare against. Each follows the rule as it is stated, not the way the
// program implements it.
#ifndef VOSPERIN_FUZZ_REFERENCEMODELS_H_
#define VOSPERIN_FUZZ_REFERENCEMODELS_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vosperin::fuzz {

/// The command line split into its items, program path first, with one
/// state machine over the bytes: separators 0x01-0x20, a pair of quotes
/// between items stands for nothing, a quote inside an item opens a run up
/// to the next quote. Stops at the first NUL. An item that comes out empty
/// (only possible at the end) is left out.
std::vector<std::string> SplitCommandLine(std::string_view text);

/// The value of a "/F=" number, or nothing when it is refused: leading
/// spaces; then "-" or "+" and decimal digits, "$" and at most eight
/// significant hexadecimal digits (a 32-bit pattern), or decimal digits;
/// nothing else up to the end. Decimal magnitudes above 2147483647 are
/// refused for both signs.
std::optional<std::int32_t> ReferenceNumber(std::string_view text);

/// What the options make of a list of arguments (item 1 on), as the option
/// table states it. `convert_failure` holds the text after "/F=" of the
/// first number that is refused; the settings are those in force when it
/// was met.
struct ReferenceSettings {
  std::string file_name = "VOSPERIN.TXT";
  std::string title;
  std::uint16_t title_source = 0;
  std::uint16_t style = 0;
  std::optional<std::string> given_text;  ///< "/M=", the last one given.
  bool bad_option = false;
  std::optional<std::string> convert_failure;
};
ReferenceSettings ApplyOptionTable(const std::vector<std::string>& arguments);

/// For each position 0..size of `bytes`, whether a character starts there
/// when the bytes are walked from the first one and a code-page-932 lead
/// byte (0x81-0x9F, 0xE0-0xFC) takes the byte after it along. With
/// `double_byte` false every position is a boundary. The end of the bytes
/// always counts as one.
std::vector<bool> CharacterStarts(std::string_view bytes, bool double_byte);

bool IsCp932LeadByte(unsigned char byte);

/// The joined text of a file: cut before the first 0x1A; lines end at CR,
/// CR LF or the end; every line, also the last and an empty one, is
/// followed by CR LF.
std::string JoinedText(std::string_view contents);

}  // namespace vosperin::fuzz

#endif  // VOSPERIN_FUZZ_REFERENCEMODELS_H_
