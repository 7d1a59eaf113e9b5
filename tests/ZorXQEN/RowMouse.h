#pragma once
#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointF>

#include "ContactRow.h"

// The mouse and drops on a part of a contact row go to the row, at the part's position within it: what a
// screen would deliver where the part is drawn.
inline QPointF pointOnPart(const ContactRow::Part* part, const QPointF& at) {
    return at + QPointF(part->geometry().topLeft());
}

inline void mouseOnPart(ContactRow::Part* part, QEvent::Type type, const QPointF& at, Qt::MouseButton button,
                        Qt::MouseButtons held) {
    ContactRow& row = part->row();
    const QPointF inRow = pointOnPart(part, at);
    QMouseEvent e(type, inRow, row.mapToGlobal(inRow), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&row, &e);
}

// A drag of files entering over the part and dropped there; whether the row took the drag in.
inline bool dropOnPart(ContactRow::Part* part, const QPointF& at, QMimeData& data) {
    ContactRow& row = part->row();
    const QPointF inRow = pointOnPart(part, at);
    QDragEnterEvent enter(inRow.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&row, &enter);
    QDropEvent drop(inRow, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&row, &drop);
    return enter.isAccepted();
}
