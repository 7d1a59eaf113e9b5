#pragma once
#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <optional>
#include <utility>

#include "platform/Form.h"
#include "platform/Timer.h"

// "Uploading": shown while a file goes to the server; a four-picture animation shows that it is at work.
// Each carrier keeps its own shown flag, which the window sets while it is loaded; the customer-service
// control gives the window its colours, the administration program leaves it in its design colours.
class frmUploading : public platform::Form {
    Q_OBJECT
public:
    explicit frmUploading(bool& shownFlag, QWidget* parent = nullptr);
    ~frmUploading() override;

    QLabel* Label1;
    QLabel* imgSrch;
    QPixmap img[4];             // the animation's pictures, in order
    platform::Timer tmrOnTop;
    platform::Timer tmrRotate;

    // The carrier's back and fore colours, applied on every load; without them the design colours stay.
    void setCarrierColors(const QColor& back, const QColor& fore);

    void Form_Load();
    void Form_Unload();
    void tmrRotate_Timer();
    void tmrOnTop_Timer();

    // Which of img(0) to img(3) imgSrch shows.
    int shownPicture() const { return picture_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool& shown_;
    std::optional<std::pair<QColor, QColor>> colors_;
    int picture_ = 0;
    bool loaded_ = false;
};
