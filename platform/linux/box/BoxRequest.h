// One box as the Linux platform asks a backend for it, the decoded form of
// the box's settings: built once, from the caption, the text and the box's
// model, so that a backend only draws it and answers.
#ifndef VOSPERIN_PLATFORM_LINUX_BOX_BOXREQUEST_H_
#define VOSPERIN_PLATFORM_LINUX_BOX_BOXREQUEST_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/BoxSettings.h"
#include "platform/CodePages.h"
#include "platform/linux/box/BoxModel.h"

namespace vosperin {

struct BoxRequest {
  std::string caption;  ///< UTF-8, shown as it stands.
  /// UTF-8. A view of the text, which lives until the backend's call
  /// returns: a text of megabytes is not copied for the box.
  std::string_view text;
  /// The buttons, icon and keys; always a box Windows creates (valid). The
  /// error dialog's label (TextRule::kLabel) breaks its lines at half the
  /// screen's width; the message box uses the whole width.
  BoxModel model;
  /// Other than 0: the box closes by itself after this many seconds.
  std::uint32_t timeout_seconds = 0;
  /// What the faces read beyond the text (BoxSettings::look).
  BoxLook look;
  /// The caption and the text as the program holds them: the caption in
  /// the locale's character set, the text in `source_code_page`, which the
  /// platform decided. For a face that writes them in the locale's set
  /// (standard error): it converts them once from here, and the platform
  /// leaves `caption` and `text` empty for it (BoxBackend::DrawsUtf8).
  std::string_view source_caption;
  std::string_view source_text;
  CodePageId source_code_page = kUndecided;
};

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_BOX_BOXREQUEST_H_
