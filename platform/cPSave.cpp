/*
 * Keeps a menu as a plain list of items and turns it into a real pop-up only when it is shown or
 * measured, so a change to the list appears at the next showing. Items are numbered from 1,
 * separators and headings included, and 0 stands for no choice. Whole lists can be set aside by
 * name and brought back, and a hook shared by all menus can answer in place of the pop-up.
 */
#include "cPSave.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace platform {

namespace {

cPSave::ChooseHook& chooseHook() {
    static cPSave::ChooseHook hook;
    return hook;
}

// A menu with a coloured strip down its left edge; the items start to the right of it.
class StripMenu : public QMenu {
public:
    StripMenu(QWidget* parent, const QColor& color, int width, const QPixmap& picture)
        : QMenu(parent), color_(color), width_(width), picture_(picture) {
        // One pixel more than the strip keeps the items clear of it; without a strip the style's
        // own margins stay.
        if (width_ > 0) setContentsMargins(width_ + 1, 0, 0, 0);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QMenu::paintEvent(event);
        if (width_ <= 0) return;
        QPainter p(this);
        const QRect strip(0, 0, width_, height());
        p.fillRect(strip, color_);
        // Keeps a picture wider than the strip from running over the items.
        p.setClipRect(strip);
        if (!picture_.isNull()) p.drawPixmap(0, 0, picture_);
    }

private:
    QColor color_;
    int width_;
    QPixmap picture_;
};

bool choosable(const cPSave::Item& item) { return !item.separator && !item.heading && item.enabled; }

}  // namespace

cPSave::cPSave(QWidget* owner) : QObject(owner), owner_(owner) {}

cPSave::~cPSave() = default;

void cPSave::Clear() { items_.clear(); }

int cPSave::AddItem(const QString& caption, const QString& key, int iconIndex) {
    Item item;
    item.key = key;
    item.iconIndex = iconIndex;
    // Tested before the prefix, or a lone "-" would become a heading without text; "-Users"
    // becomes the heading "Users".
    if (caption == u"-") {
        item.separator = true;
    } else if (caption.startsWith(u'-')) {
        item.heading = true;
        item.caption = caption.mid(1);
    } else {
        item.caption = caption;
    }
    items_.append(item);
    return int(items_.size());
}

cPSave::Item cPSave::ItemAt(int index) const {
    if (index < 1 || index > items_.size()) return {};
    return items_[index - 1];
}

void cPSave::SetSideStrip(const QColor& color, int widthPixels) {
    stripColor_ = color;
    stripWidth_ = qMax(0, widthPixels);
}

void cPSave::Store(const QString& name) { stored_[name] = items_; }

// An unknown name leaves the current list as it is. The stored list is copied, so it can be
// restored again after later changes.
bool cPSave::Restore(const QString& name) {
    const auto it = stored_.constFind(name);
    if (it == stored_.cend()) return false;
    items_ = *it;
    return true;
}

void cPSave::SetRadio(int index) {
    if (index >= 1 && index <= items_.size()) items_[index - 1].radio = true;
}

void cPSave::SetTicked(int index, bool ticked) {
    if (index < 1 || index > items_.size()) return;
    // Radio items form one group over the whole list, whatever separators stand between them.
    if (ticked && items_[index - 1].radio)
        for (Item& other : items_)
            if (other.radio) other.ticked = false;
    items_[index - 1].ticked = ticked;
}

void cPSave::SetEnabled(int index, bool enabled) {
    if (index >= 1 && index <= items_.size()) items_[index - 1].enabled = enabled;
}

int cPSave::IndexOfKey(const QString& key) const {
    // Items without a key are never found; of several with the same key the first wins.
    for (int i = 0; i < items_.size(); ++i)
        if (!items_[i].key.isEmpty() && items_[i].key == key) return i + 1;
    return 0;
}

std::unique_ptr<QMenu> cPSave::MakeMenu() const {
    auto menu = std::make_unique<StripMenu>(owner_, stripColor_, stripWidth_, stripPicture_);
    if (!background_.isNull()) {
        QPalette palette = menu->palette();
        palette.setBrush(QPalette::Window, QBrush(background_));
        menu->setPalette(palette);
    }
    auto* radios = new QActionGroup(menu.get());
    for (int i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        if (item.separator) {
            menu->addSeparator();
        } else if (item.heading) {
            menu->addSection(item.caption);
        } else {
            QAction* action = menu->addAction(item.caption);
            if (item.iconIndex >= 0 && item.iconIndex < icons_.size()) action->setIcon(icons_[item.iconIndex]);
            // The item's own number, not its place among the actions, is what Show hands back.
            action->setData(i + 1);
            action->setEnabled(item.enabled);
            if (item.radio) radios->addAction(action);
            // A plain item is checkable only while ticked. Choosing it changes this temporary
            // action alone; the list keeps its tick until SetTicked is called.
            action->setCheckable(item.radio || item.ticked);
            action->setChecked(item.ticked);
        }
    }
    return menu;
}

int cPSave::MenuHeight() const { return MakeMenu()->sizeHint().height(); }

int cPSave::Show(const QPoint& screenAt) {
    if (const ChooseHook& hook = chooseHook()) {
        const int chosen = hook(*this);
        // The hook is held to what a user could pick: a number out of range, a separator, a
        // heading or a disabled item counts as no choice.
        return chosen >= 1 && chosen <= Count() && choosable(items_[chosen - 1]) ? chosen : 0;
    }
    const std::unique_ptr<QMenu> menu = MakeMenu();
    // A pop-up menu answers with the item chosen, so the call waits for the choice in the menu's own loop.
    QAction* chosen = menu->exec(screenAt);
    // A menu closed without a choice gives null, hence 0.
    return chosen ? chosen->data().toInt() : 0;
}

void cPSave::setChooseHook(ChooseHook hook) { chooseHook() = std::move(hook); }

}  // namespace platform
