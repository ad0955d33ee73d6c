// The window manager's frame, asked for, left to it or read back over Qt's
// own X connection.

#include "X11Frame.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {
// A window manager that answers does so within a few milliseconds, some
// tens on a machine under heavy load. One that offers the request but
// answers it only for windows already mapped (fluxbox) is not waited for
// longer than this: the window is then left to the window manager to centre.
constexpr int AnswerWaitMs = 50;

// ICCCM's WM_SIZE_HINTS: the flag that the window gravity is given, and the
// place of the gravity among the 18 values.
constexpr uint32_t WinGravityGiven = 1u << 9;
constexpr int WinGravityValue = 17;

struct FreeReply {
  void operator()(void *reply) const { std::free(reply); }
};

xcb_connection_t *X11Connection() {
  // Qt's offscreen platform offers the X11 interface too, for its GLX.
  const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return QGuiApplication::platformName() == QLatin1String("xcb") && x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t *connection, const char *name) {
  const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, false, uint16_t(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit values of a window's property of `type` (empty when unset, or
// when the window is gone: that error is ours, not one for Qt to report).
std::vector<uint32_t> Values(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
  xcb_generic_error_t *error = nullptr;
  const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(
      xcb_get_property_reply(connection, xcb_get_property(connection, false, window, property, type, 0, 1024), &error));
  std::free(error);
  if (!reply || reply->type != type || reply->format != 32)
    return {};
  const auto *values = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
  return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// Whether a window manager runs (its check window names itself, so a value
// left behind by one that has gone does not count) and offers the request.
bool OffersFrameRequest(xcb_connection_t *connection, xcb_window_t root) {
  const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
  const std::vector<uint32_t> wm = Values(connection, root, check, XCB_ATOM_WINDOW);
  if (wm.size() != 1 || Values(connection, wm[0], check, XCB_ATOM_WINDOW) != wm)
    return false;
  const std::vector<uint32_t> supported = Values(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
  return std::find(supported.begin(), supported.end(), Atom(connection, "_NET_REQUEST_FRAME_EXTENTS")) !=
         supported.end();
}
} // namespace

std::optional<QMargins> RequestFrameExtents(QWidget *window) {
  xcb_connection_t *connection = X11Connection();
  if (!connection)
    return std::nullopt;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  if (!OffersFrameRequest(connection, root))
    return std::nullopt;

  // The native window carries the title, flags and size hints by which the
  // window manager chooses its decorations.
  const auto id = xcb_window_t(window->winId());
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = id;
  request.type = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  xcb_send_event(connection, false, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char *>(&request));

  // The answer is a property set on the window. Qt reads the connection's
  // events on a thread of its own, so the property is polled.
  const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
  const QDeadlineTimer deadline(AnswerWaitMs);
  for (;;) {
    const std::vector<uint32_t> e = Values(connection, id, extents, XCB_ATOM_CARDINAL);
    if (e.size() == 4) {
      // left, right, top, bottom, in device pixels
      const qreal ratio = window->windowHandle()->devicePixelRatio();
      return (QMarginsF(e[0], e[2], e[1], e[3]) / ratio).toMargins();
    }
    if (deadline.hasExpired())
      return std::nullopt;
    QThread::msleep(1);
  }
}

void ShowWithGravity(QWidget *window, Gravity gravity) {
  xcb_connection_t *connection = X11Connection();
  if (!connection) {
    window->show();
    return;
  }
  // Qt writes the size hints itself as it maps the window, with a gravity of
  // its own (static, or north-west). Holding the server keeps the window
  // manager from reading them before the gravity is set: Qt's mapping waits
  // on the server alone.
  const auto id = xcb_window_t(window->winId());
  xcb_grab_server(connection);
  window->show();
  std::vector<uint32_t> hints = Values(connection, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS);
  if (hints.size() > WinGravityValue) {
    hints[0] |= WinGravityGiven;
    hints[WinGravityValue] = uint32_t(gravity);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                        uint32_t(hints.size()), hints.data());
  }
  xcb_ungrab_server(connection);
  xcb_flush(connection);
}

bool OnX11() { return X11Connection() != nullptr; }

std::optional<Placement> Placed(QWidget *window) {
  xcb_connection_t *connection = X11Connection();
  if (!connection)
    return std::nullopt;
  const auto id = xcb_window_t(window->winId());
  const std::unique_ptr<xcb_get_window_attributes_reply_t, FreeReply> attributes(
      xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr));
  if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
    return std::nullopt;
  xcb_window_t outer = id;
  for (;;) {
    const std::unique_ptr<xcb_query_tree_reply_t, FreeReply> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, outer), nullptr));
    if (!tree)
      return std::nullopt;
    if (tree->parent == tree->root)
      break;
    outer = tree->parent;
  }
  const std::unique_ptr<xcb_get_geometry_reply_t, FreeReply> g(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, outer), nullptr));
  const std::unique_ptr<xcb_translate_coordinates_reply_t, FreeReply> at(xcb_translate_coordinates_reply(
      connection,
      xcb_translate_coordinates(connection, id, xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root, 0, 0),
      nullptr));
  if (!g || !at)
    return std::nullopt;
  // the border around the outer window included
  const int border = 2 * g->border_width;
  return Placement{QRect(g->x, g->y, g->width + border, g->height + border), QPoint(at->dst_x, at->dst_y)};
}
