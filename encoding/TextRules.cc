/*
 * Turns text into the form in which it is shown. SpelledControls copies bytes and replaces
 * controls through ControlSpelling. For labels, ShownCharacters::Next decodes one character per
 * call and passes over marking "&"s; WithAcceleratorMarks joins what it yields, and
 * WithoutAccelerator drops the offsets.
 */
#include "encoding/TextRules.h"

#include "encoding/Utf8.h"

namespace vosperin {

std::string ControlSpelling(char32_t control) {
  // DEL comes first because 0x7F + 0x40 is 0xBF, no ASCII character.
  if (control == 0x7F) return "^?";
  if (control >= 0x80)
    return std::string("M-^") + static_cast<char>(control - 0x80 + 0x40);
  return std::string("^") + static_cast<char>(control + 0x40);
}

std::string SpelledControls(std::string_view text, bool utf8) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80 && IsControl(c)) {
      out += ControlSpelling(c);
    } else if (utf8 && c == 0xC2 && i + 1 < text.size() &&
               IsControl(static_cast<unsigned char>(text[i + 1]))) {
      // For U+0080 to U+009F the second byte equals the code point, so it is spelled directly, and
      // ++i keeps it from being copied as well.
      out += ControlSpelling(static_cast<unsigned char>(text[++i]));
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

bool ShownCharacters::Next(ShownCharacter& shown) {
  if (next_ >= text_.size()) return false;
  shown.at = next_;
  shown.underlined = false;
  if (rule_ == AmpersandRule::kAccelerator && text_[next_] == '&') {
    const bool has_next = next_ + 1 < text_.size();
    const Ampersand mark = ReadAmpersand(
        has_next, has_next ? static_cast<unsigned char>(text_[next_ + 1]) : 0);
    // A "&" that marks, and the first of "&&", is not shown.
    if (mark != Ampersand::kShown) ++shown.at;
    shown.underlined = mark == Ampersand::kMarksNext;
  }
  shown.code_point = DecodeUtf8(
      reinterpret_cast<const unsigned char*>(text_.data()) + shown.at,
      text_.size() - shown.at, &shown.length);
  // Counts from shown.at, past a dropped "&", so the second "&" of "&&" is used up and marks
  // nothing.
  next_ = shown.at + shown.length;
  return true;
}

std::string WithAcceleratorMarks(std::string_view text,
                                 std::vector<std::size_t>* underlined) {
  std::string shown;
  shown.reserve(text.size());
  ShownCharacters characters(text, AmpersandRule::kAccelerator);
  for (ShownCharacter c; characters.Next(c);) {
    // Taken before the append, so "R&D" records 1.
    if (c.underlined) underlined->push_back(shown.size());
    shown.append(text, c.at, c.length);
  }
  return shown;
}

std::string WithoutAccelerator(std::string_view label) {
  std::vector<std::size_t> underlined;
  return WithAcceleratorMarks(label, &underlined);
}

}  // namespace vosperin
