#pragma once
// Text lines: TJvLabel reports the pointer and clicks; TJvLinkLabel reads a
// light markup in its caption.

#include "Controls.h"
#include "Types.h"

#include <QLabel>

// What the two labels share: a caption set by code and a font.
class TCustomLabel : public QLabel {
public:
  explicit TCustomLabel(QWidget *parent);
  QString Caption() const { return caption_; }
  void SetCaption(const QString &caption);
  const TFont &Font() const { return font_; }
  void SetFont(const TFont &font);
  TFontStyles FontStyle() const { return font_.Style; }
  // Re-measures and repaints in the new style; the same style changes nothing.
  void SetFontStyle(TFontStyles style);
  void SetTransparent(bool transparent);
  QString Hint() const { return hint_; }
  void SetHint(const QString &hint) { hint_ = hint; }

protected:
  // The text drawn for a caption.
  virtual QString Shown(const QString &caption) const { return caption; }

private:
  QString caption_;
  TFont font_;
  QString hint_;
};

class TJvLabel : public TCustomLabel {
public:
  explicit TJvLabel(QWidget *parent);

  // Hot tracking stays off: the label always paints with its own font.
  bool HotTrack() const { return false; }

  TNotifyEvent OnClick;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

protected:
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
  bool entered_ = false;
  TClickRule click_;
};

class TJvLinkLabel : public TCustomLabel {
public:
  explicit TJvLinkLabel(QWidget *parent);

  // The plain text of a caption: "<" opens a tag that runs to ">", carriage
  // returns and line feeds are dropped.
  static QString PlainText(const QString &caption);

protected:
  QString Shown(const QString &caption) const override { return PlainText(caption); }
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
};
