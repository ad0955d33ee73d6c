#pragma once
// A panel under a caption bar: the bar carries an icon at its left, the
// caption, and caption buttons at its right that only report their clicks.
// The bar always stands on top, and the user cannot resize the panel.

#include "Controls.h"
#include "Types.h"

#include <QAbstractButton>
#include <QPixmap>
#include <QWidget>

// Numbered as in the component pack, whose maximise, minimise and restore
// buttons (1 to 3) this program never shows.
enum TJvCapBtnStyle { capClose = 0, capHelp = 4 };
using TJvCapBtnEvent = std::function<void(TObject *Sender, TJvCapBtnStyle Button)>;

class TJvCaptionPanel : public QWidget, public TAlignParent {
public:
  explicit TJvCaptionPanel(QWidget *parent);

  QString Caption() const { return caption_; }
  void SetCaption(const QString &caption);
  TColor CaptionColor() const { return captionColor_; }
  void SetCaptionColor(TColor color);
  const TFont &CaptionFont() const { return captionFont_; }
  void SetCaptionFont(const TFont &font);
  void SetIcon(const QPixmap &icon);
  // The caption buttons shown, outermost first on the bar: close, then help.
  void SetButtons(std::initializer_list<TJvCapBtnStyle> buttons);
  void SetFlatButtons(bool flat);
  void SetColor(TColor color);
  void SetTabStop(bool tabStop);

  // The shown button of a style, or null.
  QAbstractButton *CaptionButton(TJvCapBtnStyle style) const;
  QRect CaptionRect() const;
  QRect AlignRect() const override;

  TJvCapBtnEvent OnButtonClick;
  TNotifyEvent OnClick;

  static constexpr int kCaptionTop = 1;
  static constexpr int kCaptionHeight = 22;

protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;

private:
  void PlaceButtons();

  QString caption_;
  TColor captionColor_ = clActiveCaption;
  TFont captionFont_;
  QPixmap icon_;
  TColor color_ = clBtnFace;
  bool flatButtons_ = false;
  TClickRule click_;
  QList<QPair<TJvCapBtnStyle, QAbstractButton *>> buttons_;
};
