#pragma once
#include <QProgressBar>

namespace platform {

// The progress bar control: a bar from Min to Max that shows Value, without a percentage text. A range with no
// width (Max not above Min: a list with nothing in it) shows an empty bar, never the moving busy bar Qt shows
// then; a value outside the range is held to it.
class ZorBar : public QProgressBar {
    Q_OBJECT
public:
    explicit ZorBar(QWidget* parent = nullptr);

    int Min() const { return min_; }
    void setMin(int v);
    int Max() const { return max_; }
    void setMax(int v);
    int Value() const { return value_; }
    void setValue(int v);

private:
    void apply();

    int min_ = 0, max_ = 100, value_ = 0;
};

}  // namespace platform
