#pragma once
#include <QLabel>
#include <QList>
#include <QPushButton>

#include "ZorSockWindows.h"
#include "platform/Form.h"
#include "platform/Timer.h"

// What the themed message boxes share: a question in mode "OK", "Y/N" or another (all three buttons), shown
// without waiting, whose answer runs the functions given with it, once. A box closed or freed without a button
// answers No to "Y/N" and OK otherwise. Each carrier places the controls and paints the box its own way.
class AnsweringBox : public platform::Form {
    Q_OBJECT
public:
    explicit AnsweringBox(QWidget* parent = nullptr);
    ~AnsweringBox() override;

    QLabel* lblMsg;
    QPushButton* btnOK;
    QPushButton* btnYES;
    QPushButton* btnNO;
    platform::Timer tmrOnTop;

    // Heights in twips for a message of the given length in characters: one more line for every 28.
    struct Sizes {
        int formHeight;
        int buttonTop;
        int labelHeight;
    };
    static Sizes SizesFor(int length);

    QString mode() const { return mode_; }
    // Runs f with the answer; a box shown to several callers answers them all.
    void whenAnswered(MsgBoxAnswered f);

    void tmrOnTop_Timer();
    void btnOK_Click();
    void btnYES_Click();
    void btnNO_Click();

protected:
    void setQuestion(const QString& mode, const QString& caption, const QString& text);
    // Shows the mode's buttons, the caption and the text, sizes the box to the text at the given width, and
    // waits for the answer; the carrier's Form_Load calls it once its colours are set.
    void loadQuestion(int formWidth);
    bool loaded() const { return loaded_; }

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    QString caption_, text_;

private:
    void answer(MsgBoxAnswer a);
    void answerClosed();
    void tell(MsgBoxAnswer a);

    QString mode_;
    QList<MsgBoxAnswered> handlers_;
    bool loaded_ = false;
    bool answered_ = false;
};
