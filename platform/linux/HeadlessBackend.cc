/*
 * Answers box requests at once and draws nothing; LinuxPlatform itself writes their texts to
 * standard error.
 */
#include "platform/linux/BoxBackend.h"

namespace vosperin {
namespace {

class HeadlessBackend : public BoxBackend {
 public:
  void SetApplicationTitle(const std::string&) override {}
  std::int32_t ShowMessageBox(std::string_view, const std::string&,
                              std::uint32_t, std::uint32_t) override {
    // LinuxPlatform also returns 0 for an invalid style.
    return 0;
  }
  void ShowErrorForm(const std::string&, const std::string&,
                     const std::string&) override {}
  void ShowFailureBox(const std::string&, const std::string&) override {}
  // False makes LinuxPlatform::ShowMessageBox write the text to standard error before asking for
  // the answer.
  bool ShowsAnything() const override { return false; }
};

}  // namespace

std::unique_ptr<BoxBackend> MakeHeadlessBackend() {
  return std::make_unique<HeadlessBackend>();
}

}  // namespace vosperin
