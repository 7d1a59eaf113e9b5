#pragma once
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QVector>

#include "clsFormLogo.h"
#include "platform/Form.h"

class ZorEngine;

namespace ZorXQEN {

// " Add, Create or Modify a People List ": adds a people list someone else made to the contacts, creates one
// that others can add, or changes who is on one the member owns. The server's answer to a modify request
// fills the members' page.
class frmAddList : public platform::Form {
    Q_OBJECT
public:
    explicit frmAddList(ZorEngine* engine, QWidget* parent = nullptr);

    static constexpr int NameLength = 96;
    static constexpr int PasswordLength = 24;
    static constexpr int DescriptionLength = 254;
    static constexpr int EmailLength = 128;

    QLabel* picLogo;
    QGroupBox* Frame1;
    QVector<QRadioButton*> Opt;        // 0 add, 1 create, 2 modify
    QVector<QPushButton*> btnClose;    // 0..2 on the frames, 3 below the options
    QGroupBox* frameAddList;
    QLineEdit* txAddtPeopleList;
    QLineEdit* txtAddListPassword;
    QPushButton* btnAddListName;
    QGroupBox* frameCreatePeopleList;
    QLineEdit* txtPListName;
    QLineEdit* txtPListPassword;
    QLabel* txtDescription;
    QPlainTextEdit* Text1;
    QRadioButton* optAnyOne;
    QRadioButton* Option1;
    QPushButton* btnCreatePeopleList;
    QGroupBox* frameModify;
    QComboBox* cmbModName;
    QLineEdit* txtModPass;
    QPushButton* btnModifyThisList;
    QGroupBox* frameAddRemove;
    QLabel* lblListName;
    QListWidget* lstAddRemove;
    QLineEdit* txtEmail;
    QPushButton* btnAdd;
    QPushButton* btnRemove;
    QPushButton* btnModifyList;
    QLabel* lblPasswordHOLD;           // the password of the list being modified, never shown

    void Form_Load();
    // The frame in view: null while only the options show.
    QGroupBox* ShownFrame() const { return shown_; }
    // The server let the member modify this list: the members' page with its members ("nick <address>").
    void ShowModify(const QString& listName, const QString& listPassword, const QStringList& entries);
    // The address an entry of the members' page stands for: between "<" and ">" when it has both, else the
    // entry itself, trimmed.
    static QString EntryAddress(const QString& entry);

    void Opt_Click(int index);
    void btnClose_Click(int index);
    void btnAddListName_Click();
    void btnCreatePeopleList_Click();
    void btnModifyThisList_Click();
    void btnAdd_Click();
    void btnRemove_Click();
    void btnModifyList_Click();
    void Text1_Change();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void hideFrames();
    void showFrame(QGroupBox* frame);
    void box(const QString& title, const QString& text);

    QPointer<ZorEngine> engine_;
    clsFormLogo logo_;
    QGroupBox* shown_ = nullptr;
};

}  // namespace ZorXQEN
