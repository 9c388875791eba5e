#include "platform/linux/qt/LostDisplay.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>

#include "platform/linux/qt/DisplayCheck.h"

namespace vosperin {
namespace {

// The box that is up, and the status the process ends with if it is lost.
struct LostBox {
  bool up = false;
  xcb_window_t window = 0;
  int status = 0;
};
LostBox lost_box;

[[noreturn]] void EndLost() { std::_Exit(lost_box.status); }

// Qt's xcb platform calls exit(1) once the X connection broke; the box that
// is up ends the process instead.
void OnExit() {
  if (lost_box.up) EndLost();
}

// Whether the connection Qt shows the box on is gone.
bool DisplayGone() {
  if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
    return xcb_connection_has_error(x11->connection()) != 0;
  // Qt says nothing of its Wayland connection: a compositor that no
  // longer answers a new one is gone.
  return ChosenPlatformName().rfind("wayland", 0) == 0 &&
         !WaylandCompositorAnswers();
}

// Qt warns before it ends the process for a lost display (the Wayland
// platform ends it with _exit, past every exit handler): the warning is
// still written, then the box that is up ends the process.
QtMessageHandler qt_handler = nullptr;

void OnMessage(QtMsgType type, const QMessageLogContext& context,
               const QString& message) {
  if (qt_handler != nullptr) qt_handler(type, context, message);
  if (lost_box.up && type != QtDebugMsg && type != QtInfoMsg && DisplayGone())
    EndLost();
}

// Another X client destroying the box's window: Qt does not notice.
class DestroyWatch : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& type, void* message,
                         qintptr*) override {
    if (!lost_box.up || type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) == XCB_DESTROY_NOTIFY &&
        reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window ==
            lost_box.window)
      EndLost();
    return false;
  }
};

void WatchOnce() {
  static bool watching = false;
  if (watching) return;
  watching = true;
  std::atexit(OnExit);
  qt_handler = qInstallMessageHandler(OnMessage);
  static DestroyWatch destroy_watch;
  QCoreApplication::instance()->installNativeEventFilter(&destroy_watch);
}

}  // namespace

LostBoxEnd::LostBoxEnd(const QWidget& box, int status) {
  WatchOnce();
  lost_box.window = static_cast<xcb_window_t>(box.winId());
  lost_box.status = status;
  lost_box.up = true;
}

LostBoxEnd::~LostBoxEnd() { lost_box.up = false; }

}  // namespace vosperin
