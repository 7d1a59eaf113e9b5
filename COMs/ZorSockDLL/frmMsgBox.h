#pragma once
#include <QLabel>
#include <optional>
#include <utility>

#include "AnsweringBox.h"
#include "clsFormLogo.h"

// The server link's themed message box. It is shown without waiting; its answer runs the functions
// given to it, once.
class frmMsgBox : public AnsweringBox {
    Q_OBJECT
public:
    explicit frmMsgBox(QWidget* parent = nullptr);

    QLabel* picLogo;
    QLabel* Image2;

    // Mode "OK", "Y/N" or another (all three buttons), set before Form_Load.
    void setMessage(const QString& mode, const QString& caption, const QString& text);
    // The back colour of the box and the text colour of its carrier, taken on Form_Load in place of the
    // messenger's appearance colours (the customer-service control gives its own).
    void setCarrierColors(const QColor& back, const QColor& fore) { carrierColors_ = {back, fore}; }

    void Form_Load();
    void Form_Resize();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    clsFormLogo logo_;
    std::optional<std::pair<QColor, QColor>> carrierColors_;
};
