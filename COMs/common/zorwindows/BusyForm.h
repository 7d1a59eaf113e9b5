#pragma once
#include <QLabel>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <functional>
#include <initializer_list>

#include "platform/Form.h"
#include "platform/Timer.h"

// What the small windows shown while something takes its time share ("Looking for Server", "Uploading",
// "Waiting for Reply from Server"): the carrier's shown flag, up while the window is
// loaded and down however it goes; pictures shown in turn on a timer of the window's own; an optional
// `tmrOnTop` that makes the window topmost once, 100 ms after its load, without moving it or making it anew;
// and texts that fit. A window loaded again while it is loaded goes on as it is.
class BusyForm : public platform::Form {
    Q_OBJECT
public:
    ~BusyForm() override;

    platform::Timer tmrOnTop;

    // Stops the timers and lowers the flag; the picture shown stays, so a new load goes on from it. Closing the
    // window unloads it.
    virtual void Form_Unload();
    void tmrOnTop_Timer();
    bool loaded() const { return loaded_; }
    // Which of the pictures the image shows.
    int shownPicture() const { return picture_; }

    // A picture of an animation: 32 by 32 pixels on a clear ground, drawn smoothly by `draw`.
    static QPixmap Picture(const std::function<void(QPainter&)>& draw);

protected:
    enum class OnTop { Never, OnceAfterLoad };
    // The carrier's flag must live as long as the window.
    BusyForm(bool& shownFlag, OnTop onTop, QWidget* parent, Qt::WindowFlags flags);

    // The image that shows the pictures, the pictures in their order, and the timer of the window that turns
    // them (its handler calls showNextPicture); the first picture is shown.
    void setAnimation(QLabel* image, const QList<QPixmap>& pictures, platform::Timer& turner);
    // Raises the carrier's flag and starts the timers; false, changing nothing, when the window is loaded already.
    bool load();
    void showNextPicture();
    void showPicture(int index);
    // Makes each label tall enough for its text at its width, and the window tall enough for the labels, so
    // that no font cuts a line.
    void fitTexts(std::initializer_list<QLabel*> labels);

    void closeEvent(QCloseEvent* event) override;

private:
    bool& shown_;
    const OnTop onTop_;
    bool loaded_ = false;
    QLabel* image_ = nullptr;
    QList<QPixmap> pictures_;
    platform::Timer* turner_ = nullptr;
    int picture_ = 0;
};
