#pragma once
#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <optional>
#include <utility>

#include "BusyForm.h"
#include "platform/Timer.h"

// "Uploading": shown while a file goes to the server; a four-picture animation shows that it is at work.
// Each carrier keeps its own shown flag, which the window sets while it is loaded; the customer-service
// control gives the window its colours, the administration program leaves it in its design colours.
class frmUploading : public BusyForm {
    Q_OBJECT
public:
    explicit frmUploading(bool& shownFlag, QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* imgSrch;
    QPixmap img[4];             // the animation's pictures, in order
    platform::Timer tmrRotate;

    // The carrier's back and fore colours, applied on every load; without them the design colours stay.
    void setCarrierColors(const QColor& back, const QColor& fore);

    void Form_Load();
    void tmrRotate_Timer();

private:
    std::optional<std::pair<QColor, QColor>> colors_;
};
