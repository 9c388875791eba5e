// A box backend for the tests that keeps the requests it was asked to show,
// so that a test reads "the box shown was ...".
#ifndef VOSPERIN_PLATFORM_LINUX_BOX_RECORDINGBACKEND_H_
#define VOSPERIN_PLATFORM_LINUX_BOX_RECORDINGBACKEND_H_

#include <cstdint>
#include <string>
#include <vector>

#include "platform/linux/box/BoxBackend.h"

namespace vosperin {

/// A request as it was shown, its text copied: the request's own view does
/// not outlive the call.
struct RecordedBox {
  std::string caption, text;
  BoxModel model;
  std::uint32_t timeout_seconds = 0;
};

class RecordingBackend : public BoxBackend {
 public:
  /// Keeps every box in `*shown`, which outlives the backend; the message
  /// box answers `answer`.
  explicit RecordingBackend(std::vector<RecordedBox>* shown,
                            std::int32_t answer = kIdOk)
      : shown_(shown), answer_(answer) {}

  void SetApplicationTitle(const std::string&) override {}
  std::int32_t ShowMessageBox(const BoxRequest& box) override {
    Record(box);
    return answer_;
  }
  std::int32_t ShowErrorForm(const BoxRequest& form) override {
    Record(form);
    return kIdOk;
  }
  std::int32_t ShowFailureBox(const BoxRequest& report) override {
    Record(report);
    return kIdOk;
  }

 private:
  void Record(const BoxRequest& request) {
    shown_->push_back({request.caption, std::string(request.text),
                       request.model, request.timeout_seconds});
  }

  std::vector<RecordedBox>* shown_;
  std::int32_t answer_;
};

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_BOX_RECORDINGBACKEND_H_
