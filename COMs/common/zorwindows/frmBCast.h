#pragma once
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include "platform/Form.h"
#include "platform/Timer.h"
#include "platform/ZorTimeCountUp.h"

namespace ZorXQEN {

// The broadcast window for a text broadcast. Its caller fills the controls and shows it; the window itself
// flashes its icon, keeps itself above other windows and closes.
class frmBCast : public platform::Form {
    Q_OBJECT
public:
    explicit frmBCast(QWidget* parent = nullptr);

    QLabel* picLogo;
    QFrame* Frame1;
    QGroupBox* Frame4;
    QLabel* NameBox;
    QLabel* EmailBox;
    QLabel* lblPriority;
    QLabel* picPriority;
    platform::ZorTimeCountUp* ZorTimeCountUp1;   // the time since the broadcast was issued
    QLabel* Image1;
    QLabel* lblSubject;
    QTextEdit* txtBCastMessage;
    QFrame* frameMoreWebInfo;
    QLabel* lblBCastHLink;
    QPushButton* btnClose;
    QPushButton* btnViewPrevious;
    QLabel* imgNB;             // the weather-alert mark
    QLabel* pic1Bell;
    QLabel* pic2Bell;
    QLabel* pic3Bell;
    QLabel* I1;
    QLabel* I2;
    QLabel* picIssuer;         // the network's picture, opening its side-logo page
    QLabel* picNimbara;        // the weather brand, in its place for a weather alert
    platform::Timer Timer1;
    platform::Timer tmrOnTop;

    // What a program that shows its own broadcasts hands the window as it opens it: its colours, its side
    // strip, whether the weather mark shows, the issuer's picture file and the page it leads to.
    struct Look {
        QColor back, fore;
        quint32 startColor = 0x800000;
        QPixmap sideLogo;
        bool weatherMark = false;
        QString issuerFile;
        QString sideLogoURL;
    };
    void SetLook(const Look& look);
    // The broadcast's display: its banner (a band above the frame), priority, more-information link and the
    // weather variant.
    void SetDisplay(const QString& banner, const QString& priority, bool allHTML, bool hasMoreInfo, bool isWeather,
                    const QString& moreInfoLink);
    void EmailBox_Click();
    void picIssuer_Click();
    void lblBCastHLink_Click();
    QString MoreInfoLink() const { return moreInfoLink_; }

    void Form_Load();
    void Form_Unload();
    void Timer1_Timer();
    void tmrOnTop_Timer();
    void btnClose_Click();
    // Opens an address in the browser or mail program; only web and mail addresses are opened.
    static void ZorToURL(const QString& address);
    // The drawn pictures of the broadcast windows: the priority bells and the two frames of the flashing icon.
    static QPixmap BellPicture(int bells);
    static QPixmap AlertIconFrame(int frame);   // 1 or 2

    // The pieces both broadcast windows are built of.
    struct FromBand {
        QLabel* NameBox;
        QLabel* EmailBox;
        QLabel* lblPriority;
        QLabel* picPriority;
        platform::ZorTimeCountUp* ZorTimeCountUp1;
        QLabel* Image;   // beside the time since issue
    };
    // The " FROM : " band: who sent it, its priority and the time since it was issued; its right-hand column
    // starts at `rightColumn` twips.
    static FromBand BuildFromBand(QGroupBox* band, int rightColumn);
    static QLabel* Caption(const QString& text, QWidget* parent, int left, int top, int width);
    static QLabel* SubjectLabel(QWidget* parent, int left, int top, int width);   // with its "Subject :" caption
    static QLabel* NavyStrip(QWidget* parent);
    // The bells of the three priorities and the two icon frames, kept out of sight.
    static void HiddenPictures(QWidget* parent, QLabel*& one, QLabel*& two, QLabel*& three, QLabel*& i1, QLabel*& i2);

    int Counter() const { return counter_; }
    bool IconShowsI1() const { return iconIsI1_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setIcon(bool i1);

    int counter_ = 0;
    bool iconIsI1_ = true;
    Look look_;
    QString moreInfoLink_;
};

}  // namespace ZorXQEN
