#pragma once
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <functional>

class QMouseEvent;
class QPainter;

// One contact row of the list, drawn whole: the caption, the state picture, the phone picture and the
// application mark are parts the row paints itself rather than widgets of their own, so that a list of a
// hundred contacts costs a hundred widgets to make, polish and show instead of five hundred.
class ContactRow : public QWidget {
    Q_OBJECT
public:
    // What one label of the row shows and where. A setter only keeps the value and repaints the row when it
    // changed; the position is the one the layout gives, in twips and in pixels within the row.
    class Part {
    public:
        Part(const Part&) = delete;
        Part& operator=(const Part&) = delete;

        const QString& text() const { return text_; }
        void setText(const QString& text);
        const QPixmap& pixmap() const { return pixmap_; }
        void setPixmap(const QPixmap& pixmap);
        const QString& toolTip() const { return toolTip_; }
        void setToolTip(const QString& tip) { toolTip_ = tip; }
        QColor foreColor() const;
        void setForeColor(const QColor& colour);
        QFont font() const;
        void setFont(const QFont& font);

        // Shown or hidden within its row, whether or not the row itself is on screen.
        bool isVisible() const { return shown_; }
        bool isHidden() const { return !shown_; }
        void setVisible(bool shown);
        void show() { setVisible(true); }
        void hide() { setVisible(false); }

        QRectF twips() const { return twips_; }
        QRect geometry() const { return geometry_; }
        void setGeometry(const QRectF& twips, const QRect& pixels);
        // A point of the part in an ancestor of its row.
        QPoint mapTo(const QWidget* ancestor, const QPoint& at) const;
        ContactRow& row() const { return row_; }

        // The mouse on the part, with the position within the part; a handler that takes the event returns true,
        // else it goes on to the row's parent, as a label's would.
        using MouseHandler = std::function<bool(const QMouseEvent& event, const QPointF& at)>;
        void setMouseHandler(MouseHandler handler) { mouse_ = std::move(handler); }

    private:
        friend class ContactRow;
        explicit Part(ContactRow& row) : row_(row) {}
        void changed() const;   // the row draws the part anew
        void paint(QPainter& painter) const;

        ContactRow& row_;
        QString text_, toolTip_;
        QPixmap pixmap_;
        QColor colour_;
        QFont font_;
        bool hasFont_ = false;
        bool shown_ = true;
        QRectF twips_;
        QRect geometry_;
        MouseHandler mouse_;
    };

    explicit ContactRow(QWidget* parent);

    // The parts, bottom to top as they overlap: the caption, the state picture, the phone picture, the mark.
    Part Buddy{*this};
    Part BuddyStat{*this};
    Part imgPhone{*this};
    Part lblAppInd{*this};

    void setBackColor(const QColor& colour);
    QColor backColor() const { return back_; }

    // The topmost shown part under a point of the row, or none.
    Part* partAt(const QPoint& at);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Part* mouseEvent(QMouseEvent* event);

    QColor back_;
    Part* pressed_ = nullptr;   // the part a button went down on takes the mouse until the buttons are let go
};
