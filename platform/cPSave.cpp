#include "cPSave.h"

#include <QAction>
#include <QHash>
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
    StripMenu(QWidget* parent, const QColor& color, int width) : QMenu(parent), color_(color), width_(width) {
        if (width_ > 0) setContentsMargins(width_ + 1, 0, 0, 0);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QMenu::paintEvent(event);
        if (width_ <= 0) return;
        QPainter p(this);
        p.fillRect(QRect(0, 0, width_, height()), color_);
    }

private:
    QColor color_;
    int width_;
};

}  // namespace

cPSave::cPSave(QWidget* owner) : QObject(owner), owner_(owner) {}

cPSave::~cPSave() = default;

void cPSave::Clear() { items_.clear(); }

int cPSave::AddItem(const QString& caption, const QString& key, int iconIndex) {
    Item item;
    item.key = key;
    item.iconIndex = iconIndex;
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

bool cPSave::Restore(const QString& name) {
    const auto it = stored_.constFind(name);
    if (it == stored_.cend()) return false;
    items_ = *it;
    return true;
}

int cPSave::Show(const QPoint& screenAt) {
    if (const ChooseHook& hook = chooseHook()) {
        const int chosen = hook(*this);
        return chosen >= 1 && chosen <= Count() && !items_[chosen - 1].separator && !items_[chosen - 1].heading
                   ? chosen
                   : 0;
    }
    StripMenu menu(owner_, stripColor_, stripWidth_);
    QHash<QAction*, int> numberOf;
    for (int i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        if (item.separator) {
            menu.addSeparator();
        } else if (item.heading) {
            menu.addSection(item.caption);
        } else {
            QAction* action = menu.addAction(item.caption);
            if (item.iconIndex >= 0 && item.iconIndex < icons_.size()) action->setIcon(icons_[item.iconIndex]);
            numberOf.insert(action, i + 1);
        }
    }
    // A pop-up menu answers with the item chosen, so the call waits for the choice in the menu's own loop.
    QAction* chosen = menu.exec(screenAt);
    return chosen ? numberOf.value(chosen, 0) : 0;
}

void cPSave::setChooseHook(ChooseHook hook) { chooseHook() = std::move(hook); }

}  // namespace platform
