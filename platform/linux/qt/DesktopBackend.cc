// The desktop box on Qt Widgets.
#include <sys/mman.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "platform/Platform.h"
#include "platform/linux/BoxBackend.h"
#include "platform/linux/BoxModel.h"
#include "platform/linux/ButtonTranslations.h"
#include "platform/linux/qt/Dialogs.h"
#include "platform/linux/qt/DisplayCheck.h"
#include "platform/linux/qt/EmptyTitle.h"
#include "platform/linux/qt/LiteralTitle.h"

namespace vosperin {
namespace {

// Starts Qt with an argument list of our own: the program name and the
// platform found to work. No user argument reaches Qt, so none can be taken
// for one of its options.
std::unique_ptr<QApplication> StartQt() {
  if (QApplication::instance() != nullptr) return nullptr;
  static std::string platform = ChosenPlatformName();
  static std::string program = QtProgramName(platform);
  static char platform_option[] = "-platform";
  static char* argv[] = {program.data(), platform_option, platform.data(),
                         nullptr};
  static int argc = platform.empty() ? 1 : 3;
  auto application = std::make_unique<QApplication>(argc, argv);
  ReleaseDisplayCheck();
  return application;
}

// Room that Qt needs beside the box's text once the box is built: the stacks
// of the threads it starts while showing a window (eight megabytes each) and
// its layouts and pixmaps. When a thread cannot be started, Qt waits for
// events that never come; a box that cannot have this room is a box for
// which memory ran out.
constexpr std::size_t kQtRoom = 64u << 20;

bool QtHasRoom() {
  void* room = mmap(nullptr, kQtRoom, PROT_NONE,
                    MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (room == MAP_FAILED) return false;
  munmap(room, kQtRoom);
  return true;
}

class DesktopBackend : public BoxBackend {
 public:
  DesktopBackend() : application_(StartQt()) {
    // The text's font family, read once (VOSPERIN_FONT).
    if (const char* family = std::getenv("VOSPERIN_FONT"))
      font_family_ = family;
  }

  void SetApplicationTitle(const std::string& title) override {
    title_ = QString::fromStdString(title);
  }

  std::int32_t ShowMessageBox(const std::string& text,
                              const std::string& caption, std::uint32_t style,
                              std::uint32_t timeout_seconds) override {
    const BoxModel layout = MessageBoxModel(style, UserButtonCaptions());
    // Windows refuses the box for a set it does not know.
    if (!layout.valid || QGuiApplication::primaryScreen() == nullptr) return 0;
    if (!QtHasRoom()) throw std::bad_alloc();
    return Run(*BuildMessageBox(text, caption, layout, font_family_),
               timeout_seconds);
  }

  void ShowErrorForm(const std::string& message, const std::string& caption,
                     const std::string& button) override {
    if (QGuiApplication::primaryScreen() == nullptr) return;
    Run(*BuildErrorForm(message, caption, button));
  }

  void ShowFailureBox(const std::string& text,
                      const std::string& caption) override {
    if (QGuiApplication::primaryScreen() == nullptr) return;
    Run(*BuildMessageBox(text, caption, FailureBoxModel(UserButtonCaptions())));
  }

 private:
  // Shows `dialog` labelled with the program's title and waits for it, or
  // for `timeout_seconds` when that is not 0. Each caller builds its box in
  // the same expression, so the box is gone before the call returns and
  // never outlives the texts it refers to.
  std::int32_t Run(BoxDialog& dialog, std::uint32_t timeout_seconds = 0) {
    dialog.setWindowIconText(LiteralTitle(title_));
    if (dialog.windowTitle().isEmpty()) ClearNativeTitle(dialog);
    // The timer belongs to the box: it goes with it, and fires only while
    // the box's own event loop runs.
    if (timeout_seconds != 0)
      QTimer::singleShot(std::chrono::seconds(timeout_seconds), &dialog,
                         [&dialog] { dialog.done(kIdTimedOut); });
    const int result = dialog.exec();
    // Memory ran out while the box was up; it ends like any other failure
    // to find memory, now that Qt's event loop is left.
    if (result == kOutOfMemoryResult) throw std::bad_alloc();
    return result;
  }

  std::unique_ptr<QApplication> application_;
  QString title_;
  std::string font_family_;
};

}  // namespace

std::unique_ptr<BoxBackend> MakeDesktopBackend() {
  return std::make_unique<DesktopBackend>();
}

}  // namespace vosperin
