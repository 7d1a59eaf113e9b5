#pragma once
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>

namespace ZorXQEN {

// The firewall page of the preferences and the wizard's network step, as the member filled it in.
struct FirewallSettings {
    bool behind = false;     // behind a firewall or proxy
    int type = 3;            // 0 FTP tunnel, 1 HTTPS, 2 SOCKS, 3 HTTP
    QString server, port;
    int socksChoice = 0;     // 0 SOCKS 4, 1 SOCKS 5
    bool authentication = false;
    QString userName, password;

    // What is missing, as the box titled "Firewall Settings Incomplete" says it; empty when complete.
    QString Problem() const;

    // As a window's network page holds them (the wizard's and the preferences' controls share their names).
    template <typename Page>
    static FirewallSettings Of(const Page& p, int type, int socksChoice) {
        FirewallSettings f;
        f.behind = p.FireWallYesOpt->isChecked();
        f.type = type;
        f.server = p.ProxyServerBox->text();
        f.port = p.ProxyServerPortBox->text();
        f.socksChoice = socksChoice;
        f.authentication = p.SocksUserPassOpt->isChecked();
        f.userName = p.SocksUserNameBox->text();
        f.password = p.SocksPasswordBox->text();
        return f;
    }

    // Which frames of a network page show: the connection frame behind a firewall, the server for every type but
    // the FTP tunnel, the SOCKS frame for SOCKS; then the SOCKS boxes.
    template <typename Page>
    static void ShowFramesOn(Page& p, int type, int socksChoice) {
        p.fraConnection->setVisible(p.FireWallYesOpt->isChecked());
        p.fraServer->setVisible(type != 0);
        p.fraSocks->setVisible(type == 2);
        ShowSocksBoxesOn(p, socksChoice);
    }
    // SOCKS 5 offers a user name and password, SOCKS 4 a user ID.
    template <typename Page>
    static void ShowSocksBoxesOn(Page& p, int socksChoice) {
        const bool five = socksChoice == 1;
        const bool auth = five && p.SocksUserPassOpt->isChecked();
        p.SocksUserPassOpt->setVisible(five);
        p.SocksUserNameBox->setVisible(auth);
        p.SocksPasswordBox->setVisible(auth);
        p.SocksIDBox->setVisible(!five);
    }
};

// The weather-alert ZIP codes: each empty or five digits 0-9. For the first that is not, the box's caption
// and text; both empty when all are good.
struct ZipCodeProblem {
    QString caption, text;
    static ZipCodeProblem Of(const QStringList& zips);
};

}  // namespace ZorXQEN
