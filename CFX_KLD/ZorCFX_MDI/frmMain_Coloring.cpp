/*
 * Builds the page of colours and caption settings and keeps it in step with one record held by the
 * control on the main window. The handlers for the ticks, the two lists, the caption field and a
 * colour box gaining focus lead to SendGenColoring, which reads the whole page again and sends it
 * as one record. RcvdGenColor works the other way and writes a reply into the same widgets.
 * Filling() separates the two directions: while it is true, nothing is sent. A click on a colour
 * box sends nothing itself but opens the shared colour picker beside the box.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "ColorBox.h"
#include "PageControls.h"
#include "ZorCfxCtl/ZorCfx.h"
#include "frmColors.h"
#include "frmMDI.h"
#include "frmMain.h"
#include "modZorCfx.h"
#include "platform/Form.h"

namespace {

using platform::Form;

// The three font styles travel as Y or N, while the border tick travels as 1 or 0, so the two
// forms can't be swapped.
QString styleYesNo(const QCheckBox* box) { return box->isChecked() ? "Y" : "N"; }

}  // namespace

// Places frameGeneralColoring and frameBorderColors but does not make them, so both must exist
// before this runs.
void frmMain::createColoringPage() {
    Form::place(frameGeneralColoring, 240, 240, 6150, 7800);

    chkBordersVisible = new QCheckBox("Borders Visible", frameGeneralColoring);
    Form::place(chkBordersVisible, 240, 240, 2400, 285);

    frameBorderColors->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Form::place(frameBorderColors, 240, 600, 5640, 1095);

    // A colour box with its label to the right, as each colour row of the page shows it.
    auto colorRow = [this](QWidget* parent, int top, const QString& text) {
        auto* box = new ColorBox(parent);
        Form::place(box, 240, top, 555, 375);
        auto* label = new QLabel(text, parent);
        // The 60 centres the label on its box: the box is 375 high and the label 255, and half the
        // difference is 60.
        Form::place(label, 960, top + 60, 4500, 255);
        // The signal doesn't say which box was clicked, so the lambda keeps its own copy of the
        // pointer and passes it on.
        connect(box, &ColorBox::Click, this, [this, box] { ColorBox_Click(box); });
        connect(box, &ColorBox::GotFocus, this, &frmMain::ColorBox_GotFocus);
        return box;
    };
    picBorderInner = colorRow(frameBorderColors, 180, "Border Inner Color (Click to Set)");
    picBorderOutter = colorRow(frameBorderColors, 630, "Border Outer Color (Click to Set)");
    picBackColor = colorRow(frameGeneralColoring, 1860, "BackColor (Click to Set)");
    picWaiting = colorRow(frameGeneralColoring, 2340, " Waiting Forecolor (Click to Set)");
    picOffline = colorRow(frameGeneralColoring, 2820, "OffLine ForeColor (Click to Set)");
    picOnline = colorRow(frameGeneralColoring, 3300, "Online ForeColor (Click to Set)");

    frameCaption = new QGroupBox(" Caption ", frameGeneralColoring);
    Form::place(frameCaption, 240, 3840, 5640, 2220);
    auto* lblText = new QLabel("Text :", frameCaption);
    Form::place(lblText, 240, 390, 600, 255);
    txtCaption = new QLineEdit(frameCaption);
    Form::place(txtCaption, 900, 330, 4500, 315);
    picCaptionForeColor = colorRow(frameCaption, 840, "Caption ForeColor (Click to Set)");
    cmbCaptionFont = new QComboBox(frameCaption);
    Form::place(cmbCaptionFont, 240, 1380, 2880, 330);
    cmbCaptionSize = new QComboBox(frameCaption);
    Form::place(cmbCaptionSize, 3240, 1380, 900, 330);
    for (QComboBox* list : {cmbCaptionFont, cmbCaptionSize}) {
        list->setEditable(true);   // a name or size not in the list is taken as typed
        list->setInsertPolicy(QComboBox::NoInsert);
    }
    chkBold = new QCheckBox("Bold", frameCaption);
    Form::place(chkBold, 240, 1830, 1200, 285);
    chkItalic = new QCheckBox("Italic", frameCaption);
    Form::place(chkItalic, 1560, 1830, 1200, 285);
    chkUnderline = new QCheckBox("Underline", frameCaption);
    Form::place(chkUnderline, 2880, 1830, 1500, 285);

    // A tick set by a reply raises these too; the fill guard keeps it from being sent back.
    connect(chkBordersVisible, &QCheckBox::toggled, this, &frmMain::chkBordersVisible_Click);
    connect(chkBold, &QCheckBox::toggled, this, &frmMain::chkBold_Click);
    connect(chkItalic, &QCheckBox::toggled, this, &frmMain::chkItalic_Click);
    connect(chkUnderline, &QCheckBox::toggled, this, &frmMain::chkUnderline_Click);
    // Qt raises activated for a user's choice, not for setCurrentIndex or setEditText, so filling
    // the lists or showing a reply does not reach these two handlers.
    connect(cmbCaptionFont, &QComboBox::activated, this, &frmMain::cmbCaptionFont_Click);
    connect(cmbCaptionSize, &QComboBox::activated, this, &frmMain::cmbCaptionSize_Click);
    // The caption is sent when the field is left, not at each letter typed.
    PageControls::whenFocusLeaves(txtCaption, [this] { txtCaption_LostFocus(); });

    // toggled is raised by a change alone, and the new box starts unticked, so the frame's first
    // state has to be set here.
    frameBorderColors->setVisible(chkBordersVisible->isChecked());
    FillCaptionLists();   // the lists are there from the start; the window's load sets them to their first entries
}

// Clearing both lists first lets this run again without doubling the entries. It ends with "Arial"
// and "6" selected, the first entries after the sort.
void frmMain::FillCaptionLists() {
    cmbCaptionSize->clear();
    cmbCaptionSize->addItems({"6", "7", "8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24"});
    QStringList fonts{"Arial", "MS Sans Serif", "Courier", "Times New Roman", "Broadway", "Arial Black",
                      "Comic Sans MS", "Small Fonts", "Symbol"};
    fonts.sort(Qt::CaseInsensitive);   // the list is a sorted one
    cmbCaptionFont->clear();
    cmbCaptionFont->addItems(fonts);
    cmbCaptionFont->setCurrentIndex(0);
    cmbCaptionSize->setCurrentIndex(0);
}

// The fourteen values go out in the order in which RcvdGenColor takes them, so a change to one
// list needs the same change in the other. The font name is sent in capitals: "Arial" leaves as
// "ARIAL".
void frmMain::SendGenColoring() {
    if (Filling()) return;
    mdi_.ZorCfx1->SendGenColoring(chkBordersVisible->isChecked() ? "1" : "0", picBorderInner->colorText(),
                                  picBorderOutter->colorText(), picBackColor->colorText(), picWaiting->colorText(),
                                  picOffline->colorText(), picOnline->colorText(), picCaptionForeColor->colorText(),
                                  txtCaption->text(), styleYesNo(chkBold), cmbCaptionFont->currentText().toUpper(),
                                  styleYesNo(chkItalic), cmbCaptionSize->currentText(), styleYesNo(chkUnderline));
}

void frmMain::chkBordersVisible_Click() {
    // This runs before the fill guard is tested, so a tick set by a reply still shows or hides the
    // border colours although nothing is sent. RcvdGenColor relies on that and does not touch the
    // frame itself.
    frameBorderColors->setVisible(chkBordersVisible->isChecked());
    SendGenColoring();
}

void frmMain::chkBold_Click() { SendGenColoring(); }
void frmMain::chkItalic_Click() { SendGenColoring(); }
void frmMain::chkUnderline_Click() { SendGenColoring(); }
void frmMain::cmbCaptionFont_Click() { SendGenColoring(); }
void frmMain::cmbCaptionSize_Click() { SendGenColoring(); }
void frmMain::txtCaption_LostFocus() { SendGenColoring(); }
void frmMain::ColorBox_GotFocus() { SendGenColoring(); }

void frmMain::ColorBox_Click(ColorBox* box) {
    const std::pair<ColorBox*, const char*> captions[] = {
        {picWaiting, "Select Waiting Color"},
        {picOffline, "Select OffLine Color"},
        {picOnline, "Select Online Color"},
        {picCaptionForeColor, "Select Caption Color"},
        {picBorderInner, "Select Border Inner Color"},
        {picBorderOutter, "Select Border Outer Color"},
        {picBackColor, "Select Back Color"},
    };
    // The box is found by its pointer, and one that is not in the table opens nothing. The 600 is
    // the picker's distance below the box, in twips.
    for (const auto& [b, caption] : captions)
        if (b == box) OpenColorPicker(box, caption, 600);
}

void frmMain::OpenColorPicker(ColorBox* box, const QString& caption, int offsetY) {
    if (!box) return;
    // The picker lives from a click on a box until a choice or its closing; one that is open is retargeted.
    if (!Colors || !Colors->isVisible()) {
        Colors = new frmColors(window());
        // Qt destroys the window once its close is accepted, so the next click after that builds a
        // new one.
        Colors->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Below and to the right of the box, measured on the screen in twips.
    const QPoint corner = box->mapToGlobal(QPoint(box->width(), box->height()));
    // mapToGlobal gives pixels, so they are turned into twips before the offsets are added. At 15
    // twips to the pixel, a corner at (100, 200) with an offsetY of 600 gives 1700 and 3600.
    Colors->SetControl(box, corner.x() * platform::TwipsPerPixel + 200, corner.y() * platform::TwipsPerPixel + offsetY,
                       caption);
}

// The fill guard is not raised in here, so Filling() must be true for the whole call. Otherwise
// the first tick that changes would send a record made of the new border setting and the old
// colours.
void frmMain::RcvdGenColor(const QString& BordersVisible, const QString& BorderInner, const QString& BorderOuter,
                           const QString& BackColor, const QString& WaitingColor, const QString& OffLineColor,
                           const QString& OnlineColor, const QString& CaptionColor, const QString& CaptionText,
                           const QString& CaptionBoldYN, const QString& CaptionFont, const QString& CaptionItalicYN,
                           const QString& CaptionSize, const QString& CaptionUnderlineYN) {
    chkBordersVisible->setChecked(modZorCfx::IsTrue(BordersVisible));
    // An empty colour is black; one that is no number leaves its box as it was.
    const std::pair<ColorBox*, const QString*> colors[] = {
        {picBorderInner, &BorderInner}, {picBorderOutter, &BorderOuter}, {picBackColor, &BackColor},
        {picWaiting, &WaitingColor},    {picOffline, &OffLineColor},     {picOnline, &OnlineColor},
        {picCaptionForeColor, &CaptionColor},
    };
    for (const auto& [box, text] : colors) {
        if (text->trimmed().isEmpty()) box->setColor(0);
        else if (const auto value = platform::colorNumberIfAny(*text)) box->setColor(*value);
    }
    txtCaption->setText(CaptionText);
    // The text is shown as received even when the list has no such entry, so a font that comes
    // back as "ARIAL" is displayed that way.
    cmbCaptionFont->setEditText(CaptionFont);
    cmbCaptionSize->setEditText(CaptionSize);
    // Only a capital "Y" sets a style; an empty text, "y" or "1" clears it.
    chkItalic->setChecked(CaptionItalicYN == "Y");
    chkBold->setChecked(CaptionBoldYN == "Y");
    chkUnderline->setChecked(CaptionUnderlineYN == "Y");
}
