#pragma once
#include <QLabel>

// A label that answers a click, as the program's link labels and its logo do. It takes the keyboard focus, so
// Enter or Space acts as a click too.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text = QString(), QWidget* parent = nullptr);

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
