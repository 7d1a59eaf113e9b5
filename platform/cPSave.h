#pragma once
#include <QColor>
#include <QIcon>
#include <QList>
#include <QMenu>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

namespace platform {

// The pop-up menu object: a list of items built afresh before each showing, shown at a point and answering with
// the item chosen. Items are numbered from 1 in the order added; a separator and a heading count as items too, so
// a caller can reckon an item's number from the items before it.
//
// A caption "-" adds a separator; a caption that starts with "-" and goes on adds a heading (the rest of the
// caption, not choosable). Icons are indexes into the owner's image list (SetImageList); -1 for none.
class cPSave : public QObject {
    Q_OBJECT
public:
    struct Item {
        QString caption;
        QString key;
        int iconIndex = -1;
        bool separator = false;
        bool heading = false;
        bool radio = false;     // one of a set of which one at most is ticked
        bool ticked = false;
        bool enabled = true;
    };

    explicit cPSave(QWidget* owner);
    ~cPSave() override;

    QWidget* Owner() const { return owner_; }
    void Clear();
    void SetImageList(const QList<QIcon>& icons) { icons_ = icons; }
    // Appends an item; returns its number.
    int AddItem(const QString& caption, const QString& key = QString(), int iconIndex = -1);
    int Count() const { return int(items_.size()); }
    Item ItemAt(int index) const;   // from 1; an empty item out of range
    QString ItemKey(int index) const { return ItemAt(index).key; }
    QString Caption(int index) const { return ItemAt(index).caption; }

    // A strip drawn down the left edge of the menu, beside every item (none when the width is 0); a picture, when
    // given, is drawn on the colour from the strip's top.
    void SetSideStrip(const QColor& color, int widthPixels);
    void SetSidePicture(const QPixmap& picture) { stripPicture_ = picture; }
    const QPixmap& SidePicture() const { return stripPicture_; }
    int SideStripWidth() const { return stripWidth_; }
    // A picture behind the items (none when null).
    void SetBackground(const QPixmap& picture) { background_ = picture; }
    const QPixmap& Background() const { return background_; }

    // Ticks and enabled states, kept with the items by Store and Restore. Ticking a radio item unticks the
    // menu's other radio items.
    void SetRadio(int index);
    void SetTicked(int index, bool ticked);
    void SetEnabled(int index, bool enabled);
    bool Ticked(int index) const { return ItemAt(index).ticked; }
    bool Enabled(int index) const { return ItemAt(index).enabled; }
    // The number of the first item with this key; 0 when none has it.
    int IndexOfKey(const QString& key) const;

    // The menu as it would be shown, parented to the owner (to look at it, or to size a strip by it); each
    // choosable item's action holds its number as its data.
    std::unique_ptr<QMenu> MakeMenu() const;
    // The height of the menu in pixels, as it would be shown.
    int MenuHeight() const;

    // Keeps the items under a name, and brings them back.
    void Store(const QString& name);
    bool Restore(const QString& name);

    // Shows the menu at a point of the screen and returns the number of the chosen item, 0 when none was chosen
    // (the menu dismissed). The call returns only after the choice: it is the menu's answer.
    int Show(const QPoint& screenAt);

    // Tests choose instead of a person: while a hook is set, Show asks it and shows nothing. A disabled item,
    // a heading or a separator chosen counts as no choice.
    using ChooseHook = std::function<int(const cPSave& menu)>;
    static void setChooseHook(ChooseHook hook);

private:
    QPointer<QWidget> owner_;
    QList<Item> items_;
    QList<QIcon> icons_;
    QMap<QString, QList<Item>> stored_;
    QColor stripColor_;
    int stripWidth_ = 0;
    QPixmap stripPicture_;
    QPixmap background_;
};

}  // namespace platform
