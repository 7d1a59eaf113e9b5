#pragma once
#include <QColor>
#include <QLabel>
#include <QPixmap>

#include "platform/Form.h"
#include "platform/Timer.h"

namespace ZorXQEN {

// "Wireless Address Examples": what the e-mail address of a phone or pager looks like, so that a member (or
// the administrator, beside the wireless settings) can fill in a wireless address. It has the design's
// colours unless whoever opens it hands over its own.
class frmExWireless : public platform::Form {
    Q_OBJECT
public:
    explicit frmExWireless(QWidget* parent = nullptr);

    QLabel* picLogo;
    QLabel* Label4;      // the note at the top (index 11 of its control array)
    QLabel* Picture1;    // the examples
    platform::Timer tmrOnTop;

    void Form_Load();
    // The opener's colours: the window's background, the note's text, the strip's picture and colour.
    void SetMyColor(const QColor& backColor, const QColor& captionForeColor, const QPixmap& sideLogo,
                    const QColor& stripColor);
    void tmrOnTop_Timer();
    // The examples as they are shown in Picture1.
    static QString ExamplesText();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ZorXQEN
