/*
 * Builds and runs a small window that shows one person's profile as read-only text, with a
 * comments pane that can be opened at its right. The constructor creates a label for each entry of
 * one row table and files it under that entry's index, which filling and clicking then use to find
 * it. Loading colours, sizes and places the window and starts a short timer that raises it to
 * topmost, while filling only replaces texts. Clicks on the e-mail and home page rows end in one
 * handler that opens the address.
 */
#include "ProfileDataForm.h"

#include "EditionProfile.h"
#include "DialogKeys.h"
#include "ZorEngine.h"

namespace ZorXQEN {

namespace {
constexpr int ProfileDataFormHeight = 4395;
// Far beyond the form's own width and height, so a row placed here cannot show or push a visible
// row down.
constexpr int ProfileDataOutOfView = 30000;
constexpr int ProfileDataLabelLeft = 480;
constexpr int ValueLeft = 1560;
// The eleven shown rows run from 840 to 840 + 10 * 255 = 3390 and end at 3645, just above the
// buttons at 3690. A twelfth shown row would overlap them.
constexpr int FirstRow = 840;
constexpr int RowStep = 255;

// The index selects the slot in DataCaption and Label1, while the position in the table decides
// the place on screen. The label text can differ from the index name: State is captioned "Country"
// and Country "Zip".
struct Row {
    int index;
    const char* label;   // empty: no label
    bool shown;
};
// In the order they stand in the window; the values kept out of sight last.
constexpr Row Rows[] = {
    {ProfileDataForm::Email, "Email", true},       {ProfileDataForm::Nick, "Nick", true},
    {ProfileDataForm::FirstName, "First Name", true}, {ProfileDataForm::LastName, "Last Name", true},
    {ProfileDataForm::City, "City", true},         {ProfileDataForm::State, "Country", true},
    {ProfileDataForm::Age, "Age", true},           {ProfileDataForm::Gender, "Gender", true},
    {ProfileDataForm::Telephone, "Telephone", true}, {ProfileDataForm::HomePage, "Homepg.", true},
    {ProfileDataForm::Presence, "Presence", true}, {ProfileDataForm::Country, "Zip", false},
    {ProfileDataForm::Unused11, "", false},        {ProfileDataForm::AppName, "Affiliate", false},
    {ProfileDataForm::Developer, "", false},       {ProfileDataForm::DevHomePage, "Dev. HmPg", false},
};

void asLink(QLabel* l) {
    QFont underlined = l->font();
    underlined.setUnderline(true);
    l->setFont(underlined);
    l->setCursor(Qt::PointingHandCursor);
}
}  // namespace

ProfileDataForm::ProfileDataForm(ZorEngine* engine, QWidget* parent)
    : Form(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      engine_(engine),
      look_(engine) {
    setWindowTitle("Personal Profile");
    picLogo = new ClickLabel(this);
    Image1 = new QLabel(this);
    Image1->setScaledContents(true);
    place(Image1, ProfileDataLabelLeft, 120, 480, 480);
    auto* title = new QLabel("Personal Profile", this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    place(title, 1080, 240, 2640, 255);

    // Slots start as null. Label1 stays null for rows with an empty label, so code that walks it
    // must check.
    Label1.fill(nullptr, ValueCount);
    DataCaption.fill(nullptr, ValueCount);
    int top = FirstRow;
    for (const Row& r : Rows) {
        const int at = r.shown ? top : ProfileDataOutOfView;
        if (r.shown) top += RowStep;
        auto* value = new ClickLabel(this);
        // Plain text shows markup in a profile value as literal characters; a QLabel left on its
        // default would render it.
        value->setTextFormat(Qt::PlainText);
        place(value, ValueLeft, at, 2280, 255);
        value->setVisible(r.shown);
        DataCaption[r.index] = value;
        // The index is copied into the lambda because the row reference ends with the loop pass.
        connect(value, &ClickLabel::clicked, this, [this, i = r.index] { DataCaption_Click(i); });
        if (*r.label) {
            auto* label = new ClickLabel(this);
            label->setText(r.label);
            place(label, ProfileDataLabelLeft, at, 1020, 255);
            label->setVisible(r.shown);
            Label1[r.index] = label;
            connect(label, &ClickLabel::clicked, this, [this, i = r.index] { Label1_Click(i); });
        }
    }
    // Runs after the loop because it dereferences these labels; both rows need a caption in the
    // table.
    for (ClickLabel* l : {DataCaption[Email], DataCaption[HomePage], Label1[Email], Label1[HomePage]}) asLink(l);
    DataCaption[DevHomePage]->setCursor(Qt::PointingHandCursor);

    CommentsHeading = new QLabel("Comments", this);
    place(CommentsHeading, 3960, 240, 2160, 255);
    CommentsBox = new QPlainTextEdit(this);
    CommentsBox->setReadOnly(true);
    CommentsBox->setTabChangesFocus(true);
    place(CommentsBox, 3960, 600, 2160, 3240);

    OKBtn = new QPushButton("&OK", this);
    OKBtn->setDefault(true);
    place(OKBtn, ProfileDataLabelLeft, 3690, 1080, 315);
    btnComments = new QPushButton("Comments  >>", this);
    place(btnComments, 2280, 3690, 1440, 315);
    setTabOrder(OKBtn, btnComments);
    setTabOrder(btnComments, CommentsBox);

    tmrOnTop.setSingleShot(true);
    tmrOnTop.setInterval(250);
    connect(&tmrOnTop, &platform::Timer::timeout, this, &ProfileDataForm::tmrOnTop_Timer);
    connect(picLogo, &ClickLabel::clicked, this, &ProfileDataForm::picLogo_Click);
    connect(OKBtn, &QPushButton::clicked, this, &ProfileDataForm::OKBtn_Click);
    connect(btnComments, &QPushButton::clicked, this, &ProfileDataForm::btnComments_Click);
}

void ProfileDataForm::Form_Load() {
    SetMyColor();
    // Without an engine, or in an edition with the icon turned off, the picture stays empty.
    if (engine_ && EditionProfile::current().profileWindowIcon) Image1->setPixmap(engine_->imgMain);
    widthTwips_ = NarrowWidth;
    setFixedFormSize(widthTwips_, ProfileDataFormHeight);
    place(picLogo, 0, 0, 345, ProfileDataFormHeight);
    WindowLook::PaintStrip(picLogo, look_.ReadStartColor(), look_.SideLogoBar());
    look_.Place(this, "MID");
    OKBtn->setFocus();
    tmrOnTop.start();
}

void ProfileDataForm::SetMyColor() {
    setBackColor(look_.BackColor());
    const QColor fore = look_.CaptionForeColor();
    // Finds the labels by type, so it has to run after they are created. The strip and the picture
    // carry images and keep their own colours.
    for (QLabel* l : findChildren<QLabel*>())
        if (l != picLogo && l != Image1) setForeColor(l, fore);
    QPalette p = OKBtn->palette();
    p.setColor(QPalette::Button, platform::oleColor(WindowLook::ButtonGrey));
    OKBtn->setPalette(p);
}

void ProfileDataForm::Fill(const ZorXQENWindows::ProfileFill& fill) {
    setWindowTitle("Profile for " + fill.EmailAddress);
    // A value's position here is its index in DataCaption, so the order has to follow the index
    // constants, not the screen rows. The empty string holds the unused slot.
    const QString values[ValueCount] = {fill.EmailAddress, fill.NickName,     fill.FirstName,  fill.LastName,
                                        fill.City,         fill.State,        fill.Country,    fill.Age,
                                        fill.Gender,       fill.Telephone,    fill.HomePage,   QString(),
                                        fill.DateOfPresence, fill.TheAppName, fill.TheDeveloper, fill.TheDevHomePage};
    // Hidden values are written too, which requires every index to have a row in the table.
    for (int i = 0; i < ValueCount; ++i) DataCaption[i]->setText(values[i]);
    CommentsBox->setPlainText(fill.Comments);
}

void ProfileDataForm::DataCaption_Click(int Index) {
    // The range check comes before the lookup, so an index outside the list yields an empty value
    // and opens nothing.
    const QString value = Index >= 0 && Index < ValueCount ? DataCaption[Index]->text() : QString();
    if (Index == Email) look_.ToURL("MailTo:" + value);
    else if ((Index == HomePage || Index == DevHomePage) && !value.isEmpty()) look_.ToURL(value);
}

void ProfileDataForm::Label1_Click(int Index) {
    if (Index == Email || Index == HomePage) DataCaption_Click(Index);
}

void ProfileDataForm::btnComments_Click() {
    // The current width is the only record of whether the comments are open. The toggle works
    // while NarrowWidth is at most 6300 and WideWidth is above it.
    widthTwips_ = widthTwips_ > 6300 ? NarrowWidth : WideWidth;
    setFixedFormSize(widthTwips_, ProfileDataFormHeight);
}

void ProfileDataForm::OKBtn_Click() { close(); }

void ProfileDataForm::tmrOnTop_Timer() {
    tmrOnTop.stop();
    makeTopmost();
}

void ProfileDataForm::picLogo_Click() { look_.OpenSideLogoURL(); }

void ProfileDataForm::keyPressEvent(QKeyEvent* event) {
    // The shared dialog keys go first, and the base class sees just what they leave. Confirming
    // through click() takes the same path as the mouse.
    if (!DialogKeys(this, event, [this] { OKBtn->click(); })) Form::keyPressEvent(event);
}

}  // namespace ZorXQEN
