#pragma once
#include <QString>
#include <QStringList>

#include "platform/FileDrop.h"
#include "platform/Form.h"

class CfxList;
class GridFill;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class frmMDI;
namespace platform {
class ZorSGrid;
}

// "Distribute Messengers": hands the server a list of people (one department) who are to get a messenger, with
// the invitation e-mail the server sends them. The list goes up as the tagged file "PList.txt".
class frmDistribute : public platform::Form {
    Q_OBJECT
public:
    explicit frmDistribute(frmMDI& mdi, QWidget* parent = nullptr);

    // The messengers offered, each with the page of the server its download link points at (none: no link).
    struct MessengerType {
        const char* Name;
        const char* Page;
    };
    static const MessengerType MessengerTypes[4];
    static constexpr const char* ExampleFile = "ExamplePeopleList.txt";   // shipped beside the program
    static constexpr const char* ListFile = "PList.txt";

    // 1. The people list.
    QLabel* picPeople;                // "Drag and drop the People List file here to begin the review"
    platform::FileDrop picPeopleDrop;
    QLabel* Label3[2];                // [1] "Click Here", [0] "to see an example People List file."
    // 2. The review.
    platform::ZorSGrid* ZorSGrid1;
    QLabel* lblMany;
    QPushButton* btnPrint;
    QPushButton* Command1;            // "Clear"
    GridFill* Fill;
    // 3. Department, messenger, link.
    QLineEdit* txtDeptName;
    QComboBox* cmbMessengerType;
    QLineEdit* txtLink;
    QCheckBox* chkAutoAdd;
    QListWidget* lstDeptNames;        // "Dept. Names Already in Use"
    // 4. The invitation.
    QLineEdit* txtFromName;
    QLineEdit* txtFromEmailAddress;
    QLineEdit* txtSubject;
    QPlainTextEdit* txtBody;
    // 5. Submit.
    QCheckBox* chkDoNotInvite;        // "Do Not Send Invitation Emails"
    QPushButton* btnGO;               // "Go !!"

    void Form_Load();
    // Reads the people-list file into the review grid.
    void picPeople_OLEDragDrop(const QString& path);
    void Label3_Click(int Index);
    void Command1_Click();
    void btnPrint_Click();
    void cmbMessengerType_Click();
    void chkDoNotInvite_Click();
    void btnGO_Click();
    void ZorCfx1_RcvdPeopleListGroups(int NGroups, const CfxList& Grps);

    // The lines of "PList.txt" as it goes to the server.
    QStringList PeopleListLines() const;
    // Where "PList.txt" is written for the upload: the program's folder, where the print writes it too.
    static QString UploadPath();

private:
    void submit();
    frmMDI& mdi_;
    bool sending_ = false;   // "PList.txt" is going up
};
