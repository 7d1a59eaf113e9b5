#pragma once
#include <QLabel>
#include <QPushButton>

#include "platform/FileDrop.h"
#include "platform/Form.h"

// "Upload My Cust. Svc. Picture to Server": a picture dropped on Picture1 is copied and uploaded as the
// representative's picture, which web visitors see; "Erase Existing Picture" asks the server to drop it.
class frmUploadPic : public platform::Form {
    Q_OBJECT
public:
    explicit frmUploadPic(QWidget* parent = nullptr);
    ~frmUploadPic() override;

    // Largest picture taken, in bytes.
    static constexpr qint64 MaxFileSize = 100000;

    QLabel* picLogo;
    QLabel* Label2;
    QLabel* Picture1;
    QFrame* Line1;
    QLabel* Label1;
    QFrame* Line2;
    QPushButton* btnErase;
    QPushButton* Command1;      // "&Close"
    platform::FileDrop Picture1Drop;

    void Form_Load();
    void Form_Unload();
    // A file dropped on the picture frame.
    void Picture1_OLEDragDrop(const QString& path);
    void btnErase_Click();
    void Command1_Click();
    // After an upload that did not take place.
    void EnableButtons();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showPicture(const QString& path);

    bool loaded_ = false;
};
