#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <array>

#include "ClickLabel.h"
#include "WindowLook.h"
#include "platform/Form.h"

class ZorEngine;

namespace ZorXQEN {

// "User Preferences": the member's contact, news-alert, profile, other-network, connection and e-mail
// settings on pages of a tab strip; "&Apply" checks every entry first, then takes them all at once.
class PrefForm : public platform::Form {
    Q_OBJECT
public:
    explicit PrefForm(ZorEngine* engine = nullptr, QWidget* parent = nullptr);

    ClickLabel* picLogo;
    QTabBar* tabPref;
    QPushButton* SSCommand1;   // "&Cancel"
    QPushButton* OKBtn;        // "&Apply"
    std::array<QFrame*, 7> Panel{};

    // Contacts
    QRadioButton* SSOption4;
    QRadioButton* SSOption5;
    QCheckBox* SSCheck8;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QGroupBox* frameAutoReply;
    QGroupBox* frameMultiWindows;
    QCheckBox* chkUseMultiSendWindow;
    QCheckBox* chkShowNotifyWhenInTray;
    QGroupBox* frameGeneral;
    QCheckBox* chkAlwaysOnTop;
    QCheckBox* chkShowStocks;
    QCheckBox* chkShowMPlayer;
    QCheckBox* chkShowWireless;
    QLabel* lblServerIP;
    QLineEdit* txtServerIP;
    QPushButton* Command6;   // "Restore Contacts"
    QPushButton* Command5;   // "Who's Lists am I on ?"
    QPushButton* cmdViewOldMessages;
    QPushButton* Command2;   // "Create User Zor File"
    QLabel* Label6;
    QComboBox* Combo3;
    QLabel* Label7;
    // News alerts
    std::array<QRadioButton*, 3> optBroadCastPriority{};
    std::array<QRadioButton*, 2> optBroadCastAcceptance{};
    QGroupBox* frameWirelessDeliv;
    std::array<QRadioButton*, 2> optWirelessDeliv{};
    QGroupBox* frameNBZips;
    std::array<QLineEdit*, 3> txtZIP{};
    QCheckBox* chkPlaySiren;
    // Profile
    QGroupBox* fraUserName;
    QLineEdit* EmailBox;
    QLineEdit* NickNameBox;
    QLineEdit* FirstNameBox;
    QLineEdit* LastNameBox;
    QLineEdit* CityBox;
    QComboBox* CountryBox;
    QComboBox* cmbAge;
    QComboBox* GenderBox;
    QLineEdit* PhoneBox;
    QLineEdit* HomePageBox;
    QLabel* lblKeywords;
    QPlainTextEdit* CommentsBox;
    QGroupBox* fraWireless;
    QLineEdit* txtWireLessEmail;
    QCheckBox* SSCheck28;
    QPushButton* cmdChangeEmail;
    QPushButton* cmdChangePassword;
    QPushButton* cmdViewExamples;
    QLabel* lblIPAddress;
    // Other nets
    QListWidget* lstOtherNets;
    QGroupBox* frameOtherNets;
    QCheckBox* chkLogOnAtStart;
    QLineEdit* txtUIN;
    QLineEdit* txtOtherPass;
    QLabel* txtNetFamiliarName;
    QLabel* imgOtherNetStat;
    QLabel* lblOtherNetStatus;
    // Network
    QRadioButton* FireWallYesOpt;
    QRadioButton* FireWallNoOpt;
    QGroupBox* fraConnection;
    std::array<QRadioButton*, 4> FireWallOpt{};   // 0 FTP tunnel, 1 HTTPS, 2 SOCKS, 3 HTTP
    QGroupBox* fraServer;
    QLineEdit* ProxyServerBox;
    QLineEdit* ProxyServerPortBox;
    QGroupBox* fraSocks;
    std::array<QRadioButton*, 2> SocksOpt{};
    QCheckBox* SocksUserPassOpt;
    QLineEdit* SocksUserNameBox;
    QLineEdit* SocksPasswordBox;
    QLineEdit* SocksIDBox;
    // Email
    QComboBox* cboMailCheckInterval;
    QLineEdit* txtPOP3ServerName;
    QLineEdit* txtEmailUserNameBox;
    QLineEdit* txtEmailPasswordBox;
    QPushButton* Command1;   // "Check Now"
    QPushButton* Command4;   // "Clear Box"
    QPlainTextEdit* txtEmailTestBox;

    // The tab strip by key: "CONTACTS", "BROADCASTS", "PROFILE", "OTHERNETS", "CONNECTION", "EMAIL".
    void AddTab(const QString& key);
    void SelectTab(const QString& key);   // a key without a tab does nothing
    QString SelectedKey() const;
    QStringList TabKeys() const;
    // The tab strip built from these keys, in order, and every page but the chosen one parked out of view.
    void Configure(const QStringList& keys);

    bool Dirty() const { return dirty_; }
    bool ProfileChanged() const { return profileChanged_; }
    bool ApplyPressed() const { return applyPressed_; }

    void Form_Load();
    void GetSettings();
    void SaveSettings();
    void SetDirty(bool profile = false);
    bool CheckFirewallSettings();
    void tabPref_Click(int index);
    void OKBtn_Click();
    void SSCommand1_Click();
    void Command6_Click();
    void Command5_Click();
    void cmdViewOldMessages_Click();
    void cmdChangeEmail_Click();
    void cmdChangePassword_Click();
    void cmdViewExamples_Click();
    void Command1_Click();
    void Command4_Click();
    void lstOtherNets_Click();
    void GetSettingsOtherNets(const QString& code);
    void Command2_Click();
    // The configuration file's path for this nickname, in the Windows folder.
    static QString ConfigFilePath(const QString& nickName);
    void picLogo_Click();
    // A report line of the mail check, from the engine.
    void AppendEmailTestLine(const QString& line);

    // How long a contact refresh waits for the server's contacts before the old count comes back.
    static constexpr int RestoreWaitMs = 30000;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowFirewallFrames();
    void ShowSocksBoxes();
    bool CheckZipCodes();
    bool CheckServerAddress(QString* address);
    void SystemBox(const QString& icon, const QString& caption, const QString& text);
    void WireChanges();

    WindowLook look_;
    QPointer<ZorEngine> engine_;
    bool loading_ = true;
    bool dirty_ = false;
    bool profileChanged_ = false;
    bool applyPressed_ = false;
    int fireWallType_ = 3;
    int socksChoice_ = 0;
    QString shownServerAddress_;   // the address the box showed at load
    QString selectedNet_, selectedNetName_;
};

}  // namespace ZorXQEN
