// The program file's name as the system shows it: the part of its path after
// the last backslash, and the application title made from it.
#ifndef VOSPERIN_PLATFORM_PROGRAMNAME_H_
#define VOSPERIN_PLATFORM_PROGRAMNAME_H_

#include <string>
#include <string_view>

namespace vosperin {

/// The part of `path` after its last backslash. The byte after a lead byte
/// (`is_lead_byte(byte)` is true) belongs to its character and is never
/// taken for a backslash.
template <typename IsLeadByte>
std::string_view AfterLastBackslash(std::string_view path,
                                    IsLeadByte is_lead_byte) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (is_lead_byte(static_cast<unsigned char>(path[i])))
      ++i;
    else if (path[i] == '\\')
      start = i + 1;
  }
  return path.substr(start);
}

/// The title the application has before the program sets one: the program
/// file's name (without its folder) cut before its first dot, every byte
/// after the first in lower case.
std::string InitialApplicationTitle(std::string_view program_file_name);

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_PROGRAMNAME_H_
