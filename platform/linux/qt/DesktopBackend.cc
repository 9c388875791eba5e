// The desktop box on Qt Widgets.
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include "platform/Platform.h"
#include "platform/linux/box/BoxBackend.h"
#include "platform/linux/box/SpareDescriptors.h"
#include "platform/linux/qt/Dialogs.h"
#include "platform/linux/qt/DisplayCheck.h"
#include "platform/linux/qt/EmptyTitle.h"
#include "platform/linux/qt/LiteralTitle.h"
#include "platform/linux/qt/LostDisplay.h"

namespace vosperin {
namespace {

// The threads of Qt's pool, and the stack each has.
constexpr int kPoolThreads = 2;
constexpr unsigned kPoolStackSize = 256 * 1024;

// Qt's own warnings (a runtime folder it makes up, a font it lacks, a
// broken connection) are not the program's: standard error carries the
// program's lines alone unless they are asked for.
void DropToolkitMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

// The runtime folder Qt expects (XDG_RUNTIME_DIR), where the session has
// none (sudo, cron): a private one, made for the box and removed after it,
// as a session would have given it.
class PrivateRuntimeFolder {
 public:
  PrivateRuntimeFolder() {
    const char* given = std::getenv("XDG_RUNTIME_DIR");
    if (given != nullptr && *given != '\0') return;
    char pattern[] = "/tmp/vosperin-runtime-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return;
    folder_ = pattern;
    setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
  }
  ~PrivateRuntimeFolder() {
    if (folder_.empty()) return;
    unsetenv("XDG_RUNTIME_DIR");
    rmdir(folder_.c_str());
  }
  PrivateRuntimeFolder(const PrivateRuntimeFolder&) = delete;
  PrivateRuntimeFolder& operator=(const PrivateRuntimeFolder&) = delete;

 private:
  std::string folder_;
};

// Starts Qt with an argument list of our own: the program name and the
// platform found to work. No user argument reaches Qt, so none can be taken
// for one of its options.
std::unique_ptr<QApplication> StartQt(bool toolkit_messages) {
  if (QApplication::instance() != nullptr) return nullptr;
  if (!toolkit_messages) qInstallMessageHandler(DropToolkitMessage);
  static std::string platform = ChosenPlatformName();
  static std::string program = QtProgramName(platform);
  static char platform_option[] = "-platform";
  static char* argv[] = {program.data(), platform_option, platform.data(),
                         nullptr};
  static int argc = platform.empty() ? 1 : 3;
  auto application = std::make_unique<QApplication>(argc, argv);
  ReleaseDisplayCheck();
  // Qt draws and converts large images on its pool of threads, one a
  // processor by default, each with a stack of eight megabytes: on a
  // machine of many processors and in a bounded address space (ulimit -v)
  // a thread of the pool cannot start, and the drawing waits for it for
  // ever. The box's images are small: two threads with small stacks draw
  // them as fast.
  QThreadPool* pool = QThreadPool::globalInstance();
  pool->setMaxThreadCount(kPoolThreads);
  pool->setStackSize(kPoolStackSize);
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

// Descriptors Qt opens beside the display connection (its event
// notifiers, the plugins and fonts it reads while starting), with room to
// spare. Short of them Qt aborts, or shows a window it never draws.
constexpr int kQtDescriptors = 16;

// Threads Qt runs at once while it shows a box (the X event reader, the
// D-Bus connection, one it starts for a while), with one to spare. When
// the process limit refuses one, Qt waits for it forever.
constexpr int kQtThreads = 4;

bool ThreadsToSpare() {
  struct Gate {
    pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
    pthread_cond_t opened = PTHREAD_COND_INITIALIZER;
    bool open = false;
  } gate;
  // Each thread waits at the gate, so that all of them are alive at once.
  auto wait = [](void* data) -> void* {
    auto* gate = static_cast<Gate*>(data);
    pthread_mutex_lock(&gate->lock);
    while (!gate->open) pthread_cond_wait(&gate->opened, &gate->lock);
    pthread_mutex_unlock(&gate->lock);
    return nullptr;
  };
  pthread_attr_t small;
  pthread_attr_init(&small);
  // Small stacks: this asks for threads, not for address space.
  pthread_attr_setstacksize(&small, 64 * 1024);
  pthread_t threads[kQtThreads];
  int started = 0;
  while (started < kQtThreads &&
         pthread_create(&threads[started], &small, wait, &gate) == 0)
    ++started;
  pthread_attr_destroy(&small);
  pthread_mutex_lock(&gate.lock);
  gate.open = true;
  pthread_cond_broadcast(&gate.opened);
  pthread_mutex_unlock(&gate.lock);
  for (int i = 0; i < started; ++i) pthread_join(threads[i], nullptr);
  return started == kQtThreads;
}

class DesktopBackend : public BoxBackend {
 public:
  explicit DesktopBackend(bool toolkit_messages)
      : application_(StartQt(toolkit_messages)) {}

  void SetApplicationTitle(const std::string& title) override {
    title_ = QString::fromStdString(title);
  }

  std::int32_t ShowMessageBox(const BoxRequest& box) override {
    if (QGuiApplication::primaryScreen() == nullptr) return 0;
    if (!QtHasRoom()) throw std::bad_alloc();
    // A lost box answers as its close button would, or not at all.
    return Run(*BuildMessageBox(box.text, box.caption, box.model, box.look),
               after_box_(box.model.escape_result != 0 ? box.model.escape_result
                                                       : kIdNoAnswer),
               box.timeout_seconds);
  }

  std::int32_t ShowErrorForm(const BoxRequest& form) override {
    if (QGuiApplication::primaryScreen() == nullptr) return 0;
    return Run(*BuildErrorForm(form.text, form.caption, form.model),
               after_box_(0), form.timeout_seconds);
  }

  void SetLostBoxStatuses(std::function<int(std::int32_t)> after_box,
                          int after_failure) override {
    after_box_ = std::move(after_box);
    after_failure_ = after_failure;
  }

  std::int32_t ShowFailureBox(const BoxRequest& report) override {
    if (QGuiApplication::primaryScreen() == nullptr) return 0;
    return Run(*BuildMessageBox(report.text, report.caption, report.model),
               after_failure_, report.timeout_seconds);
  }

 private:
  // Shows `dialog` labelled with the program's title and waits for it, or
  // for `timeout_seconds` when that is not 0; a box lost while it is up
  // ends the process with `lost_status`. Each caller builds its box in the
  // same expression, so the box is gone before the call returns and never
  // outlives the texts it refers to.
  std::int32_t Run(BoxDialog& dialog, int lost_status,
                   std::uint32_t timeout_seconds = 0) {
    dialog.setWindowIconText(LiteralTitle(title_));
    if (dialog.windowTitle().isEmpty()) ClearNativeTitle(dialog);
    // The timer belongs to the box: it goes with it, and fires only while
    // the box's own event loop runs.
    if (timeout_seconds != 0)
      QTimer::singleShot(std::chrono::seconds(timeout_seconds), &dialog,
                         [&dialog] { dialog.done(kIdTimedOut); });
    const LostBoxEnd lost(dialog, lost_status);
    const int result = dialog.exec();
    // Memory ran out while the box was up; it ends like any other failure
    // to find memory, now that Qt's event loop is left.
    if (result == kOutOfMemoryResult) throw std::bad_alloc();
    return result;
  }

  // Made before Qt starts, removed after it ends.
  PrivateRuntimeFolder runtime_folder_;
  std::unique_ptr<QApplication> application_;
  QString title_;
  std::function<int(std::int32_t)> after_box_ = [](std::int32_t) { return 0; };
  int after_failure_ = 1;
};

}  // namespace

std::unique_ptr<BoxBackend> MakeDesktopBackend(bool toolkit_messages) {
  // Qt cannot start without these, and does not say so in a way it
  // recovers from: the box then goes to the terminal or standard error.
  if (!DescriptorsToSpare(kQtDescriptors) || !ThreadsToSpare()) {
    ReleaseDisplayCheck();
    return nullptr;
  }
  return std::make_unique<DesktopBackend>(toolkit_messages);
}

}  // namespace vosperin
