#include "platform/linux/box/BoxBackend.h"
#include "platform/linux/box/BoxModel.h"

namespace vosperin {
namespace {

class HeadlessBackend : public BoxBackend {
 public:
  void SetApplicationTitle(const std::string&) override {}
  // The text has gone to standard error: a box with nothing to ask but OK
  // has done its job. A question cannot be answered.
  std::int32_t ShowMessageBox(const BoxRequest& box) override {
    const std::vector<BoxButton>& buttons = box.model.buttons;
    if (buttons.size() == 1 && buttons[0].id == kIdOk) return kIdOk;
    return kNobodyToAsk;
  }
  void ShowErrorForm(const BoxRequest&) override {}
  void ShowFailureBox(const BoxRequest&) override {}
  bool ShowsAnything() const override { return false; }
};

}  // namespace

std::unique_ptr<BoxBackend> MakeHeadlessBackend() {
  return std::make_unique<HeadlessBackend>();
}

}  // namespace vosperin
