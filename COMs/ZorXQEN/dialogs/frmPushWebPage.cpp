/*
 * Asks for a web address and sends it through the server to one visitor, whose name and address
 * Fill supplies. Form_Load offers the addresses pushed earlier from the settings; btnSubmit_Click
 * checks the new one, adds it to that stored list if it is not there yet, sends it and closes.
 * Fill has to run before a submit, because the recipient is taken from lblEmailHOLD.
 */
#include "EngineSettings.h"
#include "frmPushWebPage.h"

#include "DialogKeys.h"
#include "ZorEngine.h"
#include "clsZorSocketSend.h"
#include "platform/SettingsStore.h"

namespace ZorXQEN {

namespace {
constexpr int PushWebPageFormWidth = 6015;
constexpr int PushWebPageFormHeight = 3300;
const QString kPushed = QStringLiteral("WebPagePushURLs");
}  // namespace

QStringList frmPushWebPage::PushedURLs(const QString& stored) {
    QStringList urls;
    // Each address is followed by "|", so "a|b|" splits into a, b and an empty piece, and the
    // empty piece ends the list. An empty setting gives an empty list.
    for (const QString& entry : stored.split(u'|')) {
        if (entry.isEmpty()) break;
        urls << entry;
    }
    return urls;
}

frmPushWebPage::frmPushWebPage(ZorEngine* engine, QWidget* parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      picLogo(new ClickLabel(this)),
      lblName(new QLabel(this)),
      cmbWebPage(new QComboBox(this)),
      CancelBtn(new QPushButton("&Cancel", this)),
      btnSubmit(new QPushButton("&Push Web Page", this)),
      engine_(engine),
      look_(engine) {
    setWindowTitle("Push Web Page");
    auto* toLabel = new QLabel("Push this Web Page to ", this);
    auto* schemeNote = new QLabel("Enter the full address, including http://", this);
    auto* effect = new QLabel("This action will cause the recipients browser to launch and go to the web page "
                              "specified.",
                              this);
    effect->setWordWrap(true);
    // The name is shown literally, even if it contains markup.
    lblName->setTextFormat(Qt::PlainText);
    cmbWebPage->setEditable(true);
    // Enter in the box must not add the typed text to the drop-down; the list grows only through
    // the stored setting.
    cmbWebPage->setInsertPolicy(QComboBox::NoInsert);
    place(picLogo, 0, 0, 350, PushWebPageFormHeight);
    place(toLabel, 480, 180, 2280, 255);
    place(lblName, 2760, 180, 3120, 255);
    place(cmbWebPage, 480, 540, 5400, 315);
    place(schemeNote, 480, 930, 5400, 255);
    place(effect, 480, 1320, 5400, 615);
    place(CancelBtn, 480, 2280, 1215, 375);
    place(btnSubmit, 4185, 2280, 1695, 375);
    setTabOrder(cmbWebPage, btnSubmit);
    setTabOrder(btnSubmit, CancelBtn);
    picLogo->setFocusPolicy(Qt::NoFocus);
    connect(btnSubmit, &QPushButton::clicked, this, &frmPushWebPage::btnSubmit_Click);
    connect(CancelBtn, &QPushButton::clicked, this, &frmPushWebPage::CancelBtn_Click);
    connect(picLogo, &ClickLabel::clicked, this, &frmPushWebPage::picLogo_Click);
    tmrOnTop.setSingleShot(true);
    tmrOnTop.setInterval(200);
    connect(&tmrOnTop, &platform::Timer::timeout, this, &frmPushWebPage::tmrOnTop_Timer);
}

void frmPushWebPage::Form_Load() {
    SetMyColor();
    WindowLook::PaintStrip(picLogo, look_.ReadStartColor(), look_.SideLogoBar());
    cmbWebPage->clear();
    cmbWebPage->addItems(PushedURLs(platform::settings().get(EngineStoreApp, EngineSettingsSection, kPushed)));
    // Adding items to an empty combo box selects the first one. Index -1 undoes that, so the box
    // opens blank instead of offering an old address for an accidental push.
    cmbWebPage->setCurrentIndex(-1);
    setFixedFormSize(PushWebPageFormWidth, PushWebPageFormHeight);
    centreOnScreen();
    cmbWebPage->setFocus();
    tmrOnTop.start();
}

void frmPushWebPage::SetMyColor() {
    setBackColor(look_.BackColor());
    const QColor fore = look_.CaptionForeColor();
    // The search also finds the captions made as locals in the constructor. The strip is a label
    // too, but it is painted separately and is left out.
    for (QLabel* l : findChildren<QLabel*>())
        if (l != picLogo) setForeColor(l, fore);
}

void frmPushWebPage::Fill(const QString& name, const QString& address) {
    lblName->setText(name);
    lblEmailHOLD = address;
}

void frmPushWebPage::btnSubmit_Click() {
    const QString page = cmbWebPage->currentText();
    if (!page.left(7).toLower().startsWith(u"http://")) {
        if (engine_) engine_->ShowMsgBox("OK", "Web Page Push Error", "Web Page Address must start with http://");
        return;
    }
    platform::SettingsStore& store = platform::settings();
    const QString stored = store.get(EngineStoreApp, EngineSettingsSection, kPushed);
    const QStringList pushed = PushedURLs(stored);
    // Addresses that differ only in case count as the same, so the first spelling stays in the
    // list. The one typed now is still what gets sent.
    const bool known = std::any_of(pushed.begin(), pushed.end(),
                                   [&](const QString& u) { return u.compare(page, Qt::CaseInsensitive) == 0; });
    // The empty last element gives the joined text its closing "|": a stored "a|b|" and a new c
    // become "a|b|c|", which PushedURLs reads back as three addresses.
    if (!known)
        store.save(EngineStoreApp, EngineSettingsSection, kPushed,
                   QStringList(pushed + QStringList{page, QString()}).join(u'|'));
    if (engine_) engine_->ZorSocketSend().SendBuddyMessageViaServer(lblEmailHOLD, "ZOR_WEB_PAGE_PUSH", page);
    close();
}

void frmPushWebPage::CancelBtn_Click() { close(); }

void frmPushWebPage::picLogo_Click() { look_.OpenSideLogoURL(); }

void frmPushWebPage::tmrOnTop_Timer() { makeTopmost(); }

// Keys that DialogKeys handles end here; the rest go on to the base class.
void frmPushWebPage::keyPressEvent(QKeyEvent* event) {
    // Enter in the address pushes it, as on the button.
    if (!DialogKeys(this, event, [this] { btnSubmit_Click(); })) Form::keyPressEvent(event);
}

}  // namespace ZorXQEN
