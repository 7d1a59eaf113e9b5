#pragma once
#include <QPixmap>
#include <QPointer>
#include <QString>

#include "ClickLabel.h"
#include "WindowLook.h"
#include "platform/Form.h"
#include "platform/Timer.h"

class ZorEngine;

namespace ZorXQEN {

// The tray notice: a small borderless strip in the lower right corner of the work area with a line of text
// ("You have a message from ..."), its picture turning every half second. It hides itself after 12 seconds;
// a click on it acts as a double click on the tray icon. It never takes the keyboard.
class frmTrayMsg : public platform::Form {
    Q_OBJECT
public:
    explicit frmTrayMsg(ZorEngine* engine, QWidget* parent = nullptr);

    ClickLabel* imgThe;
    ClickLabel* lblMsg;
    QPixmap I1, I2;              // the picture's two faces
    platform::Timer tmrRotate;   // 500 ms
    platform::Timer tmrHideMe;   // 12 s, once
    platform::Timer tmrOnTop;    // 200 ms, once

    void Form_Load();
    void ShowTrayMsgForm(const QString& TheCaption);
    void HideTrayMsgFormIn6Sec();
    void HideNOW();
    void SetMyColor();
    void lblMsg_Change();
    void Form_Click();
    void tmrRotate_Timer();
    void tmrHideMe_Timer();
    void tmrOnTop_Timer();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointer<ZorEngine> engine_;
    WindowLook look_;
    int rightEdge_ = 0;   // the frame's right line, in pixels
};

}  // namespace ZorXQEN
