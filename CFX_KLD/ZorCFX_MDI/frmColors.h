#pragma once
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "ColorBox.h"
#include "platform/Form.h"

// The colour picker: 48 swatches under a caption strip. It works for one colour box at a time, the one that
// opened it; a chosen swatch becomes that box's colour and gives the box the focus, which sends its page's record.
class frmColors : public platform::Form {
    Q_OBJECT
public:
    explicit frmColors(QWidget* parent = nullptr);

    static constexpr int SwatchCount = 48;
    // The swatches' colours (0x00BBGGRR), row by row, eight to a row.
    static quint32 SwatchColor(int index);

    QLabel* lblCaption;
    QPushButton* btnClose;
    ColorBox* picColor[SwatchCount];

    // Takes `target` as the box to colour, puts the picker's top left corner at (x, y) on the screen (twips)
    // and the caption into the strip, and shows the picker.
    void SetControl(ColorBox* target, int x, int y, const QString& caption);
    ColorBox* Target() const { return target_; }

    void picColor_Click(int Index);
    void btnClose_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;   // Escape closes without a choice

private:
    QPointer<ColorBox> target_;
};
