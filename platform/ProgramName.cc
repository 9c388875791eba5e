/*
 * Makes the title by cutting and lowering a copy: "VOSPERIN.EXE" gives "Vosperin"; a name without
 * a dot keeps its length.
 */
#include "platform/ProgramName.h"

namespace vosperin {

std::string InitialApplicationTitle(std::string_view program_file_name) {
  std::string title(program_file_name.substr(0, program_file_name.find('.')));
  for (std::size_t i = 1; i < title.size(); ++i)
    if (title[i] >= 'A' && title[i] <= 'Z') title[i] += 'a' - 'A';
  return title;
}

}  // namespace vosperin
