#include "Forms.h"

#include "Application.h"
#include "Menus.h"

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
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint;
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

void TForm::ShowMainForm() {
  RealignTree(client_);
  adjustSize();
  const bool place = !placed_ && position_ != poDesigned;
  placed_ = true;
  auto centre = [this] {
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
      const QPoint at = CenteredPosition(screen->size(), frameGeometry().size(), screen->virtualGeometry().topLeft());
      if (frameGeometry().topLeft() != at)
        move(at);
    }
  };
  if (place)
    centre();
  show();
  // The frame's real size is known once the window is shown.
  if (place)
    centre();
}
