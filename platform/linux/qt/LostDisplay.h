// A box that is lost while it is up ends the process as its close button
// would, never as an answer. Qt ends the process by itself when its
// display goes away (exit(1) when the X connection breaks, _exit(1) when
// the Wayland compositor is gone), and a status of 1 would read as "OK";
// a window destroyed by another client would leave Qt waiting for ever.
#ifndef VOSPERIN_PLATFORM_LINUX_QT_LOSTDISPLAY_H_
#define VOSPERIN_PLATFORM_LINUX_QT_LOSTDISPLAY_H_

class QWidget;

namespace vosperin {

/// While alive: when the display of `box` goes away, or another client
/// destroys its window, the process ends with `status`.
class LostBoxEnd {
 public:
  LostBoxEnd(const QWidget& box, int status);
  ~LostBoxEnd();
  LostBoxEnd(const LostBoxEnd&) = delete;
  LostBoxEnd& operator=(const LostBoxEnd&) = delete;
};

}  // namespace vosperin

#endif  // VOSPERIN_PLATFORM_LINUX_QT_LOSTDISPLAY_H_
