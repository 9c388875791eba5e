// Fuzzes the "/F=" number conversion against the reference: the input is the
// text after "/F=".
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "cmdline/Options.h"
#include "errors/Errors.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/ReferenceModels.h"

using namespace vosperin;
using namespace vosperin::fuzz;

// Runs NumberOf and ReferenceNumber on the same bytes and aborts through FUZZ_CHECK when they
// differ in the value or in whether they refuse it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::int32_t> expected = ReferenceNumber(text);
  // Stays empty when NumberOf throws EConvertError, so a refusal compares equal to the reference's
  // nullopt.
  std::optional<std::int32_t> value;
  std::string refused_text;
  try {
    value = NumberOf(text);
  } catch (const EConvertError& error) {
    refused_text = error.Text();
  }
  const auto describe = [&] {
    return "text: " + Printable(text) +
           "\nvalue: " + (value ? std::to_string(*value) : "refused") +
           "\nexpected: " + (expected ? std::to_string(*expected) : "refused");
  };
  FUZZ_CHECK(value == expected, "the value is the reference's", describe());
  // Reached only when both sides refused: the error must then carry the input unchanged, leading
  // spaces and NUL bytes included.
  if (!value) {
    FUZZ_CHECK(refused_text == text, "a refused number reports the whole text",
               describe() + "\nreported: " + Printable(refused_text));
  }
  return 0;
}
