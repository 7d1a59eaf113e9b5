/*
 * Shows a small legend that pairs status pictures with their names. The constructor builds five
 * rows and their texts, while the pictures stay empty until the opener sets them. Form_Load then
 * applies the engine's colours, paints the logo strip and positions the window.
 */
#include "LegendForm.h"

#include <QKeyEvent>

#include "WindowLook.h"

using platform::twips;

namespace ZorXQEN {

LegendForm::LegendForm(ZorEngine* engine, QWidget* parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      picLogo(new ClickLabel(this)),
      Frame1(new QFrame(this)),
      look_(engine) {
    static const char* const texts[Rows] = {"Online - Active", "Online - Away", "Do Not Disturb", "OffLine",
                                            " Waiting for  Accept"};
    setFixedFormSize(1890, 2970);
    picLogo->setGeometry(0, 0, twips(255), height());
    place(Frame1, 270, 60, 1530, 2160);
    // The window is narrow: the labels take the small type of a legend.
    QFont small = font();
    small.setPointSizeF(7.5);
    // Picture and label share the index i, so whoever sets Image has to follow the order of texts.
    // The last label starts at 90 + 390 * 4 = 1650 and ends at 2010, inside the frame's 2160.
    for (int i = 0; i < Rows; ++i) {
        Image[i] = new QLabel(Frame1);
        place(Image[i], 30, 120 + 390 * i, 240, 240);
        // A picture of another size is stretched to the 240 by 240 cell instead of being cut off.
        Image[i]->setScaledContents(true);
        Label[i] = new QLabel(texts[i], Frame1);
        place(Label[i], 315, 90 + 390 * i, 1215, 360);
        Label[i]->setWordWrap(true);
        Label[i]->setFont(small);
    }
    connect(picLogo, &ClickLabel::clicked, this, &LegendForm::picLogo_Click);
}

void LegendForm::Form_Load() {
    setBackColor(look_.BackColor());
    Frame1->setAutoFillBackground(true);
    // The frame copies the window's palette, so this has to come after setBackColor.
    Frame1->setPalette(palette());
    for (QLabel* l : Label) setForeColor(l, look_.CaptionForeColor());
    WindowLook::PaintStrip(picLogo, look_.ReadStartColor(), look_.SideLogoBar());
    setWindowTitle("General Legend");
    look_.Place(this, "MID");
}

void LegendForm::picLogo_Click() { look_.OpenSideLogoURL(); }

void LegendForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    Form::keyPressEvent(event);
}

}  // namespace ZorXQEN
