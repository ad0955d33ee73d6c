#pragma once
// The form: a top-level window with a menu bar, a frame of BorderWidth pixels
// and a client area of fixed size that holds the form's controls.

#include "Controls.h"
#include "Types.h"

#include <QIcon>
#include <QMainWindow>

class TMainMenu;

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TPosition { poDesigned, poDefault, poScreenCenter, poMainFormCenter };

using HWND = QWidget *;

class TForm : public QMainWindow {
public:
  explicit TForm(QWidget *parent = nullptr);

  QString Caption() const { return windowTitle(); }
  // Retitles the window only when the text differs.
  void SetCaption(const QString &caption);

  void SetBorderStyle(TFormBorderStyle style);
  void SetBorderWidth(int width);
  void SetClientSize(int width, int height);
  int ClientWidth() const;
  int ClientHeight() const;
  void SetPosition(TPosition position) { position_ = position; }
  void SetColor(TColor color);
  void SetFont(const TFont &font);
  void SetIcon(const QIcon &icon);
  void SetMenu(TMainMenu *menu);
  void SetShowHint(bool show) { showHint_ = show; }
  bool ShowHint() const { return showHint_; }

  // The parent of the form's own controls.
  QWidget *Client() const { return client_; }
  HWND Handle() { return this; }

  // Places the controls, shows the window and places it by Position.
  void ShowMainForm();
  // Where Position puts a window of outer size `size` on a screen `screen`
  // whose desktop starts at `desktopTopLeft`.
  static QPoint CenteredPosition(QSize screen, QSize size, QPoint desktopTopLeft);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  // Centres the outer rectangle, frame included, where the window manager
  // put it elsewhere, once it shows; clears centreOnFrame_ then.
  void CentreOnFrame();

  QWidget *frame_;
  QWidget *client_;
  TPosition position_ = poDesigned;
  bool showHint_ = false;
  bool placed_ = false;
  bool centreOnFrame_ = false;
};
