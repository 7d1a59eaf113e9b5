#pragma once
#include <QLabel>

#include "platform/FileDrop.h"
#include "platform/Form.h"

class frmMDI;

// "Web Page Status Indicator Images": the two pictures the server's web pages show for a member who is online
// or offline. A picture dropped on either is staged and uploaded like the settings window's graphics.
class frmWebPageIcons : public platform::Form {
    Q_OBJECT
public:
    explicit frmWebPageIcons(frmMDI& mdi, QWidget* parent = nullptr);

    // Largest picture taken, in bytes.
    static constexpr qint64 MaxFileSize = 100000;

    QLabel* lblHeading;           // "Web Page Indicator Images"
    QLabel* lblNote;              // "Drag and Drop Graphic File Here to Set "
    QLabel* lblWebOnline;         // "Online Image"
    QLabel* picWebOnline;
    QLabel* lblWebOffline;        // "Offline Image"
    QLabel* picWebOffline;
    platform::FileDrop picWebOnlineDrop;
    platform::FileDrop picWebOfflineDrop;

    // Shows the stored pictures (each shown time, so a picture staged meanwhile is there).
    void Form_Load();
    void picWebOnline_OLEDragDrop(const QString& path);
    void picWebOffline_OLEDragDrop(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;

private:
    frmMDI& mdi_;
};
