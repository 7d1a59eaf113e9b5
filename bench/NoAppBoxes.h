#pragma once
#include <functional>

#include "ZorCFX_MDI/ZorCfxAppWindows.h"

// The administration program's standard boxes, showing nothing: a note closes at once, a question is answered No.
class NoAppBoxes : public ZorCfxAppWindows {
public:
    void ShowNote(const QString&, const QString&, Icon) override {}
    void ShowNoteThen(const QString&, const QString&, Icon, std::function<void()> closed) override {
        if (closed) closed();
    }
    void Ask(const QString&, const QString&, std::function<void(bool)> answer) override {
        if (answer) answer(false);
    }
};
