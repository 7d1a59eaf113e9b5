#pragma once
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVector>

#include "ClickLabel.h"
#include "WindowLook.h"
#include "platform/Form.h"
#include "platform/Timer.h"

class ZorEngine;

namespace ZorXQEN {

// A phone call to a colleague's desktop. Its outgoing face, "Send Phone Call Alert", sends who is calling on
// which line; its incoming face, "Phone Call For You", rings for 30 seconds and offers canned answers, and a
// call nobody answers is answered "NO RESPONSE" and left on the desktop as a note.
class frmRing : public platform::Form {
    Q_OBJECT
public:
    explicit frmRing(ZorEngine* engine, QWidget* parent = nullptr);

    static constexpr int Replies = 5;
    static constexpr int RingSeconds = 30;

    ClickLabel* picLogo;
    // The outgoing face.
    QFrame* frameOutGoing;
    QLabel* ToNameBox;
    QLabel* ToEMailBox;
    QPlainTextEdit* txtInText;
    QPushButton* btnSend;
    // The incoming face.
    QFrame* frameIncoming;
    QLabel* imgPh0;           // the phone that shakes while it rings
    QLabel* FromNameBox;
    QLabel* FromEmailBox;
    QLabel* lblInText;
    QLabel* lblCountDown;
    QVector<QRadioButton*> OptReply;   // 0..4
    // The five pictures the ringing phone takes in turn (imgPh(1) to imgPh(5)).
    QVector<QPixmap> imgPh;

    platform::Timer tmrOnTop;       // 200 ms, once
    platform::Timer tmrImgRotate;   // 100 ms, while ringing
    platform::Timer tmrCountDown;   // 5000 ms, while ringing

    void Form_Load();
    void SetMyColor();
    // Fills a face: the callee of a call to send, or the caller, nick and text of a call ringing (which starts
    // it ringing).
    void Fill(bool incoming, const QString& address, const QString& name, const QString& text);
    bool Incoming() const { return incoming_; }
    int CountDown() const { return countdown_; }

    // The answer texts to a call of text T: replies 0..3, and the one that goes when nobody answers.
    static QString ReplyText(int index, const QString& T);
    static QString NoResponseText(const QString& T);

    void tmrOnTop_Timer();
    void tmrImgRotate_Timer();
    void tmrCountDown_Timer();
    void btnSend_Click();
    // The Enter key released in the typing box sends a call that has a text.
    void txtInText_KeyUp(int KeyCode);
    void OptReply_Click(int Index);
    void picLogo_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void answer(const QString& text);
    QGroupBox* personFrame(QFrame* face, const QString& caption, QLabel*& picture, QLabel*& name, QLabel*& email);

    QPointer<ZorEngine> engine_;
    WindowLook look_;
    bool incoming_ = false;
    bool ended_ = false;
    int countdown_ = RingSeconds;
    int rotation_ = 0;
};

}  // namespace ZorXQEN
