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
  // Their text is on standard error already: nothing waits for an answer.
  std::int32_t ShowErrorForm(const BoxRequest&) override { return kIdOk; }
  std::int32_t ShowFailureBox(const BoxRequest&) override { return kIdOk; }
  bool ShowsAnything() const override { return false; }
};

}  // namespace

std::unique_ptr<BoxBackend> MakeHeadlessBackend() {
  return std::make_unique<HeadlessBackend>();
}

}  // namespace vosperin
