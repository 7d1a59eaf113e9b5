#pragma once
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPointer>

#include "platform/Form.h"
#include "platform/Timer.h"

class ZorEngine;

namespace ZorXQEN {

// " Phone Message": the yellow note an unanswered call leaves on the desktop, one per slot; it stays on top
// until the member closes it, which frees its slot.
class frmPhoneMsg : public platform::Form {
    Q_OBJECT
public:
    explicit frmPhoneMsg(ZorEngine* engine, QWidget* parent = nullptr);

    QLabel* imgPhone;
    QLabel* lblDate;
    QLabel* lblFrom;
    QFrame* Line1;
    QLabel* lblMsg;
    QLabel* lblMyID;              // the slot, out of sight
    platform::Timer tmrOnTop;     // 100 ms, once

    void Form_Load();
    void tmrOnTop_Timer();

    // The phone picture the ring window and the note show, tilted by an angle in degrees.
    static QPixmap PhonePicture(int size, double angle = 0);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<ZorEngine> engine_;
};

}  // namespace ZorXQEN
