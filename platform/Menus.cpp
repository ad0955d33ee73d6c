// The menu bar built from the item tree, with pictures and hotkeys.

#include "Menus.h"

#include "Guard.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QSet>
#include <QStyleOptionMenuItem>

namespace {
// The menu bar shows an item's picture beside its caption, not in its place.
class MenuBarStyle : public QProxyStyle {
public:
  // For a menu bar item with a picture, the base style is asked to size a box holding the 16-pixel
  // picture, a 4-pixel gap and the caption side by side. A 40-pixel-wide caption gives 16 + 4 + 40
  // = 60, and the height is the larger of 16 and the caption's height.
  QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                         const QWidget *widget) const override {
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (type != CT_MenuBarItem || !item || item->icon.isNull())
      return QProxyStyle::sizeFromContents(type, option, size, widget);
    const QSize text = item->fontMetrics.size(Qt::TextShowMnemonic, item->text);
    const QSize both(kIcon + kGap + text.width(), std::max(kIcon, text.height()));
    return QProxyStyle::sizeFromContents(type, option, both, widget);
  }

  void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                   const QWidget *widget) const override {
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (element != CE_MenuBarItem || !item || item->icon.isNull())
      return QProxyStyle::drawControl(element, option, painter, widget);
    // The base style draws only the item's background and frame here: with the picture and text
    // taken away, it cannot draw them in its own place.
    QStyleOptionMenuItem frame = *item;
    frame.icon = QIcon();
    frame.text.clear();
    QProxyStyle::drawControl(element, &frame, painter, widget);
    const QSize text = item->fontMetrics.size(Qt::TextShowMnemonic, item->text);
    // Picture, gap and caption are centred as one block. With a centre x of 50 and a 40-pixel
    // caption, the block is 60 wide, so left = 20, the picture spans 20..35 and the caption starts
    // at 35 + 1 + 4 = 40.
    const int left = item->rect.center().x() - (kIcon + kGap + text.width()) / 2;
    const QRect icon(left, item->rect.center().y() - kIcon / 2, kIcon, kIcon);
    painter->drawPixmap(icon, item->icon.pixmap(kIcon, kIcon));
    const QRect label(icon.right() + 1 + kGap, item->rect.top(), text.width() + 1, item->rect.height());
    const bool selected = item->state & State_Selected;
    drawItemText(painter, label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, item->palette,
                 item->state & State_Enabled, item->text, selected ? QPalette::HighlightedText : QPalette::ButtonText);
  }

private:
  static constexpr int kIcon = 16;
  static constexpr int kGap = 4;
};
} // namespace

TImageList::TImageList(QObject *owner, int width, int height) : QObject(owner), width_(width), height_(height) {}

QPixmap TImageList::Picture(int index) const {
  // An index outside the list, -1 included, gives a null pixmap.
  return index >= 0 && index < pictures_.size() ? pictures_.at(index) : QPixmap();
}

TMenuItem::TMenuItem(QObject *owner) : QObject(owner) {}

void TMenuItem::SetCaption(const QString &caption) {
  if (caption_ == caption)
    return;
  caption_ = caption;
  Refresh();
}

void TMenuItem::SetShortCut(const QKeySequence &shortCut) {
  shortCut_ = shortCut;
  Refresh();
}

void TMenuItem::SetImageIndex(int index) {
  imageIndex_ = index;
  Refresh();
}

void TMenuItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

void TMenuItem::Add(TMenuItem *item) {
  // Only the item tree is linked here; the child's QObject owner is left as it was.
  item->parentItem_ = this;
  items_.append(item);
}

void TMenuItem::Click() {
  if (enabled_ && OnClick)
    OnClick(this);
}

TImageList *TMenuItem::Images() const {
  // The nearest ancestor with SetSubMenuImages wins, and the search starts at the parent, not at
  // the item itself. Without such an ancestor, the list passed to Build is used.
  for (const TMenuItem *item = parentItem_; item; item = item->parentItem_)
    if (item->subMenuImages_)
      return item->subMenuImages_;
  return images_;
}

void TMenuItem::Refresh() {
  // Before Build an item has no action, so its settings are only stored; Build's own call to
  // Refresh applies them later.
  if (!action_ || action_->isSeparator())
    return;
  action_->setText(caption_);
  action_->setShortcut(shortCut_);
  action_->setEnabled(enabled_);
  TImageList *images = Images();
  if (images && imageIndex_ >= 0)
    action_->setIcon(QIcon(images->Picture(imageIndex_)));
}

void TMenuItem::ApplyHotkeys() {
  // Separators are left out, so the position of each caption in InsertHotkeys' result matches its
  // item in `level`.
  QList<TMenuItem *> level;
  QStringList captions;
  for (TMenuItem *item : items_)
    if (!item->IsLine()) {
      level.append(item);
      captions.append(item->caption_);
    }
  const QStringList marked = InsertHotkeys(captions);
  for (qsizetype i = 0; i < level.size(); ++i)
    level[i]->SetCaption(marked[i]);
}

// Builds one level of the tree, depth first. A leaf becomes a separator or a plain action, which
// the window owns. An item with children becomes a submenu whose menu action stands for the item.
void TMenuItem::Build(QWidget *owner, TImageList *images) {
  images_ = images;
  for (TMenuItem *item : items_) {
    item->images_ = images;
    if (item->items_.isEmpty()) {
      if (item->IsLine()) {
        item->action_ = new QAction(owner);
        item->action_->setSeparator(true);
      } else {
        item->action_ = new QAction(item->caption_, owner);
        item->action_->setShortcutContext(Qt::WindowShortcut);
        // The action's enabled state is what keeps a disabled item from firing here; the handler
        // runs inside Guard.
        QObject::connect(item->action_, &QAction::triggered, item, [item] {
          Guard([item] {
            if (item->OnClick)
              item->OnClick(item);
          });
        });
      }
    } else {
      item->subMenu_ = new QMenu(owner);
      item->action_ = item->subMenu_->menuAction();
      item->Build(owner, images);
      // Hotkeys are worked out again each time the submenu opens, so captions changed after Build
      // are marked too.
      QObject::connect(item->subMenu_, &QMenu::aboutToShow, item, [item] { item->ApplyHotkeys(); });
    }
    item->Refresh();
  }
}

TMainMenu::TMainMenu(QObject *owner) : QObject(owner), items_(new TMenuItem(this)) {}

QMenuBar *TMainMenu::CreateMenuBar(QWidget *window) {
  auto *bar = new QMenuBar(window);
  // The menu stays in the window, with its pictures, also on desktops with a
  // global menu bar.
  bar->setNativeMenuBar(false);
  auto *style = new MenuBarStyle;
  style->setParent(bar);
  bar->setStyle(style);
  // Build must run first: the hotkey pass below calls SetCaption, whose Refresh reaches the text
  // shown only once the actions exist.
  items_->Build(window, images_);
  if (autoHotkeys_ == maAutomatic) {
    // Every level gets its hotkeys when the menu is built.
    std::function<void(TMenuItem *)> mark = [&mark](TMenuItem *item) {
      item->ApplyHotkeys();
      for (TMenuItem *child : item->items_)
        mark(child);
    };
    mark(items_);
  }
  // Each submenu gets its children's actions in tree order, and nested submenus are filled in
  // turn.
  std::function<void(TMenuItem *, QMenu *)> attach = [&attach](TMenuItem *item, QMenu *menu) {
    for (TMenuItem *child : item->items_) {
      menu->addAction(child->action_);
      if (child->subMenu_)
        attach(child, child->subMenu_);
    }
  };
  for (TMenuItem *item : items_->items_) {
    bar->addAction(item->action_);
    if (item->subMenu_)
      attach(item, item->subMenu_);
  }
  return bar;
}

QStringList InsertHotkeys(const QStringList &captions) {
  auto markOf = [](const QString &caption) -> qsizetype {
    // Finds the first single "&" that has a character after it, so a trailing "&" counts as no
    // mark.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
      if (caption[i] != u'&')
        continue;
      if (caption[i + 1] == u'&') {
        ++i; // "&&" is a literal ampersand
        continue;
      }
      return i;
    }
    return -1;
  };
  QStringList result = captions;
  QSet<QChar> used;
  QList<bool> marked(captions.size(), false);
  for (qsizetype i = 0; i < result.size(); ++i) {
    if (result[i] == QStringLiteral("-"))
      continue;
    const qsizetype at = markOf(result[i]);
    if (at < 0)
      continue;
    // Letters are compared in upper case, so "&f" and "&F" clash.
    const QChar key = result[i][at + 1].toUpper();
    if (used.contains(key)) {
      // Dropping only the "&" keeps the letter as plain text. For example, with "&File", "&Find"
      // and "Edit", "&Find" becomes "Find" here and then "F&ind" in the second pass, while "Edit"
      // becomes "&Edit".
      result[i].remove(at, 1);
    } else {
      used.insert(key);
      marked[i] = true;
    }
  }
  for (qsizetype i = 0; i < result.size(); ++i) {
    if (marked[i] || result[i] == QStringLiteral("-"))
      continue;
    QString &caption = result[i];
    for (qsizetype at = 0; at < caption.size(); ++at) {
      const QChar c = caption[at];
      if (c == u'&') {
        // The "&" and the character after it are skipped, so neither can become a new hotkey
        // letter.
        ++at; // skip a literal "&&"
        continue;
      }
      // A caption with no free letter or digit is left without a mark.
      if (!c.isLetterOrNumber() || used.contains(c.toUpper()))
        continue;
      used.insert(c.toUpper());
      caption.insert(at, u'&');
      // One mark per caption: the first free character wins.
      break;
    }
  }
  return result;
}
