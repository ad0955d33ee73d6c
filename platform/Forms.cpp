// The form: its window, its client area, and where it first stands.

#include "Forms.h"

#include "Menus.h"
#include "X11Frame.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <cstdlib>

namespace {
class FormClient : public QWidget, public TAlignParent {
public:
  using QWidget::QWidget;
  QRect AlignRect() const override { return rect(); }
};
} // namespace

TForm::TForm(QWidget *parent) : QMainWindow(parent) {
  frame_ = new QWidget(this);
  frame_->setObjectName(QStringLiteral("_frame"));
  client_ = new FormClient(frame_);
  client_->setObjectName(QStringLiteral("_client"));
  client_->setAutoFillBackground(true);
  auto *layout = new QVBoxLayout(frame_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(client_);
  setCentralWidget(frame_);
  this->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm::SetCaption(const QString &caption) {
  if (caption != windowTitle())
    setWindowTitle(caption);
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
  if (style == bsToolWindow || style == bsDialog || style == bsSingle) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (style == bsSingle)
      flags |= Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint;
    setWindowFlags(flags);
  }
}

void TForm::SetBorderWidth(int width) { frame_->layout()->setContentsMargins(width, width, width, width); }

void TForm::SetClientSize(int width, int height) { client_->setFixedSize(width, height); }

int TForm::ClientWidth() const { return client_->width(); }
int TForm::ClientHeight() const { return client_->height(); }

void TForm::SetColor(TColor color) {
  QPalette palette = client_->palette();
  palette.setColor(QPalette::Window, ColorToQColor(color));
  client_->setPalette(palette);
  frame_->setPalette(palette);
  frame_->setAutoFillBackground(true);
}

void TForm::SetFont(const TFont &font) { setFont(font.ToQFont()); }

void TForm::SetIcon(const QIcon &icon) {
  setWindowIcon(icon);
  QGuiApplication::setWindowIcon(icon);
}

void TForm::SetMenu(TMainMenu *menu) { setMenuBar(menu->CreateMenuBar(this)); }

QPoint TForm::CenteredPosition(QSize screen, QSize size, QPoint desktopTopLeft) {
  // Integer division towards zero, then held to the desktop's top-left.
  int left = (screen.width() - size.width()) / 2;
  int top = (screen.height() - size.height()) / 2;
  return QPoint(std::max(left, desktopTopLeft.x()), std::max(top, desktopTopLeft.y()));
}

namespace {
// Where the outer top-left of a window of outer size `outer` goes on `screen`.
QPoint Centred(const QScreen &screen, QSize outer) {
  return TForm::CenteredPosition(screen.size(), outer, screen.virtualGeometry().topLeft());
}
} // namespace

void TForm::ShowMainForm() {
  RealignTree(client_);
  adjustSize();
  const QScreen *screen = QGuiApplication::primaryScreen();
  const bool place = !placed_ && position_ != poDesigned && screen;
  placed_ = true;
  if (!place) {
    show();
    return;
  }
  if (!OnX11()) {
    // Elsewhere the frame, if any, is known once the window shows, and a
    // move places it.
    move(Centred(*screen, size()));
    show();
    move(Centred(*screen, frameGeometry().size()));
    return;
  }
  // Once the native window exists a move places the client area (static
  // gravity).
  winId();
  if (const std::optional<QMargins> frame = RequestFrameExtents(this)) {
    // A window manager that tells its frame before mapping is asked for the
    // frame's top-left where the centred frame has it.
    move(Centred(*screen, size().grownBy(*frame)));
    ShowWithGravity(this, Gravity::NorthWest);
  } else {
    // Otherwise the window is centred and the window manager asked to keep
    // its centre as the centre of the frame.
    move(Centred(*screen, size()));
    ShowWithGravity(this, Gravity::Center);
  }
  // A window manager that places the frame elsewhere has it centred once
  // the window shows.
  centreOnFrame_ = true;
  windowHandle()->installEventFilter(this);
}

bool TForm::eventFilter(QObject *watched, QEvent *event) {
  if (centreOnFrame_ && watched == windowHandle() && event->type() == QEvent::Expose)
    CentreOnFrame();
  return QMainWindow::eventFilter(watched, event);
}

void TForm::CentreOnFrame() {
  const std::optional<Placement> placed = Placed(this);
  if (!placed)
    return; // not placed yet
  centreOnFrame_ = false;
  windowHandle()->removeEventFilter(this);
  const QScreen *screen = QGuiApplication::primaryScreen();
  if (!screen)
    return;
  // Compared in the server's pixels. A scaled window moves by whole pixels
  // of its own, so it is not moved for less than one.
  const qreal ratio = windowHandle()->devicePixelRatio();
  const QSize screenSize = (QSizeF(screen->size()) * ratio).toSize();
  const QPoint desktopTopLeft = (QPointF(screen->virtualGeometry().topLeft()) * ratio).toPoint();
  // A frame larger than the screen is only brought back where the window
  // manager left its top or left edge off the screen (its title bar out of
  // reach): some push such a window past the screen's edge when it moves.
  const bool fits = placed->outer.width() <= screenSize.width() && placed->outer.height() <= screenSize.height();
  if (!fits && placed->outer.left() >= desktopTopLeft.x() && placed->outer.top() >= desktopTopLeft.y())
    return;
  const QPoint centred = CenteredPosition(screenSize, placed->outer.size(), desktopTopLeft);
  const QPoint off = centred - placed->outer.topLeft();
  // The geometry of a window leaves the frame out (a move would place the
  // frame, once Qt knows it).
  if (std::abs(off.x()) >= ratio || std::abs(off.y()) >= ratio)
    setGeometry(QRect((QPointF(placed->window + off) / ratio).toPoint(), size()));
}
