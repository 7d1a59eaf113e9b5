/*
 * Paints a contact row's four parts and shares out its mouse and tooltip events among them. A
 * Part's setters store a value and ask the row to repaint the part's rectangle; paintEvent then
 * draws the parts bottom to top, while partAt searches them top to bottom, so the part seen
 * uppermost is the one hit. A press fixes the part that also gets the release. Screen readers get
 * the caption through an accessibility factory installed with the first row.
 */
#include "ContactRow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace {

// Where a label puts what it shows: at the left, in the middle of its height.
constexpr Qt::Alignment LabelAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// A screen reader reads a row as its contact's caption, asked for when it wants it: the rows are refilled far
// more often than anybody listens.
class ContactRowAccessible : public QAccessibleWidget {
public:
    explicit ContactRowAccessible(ContactRow* row) : QAccessibleWidget(row, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<const ContactRow*>(widget())->Buddy.text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* contactRowAccessible(const QString& className, QObject* object) {
    // The class name is what justifies the cast below; for anything else a null result lets Qt ask
    // its other factories.
    if (className != QLatin1String("ContactRow") || !object || !object->isWidgetType()) return nullptr;
    return new ContactRowAccessible(static_cast<ContactRow*>(object));
}

}  // namespace

// ---------------------------------------------------------------- a part

void ContactRow::Part::changed() const {
    if (shown_) row_.update(geometry_);
}

void ContactRow::Part::setText(const QString& text) {
    if (text_ == text) return;
    text_ = text;
    changed();
    // Only the caption is the row's accessible name, so the other parts announce nothing, and no
    // event is built while no assistive tool is active.
    if (this == &row_.Buddy && QAccessible::isActive()) {
        QAccessibleEvent renamed(&row_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
}

void ContactRow::Part::setPixmap(const QPixmap& pixmap) {
    // The key tells whether both share the same image data, without comparing pixels; an equal
    // picture loaded separately still counts as new.
    if (pixmap_.cacheKey() == pixmap.cacheKey()) return;
    pixmap_ = pixmap;
    changed();
}

QColor ContactRow::Part::foreColor() const {
    return colour_.isValid() ? colour_ : row_.palette().color(QPalette::WindowText);
}

void ContactRow::Part::setForeColor(const QColor& colour) {
    if (colour_ == colour) return;
    colour_ = colour;
    changed();
}

QFont ContactRow::Part::font() const { return hasFont_ ? font_ : row_.font(); }

void ContactRow::Part::setFont(const QFont& font) {
    // The flag is tested first because font_ starts as a default font: setting that same font must
    // still end the fallback to the row's font.
    if (hasFont_ && font_ == font) return;
    font_ = font;
    hasFont_ = true;
    changed();
}

void ContactRow::Part::setVisible(bool shown) {
    if (shown_ == shown) return;
    shown_ = shown;
    // Not changed(), which does nothing for a hidden part: hiding must repaint too, or the old
    // picture would stay on the row.
    row_.update(geometry_);
}

void ContactRow::Part::setGeometry(const QRectF& twips, const QRect& pixels) {
    // Kept before the early return, since a different twips position can still come to the same
    // pixels.
    twips_ = twips;
    if (geometry_ == pixels) return;
    // Called on both sides of the assignment: first to clear the old place, then to draw at the
    // new one.
    changed();
    geometry_ = pixels;
    changed();
}

QPoint ContactRow::Part::mapTo(const QWidget* ancestor, const QPoint& at) const {
    return row_.mapTo(ancestor, geometry_.topLeft() + at);
}

// As a label draws it: the picture, else the text, clipped to the part.
void ContactRow::Part::paint(QPainter& painter) const {
    if (!shown_ || geometry_.isEmpty()) return;
    // Saved and restored so that this part's clip, font and pen do not carry over to the next
    // part.
    painter.save();
    painter.setClipRect(geometry_);
    if (!pixmap_.isNull()) {
        row_.style()->drawItemPixmap(&painter, geometry_, LabelAlignment, pixmap_);
    } else if (!text_.isEmpty()) {
        painter.setFont(font());
        painter.setPen(foreColor());
        painter.drawText(geometry_, LabelAlignment | Qt::TextExpandTabs | Qt::TextForceLeftToRight, text_);
    }
    painter.restore();
}

// ---------------------------------------------------------------- the row

ContactRow::ContactRow(QWidget* parent) : QWidget(parent) {
    // A function-local static runs its initialiser once, so the factory is installed once however
    // many rows are made.
    static const bool readable = (QAccessible::installFactory(contactRowAccessible), true);
    Q_UNUSED(readable);
}

void ContactRow::setBackColor(const QColor& colour) {
    if (back_ == colour) return;
    back_ = colour;
    update();
}

ContactRow::Part* ContactRow::partAt(const QPoint& at) {
    // The reverse of the order in paintEvent; the two must change together.
    for (Part* p : {&lblAppInd, &imgPhone, &BuddyStat, &Buddy})
        if (p->shown_ && p->geometry_.contains(at)) return p;
    return nullptr;
}

void ContactRow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (back_.isValid()) painter.fillRect(event->rect(), back_);
    for (const Part* p : {&Buddy, &BuddyStat, &imgPhone, &lblAppInd})
        if (p->geometry_.intersects(event->rect())) p->paint(painter);
}

ContactRow::Part* ContactRow::mouseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        pressed_ = partAt(at);
        return pressed_;
    case QEvent::MouseButtonRelease: {
        Part* p = pressed_;
        // The buttons of a release event no longer include the one let go. With left and right
        // both down, releasing right keeps the part for the left release, wherever the pointer is
        // by then.
        if (event->buttons() == Qt::NoButton) pressed_ = nullptr;
        return p;
    }
    default:
        return nullptr;
    }
}

bool ContactRow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        auto* e = static_cast<QMouseEvent*>(event);
        Part* p = mouseEvent(e);
        // The handler gets a position within the part: a click at (25, 10) on a part at (20, 4)
        // arrives as (5, 6). Ignoring the event lets Qt offer it to the parent, even though true
        // is returned.
        if (p && p->mouse_ && p->mouse_(*e, e->position() - QPointF(p->geometry_.topLeft()))) e->accept();
        else e->ignore();
        return true;
    }
    case QEvent::ToolTip: {
        auto* e = static_cast<QHelpEvent*>(event);
        const Part* p = partAt(e->pos());
        // The part's rectangle is passed along so that the tip disappears once the pointer leaves
        // the part, not just the row.
        if (p && !p->toolTip_.isEmpty()) QToolTip::showText(e->globalPos(), p->toolTip_, this, p->geometry_);
        else event->ignore();
        return true;
    }
    default:
        return QWidget::event(event);
    }
}
