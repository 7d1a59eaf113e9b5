#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "ClickLabel.h"
#include "WindowLook.h"
#include "platform/Form.h"
#include "platform/Timer.h"

class ZorEngine;
namespace platform {
class NetSocks;
}

namespace ZorXQEN {

// "Registration Wizard": six steps collect the identity, the connection, the password and the privacy choice,
// each checked and saved before the next; the last sends the registration and shows the server's answer.
class RegForm : public platform::Form {
    Q_OBJECT
public:
    explicit RegForm(ZorEngine* engine = nullptr, QWidget* parent = nullptr);
    ~RegForm() override;

    static constexpr int Steps = 6;

    ClickLabel* picLogo;
    std::array<QLabel*, Steps + 1> StepLabel{};   // 1..6
    std::array<QLabel*, Steps + 1> StepImage{};   // 1..6
    QPushButton* BackBtn;
    QPushButton* NextBtn;
    QPushButton* CancelBtn;
    std::array<QFrame*, Steps + 1> Panel{};       // 1..6

    // Step 1
    QRadioButton* NewUserOpt;
    QRadioButton* OldUserOpt;
    QPushButton* cmdConfigFile;
    QPushButton* cmdConfigHelp;
    // Step 2
    QRadioButton* FireWallNoOpt;
    QRadioButton* FireWallYesOpt;
    QGroupBox* fraConnection;
    std::array<QRadioButton*, 4> FireWallOpt{};   // 0 FTP tunnel, 1 HTTPS, 2 SOCKS, 3 HTTP
    QPushButton* btnTest;
    QLabel* lblTest;
    QLabel* imgTest;
    QGroupBox* fraServer;
    QLineEdit* ProxyServerBox;
    QLineEdit* ProxyServerPortBox;
    QGroupBox* fraSocks;
    std::array<QRadioButton*, 2> SocksOpt{};
    QCheckBox* SocksUserPassOpt;
    QLineEdit* SocksUserNameBox;
    QLineEdit* SocksPasswordBox;
    QLineEdit* SocksIDBox;
    // Step 3
    QGroupBox* fraUserName;
    QLineEdit* EmailBox;
    QLineEdit* ConfirmEmailBox;
    QLineEdit* NickNameBox;
    QLineEdit* FirstNameBox;
    QLineEdit* LastNameBox;
    QGroupBox* fraWireless;
    QLineEdit* txtWireLessEmail;
    QPushButton* cmdViewExamples;
    QGroupBox* fraDetails;
    QLineEdit* CityBox;
    QLineEdit* ZipBox;
    QComboBox* CountryBox;
    QComboBox* cmbAge;
    QComboBox* GenderBox;
    QLineEdit* PhoneBox;
    QLineEdit* HomePageBox;
    QLabel* lblKeywords;
    QPlainTextEdit* CommentsBox;
    // Step 4
    QLineEdit* PasswordBox;
    QLineEdit* ConfirmPasswordBox;
    QRadioButton* SavePasswordOpt;
    QRadioButton* AskPasswordOpt;
    QRadioButton* AuthOpt;
    QRadioButton* AnyOneOpt;
    // Step 5
    QLabel* lblPassword2;
    std::array<QLineEdit*, 3> txtZIP{};
    // Step 6
    QLabel* SendArrow;
    QLabel* SendCaption;
    QPlainTextEdit* Text1;

    platform::Timer tmrReRegister;
    platform::Timer DogTimer;
    platform::Timer CloseTimer;
    platform::Timer Timer1;
    platform::Timer tmrFirewall;   // the firewall test's limit

    int CurrentStep() const { return step_; }

    void Form_Load();
    void GetREGSettings();
    void SaveREGSettings();
    bool CheckStep1();
    bool CheckStep2();
    bool CheckStep3();
    bool CheckStep4();
    bool CheckStep5();
    bool CheckFirewallSettings();
    void Register();
    void NextBtn_Click();
    void BackBtn_Click();
    void CancelBtn_Click();
    void NewUserOpt_Click();
    void OldUserOpt_Click();
    void cmdConfigHelp_Click();
    void cmdConfigFile_Click();
    // Reads the chosen configuration file whole and, only when all of it is good, stores it.
    void LoadConfigFile(const QString& path);
    void cmdViewExamples_Click();
    void FireWallOpt_Click(int index);
    void FireWallYesNo_Click();
    void SocksOpt_Click(int index);
    void SocksUserPassOpt_Click();
    void btnTest_Click();
    void picLogo_Click();
    void tmrReRegister_Timer();
    void DogTimer_Timer();
    void CloseTimer_Timer();
    void Timer1_Timer();
    void tmrFirewall_Timer();
    // The engine's report of the server's answer (RegCloseSeconds set before a success).
    void ShowOutcome(bool success, const QString& caption, const QString& text);

    static constexpr int FirewallTestSeconds = 15;
    static constexpr int FirewallTestPort = 1961;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void PlainLook();   // the fonts and side caption of a wizard without weather or age
    void ShowStep(int step);
    void SetStepImage(int step, int picture);   // 0 none, 1 arrow, 2 tick
    void ShowFirewallFrames();
    void ShowSocksBoxes();
    void showSocksLabels();
    void SystemBox(const QString& icon, const QString& caption, const QString& text);
    void Failed(const QString& caption, const QString& text);   // a check's question-icon box
    void SendAfterPause();
    void ReRegisterStep(int i);
    void FirewallTestEnded(bool ok);
    QString MaskedPassword() const;

    WindowLook look_;
    QPointer<ZorEngine> engine_;
    int step_ = 1;
    int fireWallType_ = 3;
    int socksChoice_ = 0;
    bool closing_ = false;   // the wizard's own close: no question
    bool passwordShown_ = false;
    int sendArrowLeft_ = 60;
    bool sendArrowFrame_ = false;
    platform::NetSocks* socks_ = nullptr;
    bool testing_ = false;
    quint64 run_ = 0;   // each send counts up; a pause ends when its send is not the latest
};

}  // namespace ZorXQEN
