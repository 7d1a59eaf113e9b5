#pragma once
#include <QLabel>

namespace ZorXQEN {

// A picture or text that answers the mouse, as the windows' side strips, pictures and link labels do.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);

signals:
    void clicked();
    void rightClicked(const QPoint& globalPos);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace ZorXQEN
