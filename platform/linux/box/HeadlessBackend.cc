#include "platform/linux/box/BoxBackend.h"
#include "platform/linux/box/BoxModel.h"

namespace vosperin {
namespace {

class HeadlessBackend : public BoxBackend {
 public:
  void SetApplicationTitle(const std::string&) override {}
  // The text has gone to standard error: a box with nothing to ask but OK
  // has done its job. A question cannot be answered, and a box that Windows
  // refuses is not created here either.
  std::int32_t ShowMessageBox(std::string_view, const std::string&,
                              std::uint32_t style, std::uint32_t) override {
    const BoxModel model = MessageBoxModel(style, ButtonLanguage::kEnglish);
    if (!model.valid) return 0;
    if (model.buttons.size() == 1 && model.buttons[0].id == kIdOk) return kIdOk;
    return kNobodyToAsk;
  }
  void ShowErrorForm(const std::string&, const std::string&,
                     const std::string&) override {}
  void ShowFailureBox(const std::string&, const std::string&) override {}
  bool ShowsAnything() const override { return false; }
};

}  // namespace

std::unique_ptr<BoxBackend> MakeHeadlessBackend() {
  return std::make_unique<HeadlessBackend>();
}

}  // namespace vosperin
