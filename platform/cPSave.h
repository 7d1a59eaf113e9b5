#pragma once
#include <QColor>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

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

    // A strip drawn down the left edge of the menu, beside every item (none when the width is 0).
    void SetSideStrip(const QColor& color, int widthPixels);

    // Keeps the items under a name, and brings them back.
    void Store(const QString& name);
    bool Restore(const QString& name);

    // Shows the menu at a point of the screen and returns the number of the chosen item, 0 when none was chosen
    // (the menu dismissed). The call returns only after the choice: it is the menu's answer.
    int Show(const QPoint& screenAt);

    // Tests choose instead of a person: while a hook is set, Show asks it and shows nothing.
    using ChooseHook = std::function<int(const cPSave& menu)>;
    static void setChooseHook(ChooseHook hook);

private:
    QPointer<QWidget> owner_;
    QList<Item> items_;
    QList<QIcon> icons_;
    QMap<QString, QList<Item>> stored_;
    QColor stripColor_;
    int stripWidth_ = 0;
};

}  // namespace platform
