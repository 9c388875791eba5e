/*
 * Keeps Qt's substitute name out of an untitled box's title bar: QtProgramName picks the name Qt
 * is started with, and ClearNativeTitle later overwrites the X11 title properties with zero bytes.
 */
#include "platform/linux/qt/EmptyTitle.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>

namespace vosperin {
namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0,
                      static_cast<std::uint16_t>(std::strlen(name)), name),
      nullptr);
  // No reply, as on a broken connection, becomes XCB_ATOM_NONE, and the caller then skips that
  // property.
  if (reply == nullptr) return XCB_ATOM_NONE;
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

}  // namespace

const char* QtProgramName(std::string_view platform) {
  // Matched by prefix, so "wayland-egl" gets the empty name too.
  return platform.substr(0, 7) == "wayland" ? "" : "vosperin";
}

void ClearNativeTitle(QWidget& window) {
  const WId id = window.winId();
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  // On Wayland QtProgramName has already left the title empty; the other
  // platforms have no title bar.
  if (connection == nullptr) return;
  const xcb_window_t native = static_cast<xcb_window_t>(id);
  const xcb_atom_t net_wm_name = Atom(connection, "_NET_WM_NAME");
  const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
  if (net_wm_name != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, native, net_wm_name,
                        utf8, 8, 0, nullptr);
  // WM_NAME is a predefined atom, so this older title is cleared even when a lookup above failed.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, native,
                      XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
  // Requests may wait in xcb's buffer until it is flushed.
  xcb_flush(connection);
}

}  // namespace vosperin
