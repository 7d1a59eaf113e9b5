#pragma once
#include <QCheckBox>

// A check box whose caption breaks onto further lines within the box's width, as the pages' long captions do.
// The caption keeps its text as given: a run of blanks in it is where the designed break falls at this width.
class WrapCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit WrapCheckBox(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The whole box takes the click, caption lines included.
    bool hitButton(const QPoint& pos) const override;
};
