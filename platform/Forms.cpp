// The form: its window, its client area, and where it first stands.

#include "Forms.h"

#include "Menus.h"
#include "X11Frame.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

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
  if (place) {
    // Before the native window exists a move places the outer top-left
    // (north-west gravity); the frame is not known yet.
    move(Centred(*screen, size()));
    // A window manager that tells its frame before mapping lets the window
    // appear centred at once. Once the native window exists a move places
    // the client area (static gravity), so it goes inside the centred frame.
    if (const std::optional<QMargins> frame = RequestFrameExtents(this))
      move(Centred(*screen, size().grownBy(*frame)) + QPoint(frame->left(), frame->top()));
    else
      centreOnFrame_ = true;
  }
  show();
  CentreOnFrame();
}

void TForm::moveEvent(QMoveEvent *event) {
  QMainWindow::moveEvent(event);
  // A frame not told before mapping is learnt as the window manager
  // reparents the window into it, which moves the window.
  CentreOnFrame();
}

void TForm::CentreOnFrame() {
  const QScreen *screen = QGuiApplication::primaryScreen();
  const QSize outer = frameGeometry().size();
  if (!centreOnFrame_ || !screen || outer == size())
    return;
  centreOnFrame_ = false;
  move(Centred(*screen, outer));
}
