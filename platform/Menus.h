#pragma once
// The main menu, its items and the picture list they take their pictures from.

#include "Types.h"

#include <QKeySequence>
#include <QList>
#include <QPixmap>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

class TImageList : public QObject {
public:
  explicit TImageList(QObject *owner, int width = 16, int height = 16);
  int Count() const { return int(pictures_.size()); }
  void Add(const QPixmap &picture) { pictures_.append(picture); }
  QPixmap Picture(int index) const;
  int Width() const { return width_; }
  int Height() const { return height_; }

private:
  QList<QPixmap> pictures_;
  int width_, height_;
};

class TMenuItem : public QObject {
public:
  explicit TMenuItem(QObject *owner);

  // The caption, with "&" before the hotkey letter; "-" makes a separator.
  QString Caption() const { return caption_; }
  void SetCaption(const QString &caption);
  QKeySequence ShortCut() const { return shortCut_; }
  void SetShortCut(const QKeySequence &shortCut);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsLine() const { return caption_ == QStringLiteral("-"); }
  void SetSubMenuImages(TImageList *images) { subMenuImages_ = images; }

  void Add(TMenuItem *item);
  int Count() const { return int(items_.size()); }
  TMenuItem *Items(int index) const { return items_.at(index); }
  TMenuItem *Parent() const { return parentItem_; }

  // Runs the item's OnClick handler as a user's click does, when enabled.
  void Click();

  TNotifyEvent OnClick;

  QAction *Action() const { return action_; }
  QMenu *SubMenu() const { return subMenu_; }

private:
  friend class TMainMenu;
  void Build(QWidget *owner, TImageList *images);
  void ApplyHotkeys();
  void Refresh();
  TImageList *Images() const;

  QString caption_;
  QKeySequence shortCut_;
  int imageIndex_ = -1;
  bool enabled_ = true;
  TImageList *subMenuImages_ = nullptr;
  TImageList *images_ = nullptr;
  TMenuItem *parentItem_ = nullptr;
  QList<TMenuItem *> items_;
  QAction *action_ = nullptr;
  QMenu *subMenu_ = nullptr;
};

enum TMenuAutoFlag { maAutomatic, maManual, maParent };

class TMainMenu : public QObject {
public:
  explicit TMainMenu(QObject *owner);
  TMenuItem *Items() const { return items_; }
  void SetImages(TImageList *images) { images_ = images; }
  TImageList *Images() const { return images_; }
  void SetAutoHotkeys(TMenuAutoFlag flag) { autoHotkeys_ = flag; }
  TMenuAutoFlag AutoHotkeys() const { return autoHotkeys_; }

  // Builds the menu bar of a window from the item tree.
  QMenuBar *CreateMenuBar(QWidget *window);

private:
  TMenuItem *items_;
  TImageList *images_ = nullptr;
  TMenuAutoFlag autoHotkeys_ = maAutomatic;
};

// Gives hotkeys to one level of a menu: an item keeps its "&" mark unless a
// sibling above holds the same letter; every item without a mark then gets
// one before its first letter or digit that no sibling holds. Separators
// ("-") are left alone.
QStringList InsertHotkeys(const QStringList &captions);
