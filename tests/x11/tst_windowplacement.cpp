// Where the main window stands under a real window manager, whose frame
// (title bar and borders) is only drawn once the window is mapped.

#include "TestSupport.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {
// Generous for a window manager that maps and decorates a window within
// milliseconds, even on a loaded machine; only a fault ever waits it out.
constexpr int WmTimeoutMs = 10000;

struct FreeReply {
  void operator()(void *reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

xcb_connection_t *Connection() { return qApp->nativeInterface<QNativeInterface::QX11Application>()->connection(); }

xcb_window_t Root() { return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root; }

xcb_atom_t Atom(const char *name) {
  const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      Connection(), xcb_intern_atom(Connection(), false, uint16_t(std::strlen(name)), name), nullptr));
  return reply->atom;
}

// The outer window around a top-level window: the window manager's frame,
// or the window itself without one.
xcb_window_t OuterWindow(QWidget *window) {
  auto outer = xcb_window_t(window->winId());
  for (;;) {
    const Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(Connection(), xcb_query_tree(Connection(), outer), nullptr));
    if (!tree || tree->parent == tree->root)
      return outer;
    outer = tree->parent;
  }
}

// The outer rectangle of a top-level window as the X server has it: the
// window manager's frame around it, or the window itself without one.
QRect OuterRect(QWidget *window) {
  const Reply<xcb_get_geometry_reply_t> g(
      xcb_get_geometry_reply(Connection(), xcb_get_geometry(Connection(), OuterWindow(window)), nullptr));
  return g ? QRect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width) : QRect();
}

// The name that the running window manager gives itself.
QByteArray WindowManagerName() {
  const Reply<xcb_get_property_reply_t> check(xcb_get_property_reply(
      Connection(),
      xcb_get_property(Connection(), false, Root(), Atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1), nullptr));
  if (!check || xcb_get_property_value_length(check.get()) != 4)
    return {};
  const auto wm = *static_cast<const xcb_window_t *>(xcb_get_property_value(check.get()));
  const Reply<xcb_get_property_reply_t> name(xcb_get_property_reply(
      Connection(), xcb_get_property(Connection(), false, wm, Atom("_NET_WM_NAME"), Atom("UTF8_STRING"), 0, 64),
      nullptr));
  return name ? QByteArray(static_cast<const char *>(xcb_get_property_value(name.get())),
                           xcb_get_property_value_length(name.get()))
              : QByteArray();
}

// Takes the frame request out of what the window manager says it offers,
// as a window manager without it would, and puts it back at the end.
class WithoutFrameRequest {
public:
  WithoutFrameRequest() {
    const xcb_atom_t supported = Atom("_NET_SUPPORTED");
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        Connection(), xcb_get_property(Connection(), false, Root(), supported, XCB_ATOM_ATOM, 0, 4096), nullptr));
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    saved_.assign(atoms, atoms + xcb_get_property_value_length(reply.get()) / 4);
    std::vector<xcb_atom_t> fewer = saved_;
    std::erase(fewer, Atom("_NET_REQUEST_FRAME_EXTENTS"));
    Set(fewer);
  }
  ~WithoutFrameRequest() { Set(saved_); }

private:
  static void Set(const std::vector<xcb_atom_t> &atoms) {
    xcb_change_property(Connection(), XCB_PROP_MODE_REPLACE, Root(), Atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 32,
                        uint32_t(atoms.size()), atoms.data());
    xcb_flush(Connection());
  }
  std::vector<xcb_atom_t> saved_;
};

// Follows, over an X connection of its own, the top-level windows on the
// root from the moment it is made: where the outer window of the program's
// window stood when it was mapped, and whether it moved afterwards.
class OuterWatch {
public:
  OuterWatch() : connection_(xcb_connect(nullptr, nullptr)) {
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, RootOf(connection_), XCB_CW_EVENT_MASK, &mask);
    Sync();
  }
  ~OuterWatch() { xcb_disconnect(connection_); }

  // Where `outer` stood when it was mapped, and every later position of
  // its; empty before it is mapped.
  std::vector<QPoint> PositionsFromMapping(xcb_window_t outer) {
    Sync();
    while (xcb_generic_event_t *event = xcb_poll_for_event(connection_))
      events_.emplace_back(event);
    std::optional<QPoint> at;
    bool mapped = false;
    std::vector<QPoint> positions;
    for (const auto &event : events_) {
      switch (event->response_type & 0x7f) {
      case XCB_CREATE_NOTIFY: {
        const auto *created = reinterpret_cast<const xcb_create_notify_event_t *>(event.get());
        if (created->window == outer)
          at = QPoint(created->x, created->y);
        break;
      }
      case XCB_CONFIGURE_NOTIFY: {
        const auto *configured = reinterpret_cast<const xcb_configure_notify_event_t *>(event.get());
        if (configured->window == outer) {
          at = QPoint(configured->x, configured->y);
          if (mapped && positions.back() != *at)
            positions.push_back(*at);
        }
        break;
      }
      case XCB_MAP_NOTIFY:
        if (reinterpret_cast<const xcb_map_notify_event_t *>(event.get())->window == outer && at && !mapped) {
          mapped = true;
          positions.push_back(*at);
        }
        break;
      }
    }
    return positions;
  }

private:
  static xcb_window_t RootOf(xcb_connection_t *connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  }
  void Sync() { std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

  xcb_connection_t *connection_;
  std::vector<Reply<xcb_generic_event_t>> events_;
};

// Moves a window as the user does, through the window manager: its outer
// top-left to `to`.
void MoveAsTheUser(QWidget *window, QPoint to) {
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = xcb_window_t(window->winId());
  request.type = Atom("_NET_MOVERESIZE_WINDOW");
  // north-west gravity, x and y given, from the user (a pager)
  request.data.data32[0] = XCB_GRAVITY_NORTH_WEST | 1 << 8 | 1 << 9 | 2 << 12;
  request.data.data32[1] = uint32_t(to.x());
  request.data.data32[2] = uint32_t(to.y());
  xcb_send_event(Connection(), false, Root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char *>(&request));
  xcb_flush(Connection());
}
} // namespace

class WindowPlacementTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void outerWindowIsCentredThenStaysWherePut_data();
  void outerWindowIsCentredThenStaysWherePut();
};

void WindowPlacementTest::outerWindowIsCentredThenStaysWherePut_data() {
  // clang-format off
  QTest::addColumn<bool>("frameRequest");
  QTest::newRow("frame request offered") << true;
  QTest::newRow("frame request withdrawn") << false;
  // clang-format on
}

void WindowPlacementTest::outerWindowIsCentredThenStaysWherePut() {
  QFETCH(bool, frameRequest);
  QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
  std::optional<WithoutFrameRequest> without;
  if (!frameRequest)
    without.emplace();
  OuterWatch watch;

  MainWindow window;
  // The window manager's title bar makes the outer window taller.
  QTRY_VERIFY_WITH_TIMEOUT(OuterRect(&*window).height() > window->height(), WmTimeoutMs);
  const QSize screen = QGuiApplication::primaryScreen()->size();
  const auto centred = [screen](QRect outer) {
    return QPoint(std::max(0, (screen.width() - outer.width()) / 2),
                  std::max(0, (screen.height() - outer.height()) / 2));
  };
  QTRY_COMPARE_WITH_TIMEOUT(OuterRect(&*window).topLeft(), centred(OuterRect(&*window)), WmTimeoutMs);
  // The program sees its frame where the server has it.
  QTRY_COMPARE_WITH_TIMEOUT(window->frameGeometry(), OuterRect(&*window), WmTimeoutMs);
  // fluxbox, which never tells its frame before mapping, centres the frame
  // on the window itself and shows the window where it stays. (openbox does
  // so when its answer comes in time, which a loaded machine can delay;
  // without the request it puts the frame off the centre, and the window is
  // moved there.)
  if (WindowManagerName() == "Fluxbox")
    QCOMPARE(watch.PositionsFromMapping(OuterWindow(&*window)), std::vector<QPoint>{OuterRect(&*window).topLeft()});

  // Once placed, the window stays where the user puts it, on the server and
  // as the program sees it (which it learns after the window manager moved it).
  const QPoint put(40, 30);
  MoveAsTheUser(&*window, put);
  QTRY_COMPARE_WITH_TIMEOUT(window->frameGeometry().topLeft(), put, WmTimeoutMs);
  QCOMPARE(OuterRect(&*window).topLeft(), put);
}

QTEST_MAIN(WindowPlacementTest)
#include "tst_windowplacement.moc"
