#pragma once
#include <QFrame>

// A colour box of the settings pages: a sunken swatch that shows one colour number (0x00BBGGRR). A click opens
// the colour picker; getting the focus (after a choice, or by the keyboard) is what sends its page's record.
// A click does not take the focus, and the window becoming active again is no new focus: so a record goes once
// for each choice or each move into the box.
class ColorBox : public QFrame {
    Q_OBJECT
public:
    explicit ColorBox(QWidget* parent = nullptr);
    quint32 color() const { return color_; }
    void setColor(quint32 color);
    // The colour as the lines carry it: a decimal number.
    QString colorText() const { return QString::number(qint32(color_)); }
    // Moves the focus to the box and raises GotFocus once, also when the box holds the focus already or its
    // window is not the active one yet (the colour picker gives the focus so after a choice).
    void GiveFocus();

signals:
    void Click();
    void GotFocus();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    quint32 color_ = 0;
};
