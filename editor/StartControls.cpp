// The main window's controls as designed: places, captions, fonts, colours, tooltips and the
// keyboard order. Positions are twips from the client area's corner, or from the frame's corner
// for a control inside a frame.
#include "editor/StartControls.h"

#include "editor/WindowBackground.h"
#include "editor/WindowLook.h"
#include "model/RecordLayout.h"

#include <QIcon>

namespace editor {

namespace {

using toolkit::Alignment;
using namespace look;

// Shared tooltip text: the "MEZŐK NEVEI" heading and every field-name label show it.
const QString FieldNameHint = QStringLiteral("Módosításhoz: klikk a mezőnévre, szerkesztés után ''ENTER''");

// A label of the left part: transparent, so the background picture shows through it.
void placeLabel(toolkit::Label& label, float left, float top, float width, float height, const QString& caption,
                Alignment alignment = Alignment::Left)
{
    label.Move(left, top, width, height);
    label.setTransparent(true);
    label.setAlignment(alignment);
    label.setCaption(caption);
}

// Every option button gets the same green as the two frames that hold them (Frame2 and Frame3 are
// also set to Green), so the options blend into their frame.
void placeOption(toolkit::OptionButton& option, float left, float top, float width, float height,
                 const QString& caption)
{
    option.Move(left, top, width, height);
    option.setCaption(caption);
    option.setBackColor(Green);
}

// Used for the paper size boxes and the four correction boxes, each given the text it starts with.
void placeTextBox(toolkit::TextBox& box, float left, float top, float width, float height, const QString& text)
{
    box.Move(left, top, width, height);
    box.setText(text);
}

// The two large actions, browsing for a scanned form and printing, are yellow and bold at
// ButtonFontSize. chkLogo, laid over the print button, is yellow too.
void placeBoldButton(toolkit::CommandButton& button, float left, float top, float width, float height,
                     const QString& caption)
{
    button.Move(left, top, width, height);
    button.setCaption(caption);
    button.setBackColor(Yellow);
    button.setFont(WindowFont, ButtonFontSize, true);
}

// The window's own font, given before any of its controls is made, so that each control starts in it
// rather than being told of it afterwards, one font change at a time. Gives the window's client area, where
// the first control goes.
QWidget* inWindowFont(toolkit::Form& window)
{
    // A copy of WindowFont whose size comes from WindowFontSize. setPointSizeF takes a double,
    // hence the cast.
    QFont windowFont(WindowFont);
    windowFont.setPointSizeF(static_cast<double>(WindowFontSize));
    // Set on the top-level widget rather than the client, so every child widget made afterwards
    // inherits this font.
    window.window()->setFont(windowFont);
    // Called from cmbNyomtatvanyok's initializer, so the font is already in place when that
    // control is built.
    return window.client();
}

} // namespace

// Each control is constructed with its parent widget: the client area, or a frame's inside() for
// controls placed in a frame. C++ runs member initializers in declaration order, so Frame2 and
// Frame1 must be declared before the controls that take their inside(). lbBal and lbTop build
// SlotCount readouts through makeReadout, which reads Frame4. The five calibration menu members
// start as nullptr and are filled in the body.
StartControls::StartControls(toolkit::Form& window)
    : cmbNyomtatvanyok(inWindowFont(window)),
      cmdNyomtatvanySave(window.client()),
      cmdModosit(window.client()),
      cmdNyomtatvanyDel(window.client()),
      Label3(window.client()),
      Frame2(window.client()),
      opA4(Frame2.inside()),
      opA5(Frame2.inside()),
      opEgyedi(Frame2.inside()),
      txtSzeles(Frame2.inside()),
      txtMagas(Frame2.inside()),
      cmdPapirMeret(Frame2.inside()),
      Frame3(window.client()),
      cmbMezoNum(window.client()),
      txtXkorrekcio(window.client()),
      txtXKepKorrekcio(window.client()),
      txtYkorrekcio(window.client()),
      txtYKepKorrekcio(window.client()),
      cmbBetuTipus(window.client()),
      cmbBetuMeret(window.client()),
      cmdNyomtatvany(window.client()),
      cmdPrint(window.client()),
      chkLogo(window.client()),
      Frame1(window.client()),
      Image1(Frame1.inside()),
      Image2(window.client()),
      Frame4(window.client()),
      lbBal(SlotCount, QStringLiteral("200,5"),
            [this, client = window.client()](int index) { return makeReadout(client, Readout::FromLeft, index); }),
      lbTop(SlotCount, QStringLiteral("290,5"),
            [this, client = window.client()](int index) { return makeReadout(client, Readout::FromTop, index); }),
      mnuEnd(window.addMenuCommand(QStringLiteral("&Kilépés"))),
      // The keys beside the commands are shown only; the window's key commands run them from anywhere.
      mnuSzerkesztes(window.addMenu(QStringLiteral("Sz&erkesztés"))),
      mnuVisszavonas(mnuSzerkesztes->addCommand(QStringLiteral("&Visszavonás\tCtrl+Z"))),
      mnuUjra(mnuSzerkesztes->addCommand(QStringLiteral("Ú&jra\tCtrl+Y"))),
      mnuNezet(window.addMenu(QStringLiteral("Né&zet"))),
      mnuNagyitas(mnuNezet->addCommand(QStringLiteral("&Nagyítás\tCtrl++"))),
      mnuKicsinyites(mnuNezet->addCommand(QStringLiteral("&Kicsinyítés\tCtrl+-"))),
      mnuTeljesOldal(mnuNezet->addCommand(QStringLiteral("&Teljes oldal"))),
      mnuEredetiMeret(mnuNezet->addCommand(QStringLiteral("&100 %\tCtrl+0"))),
      mnuNyomtatvany(window.addMenu(QStringLiteral("N&yomtatvány"))),
      mnuPdfbol(mnuNyomtatvany->addCommand(QStringLiteral("Nyomtatvány &PDF-ből..."))),
      mnuNyomtatas(window.addMenu(QStringLiteral("Nyomtatá&s"))),
      mnuSugo(window.addMenuCommand(QStringLiteral("Sú&gó"))),
      mnuNevjegy(window.addMenuCommand(QStringLiteral("Né&vjegy"))),
      mnuNyomtatasiKep(mnuNyomtatas->addCommand(QStringLiteral("Nyomtatási &kép..."))),
      mnuNyomtatoValasztas(mnuNyomtatas->addCommand(QStringLiteral("Nyomtató &kiválasztása..."))),
      mnuPdf(mnuNyomtatas->addCommand(QStringLiteral("Mentés &PDF-be..."))),
      mnuKitoltes(mnuNyomtatas->addCommand(QStringLiteral("Kitöltés &táblázatból..."))),
      mnuKalibraloLap(nullptr),
      mnuKalibraloNyomtatas(nullptr),
      mnuKalibraloKep(nullptr),
      mnuKalibraloPdf(nullptr),
      mnuNyomtatoKalibralas(nullptr)
{
    // The calibration submenu and its printer-calibration command are added here, after the
    // separator, so they sit below the four print commands already added to mnuNyomtatas.
    mnuNyomtatas->addSeparator();
    mnuKalibraloLap = mnuNyomtatas->addMenu(QStringLiteral("Kalibráló &lap"));
    mnuKalibraloNyomtatas = mnuKalibraloLap->addCommand(QStringLiteral("&Nyomtatás"));
    mnuKalibraloKep = mnuKalibraloLap->addCommand(QStringLiteral("Nyomtatási &kép..."));
    mnuKalibraloPdf = mnuKalibraloLap->addCommand(QStringLiteral("Mentés &PDF-be..."));
    mnuNyomtatoKalibralas = mnuNyomtatas->addCommand(QStringLiteral("Nyomtató kali&brálása..."));

    // The same caption is set again by Form_Activate each time the window comes forward.
    window.setCaption(QStringLiteral("Brevaro"));
    // Both resource images go into one QIcon, so Qt can pick the size each place needs.
    QIcon icon(QStringLiteral(":/brevaro/icon.png"));
    icon.addFile(QStringLiteral(":/brevaro/icon16.png"));
    window.setIcon(icon);
    // The tab order lists controls that createControls adds, such as Text1 and opOrientacio
    // entries, so it must come second.
    createControls(window);
    setTabOrder(window);
}

void StartControls::createControls(toolkit::Form& window)
{
    // The background picture lies beneath every other control of the left part.
    Image2.Move(30.0F, 60.0F, 9975.0F, 10785.0F);
    // Stretched, so the picture fills the 9975 × 10785 twip rectangle whatever its own size.
    Image2.setStretch(true);
    Image2.setPicture(windowBackground());
    // Moved to the bottom of the client area's stacking order, beneath every sibling control.
    Image2.widget()->lower();

    QWidget* client = window.client();
    // Fifteen Label2 entries, 0 to 14, each added in index order. The parent must be right when an
    // entry is made, because placeLabel later only moves it within that parent.
    for (int i = 0; i <= 14; ++i) {
        // Label2(10) to Label2(13) sit in the paper frame, Label2(7) and Label2(8) in the hidden one.
        QWidget* container = (i >= 10 && i <= 13) ? Frame2.inside() : (i == 7 || i == 8) ? Frame4.inside() : client;
        Label2.add(container);
    }
    // Label2(6) is placed here; the other Label2 entries are placed in createSettingsPanel and
    // createReadouts.
    placeLabel(Label2(6), 2490.0F, 90.0F, 2535.0F, 225.0F, QStringLiteral("Elmentett nyomtatványok:"));

    cmbNyomtatvanyok.Move(2430.0F, 300.0F, 5055.0F, 315.0F);
    cmdNyomtatvanySave.Move(2430.0F, 750.0F, 2205.0F, 315.0F);
    cmdNyomtatvanySave.setCaption(QStringLiteral("Nyomtatvány &Mentése"));
    cmdNyomtatvanySave.setToolTipText(QStringLiteral("A beszkennelt és betöltött nyomtatvány mentése."));
    // All three template buttons start disabled.
    cmdNyomtatvanySave.setEnabled(false);
    cmdModosit.Move(4680.0F, 750.0F, 2205.0F, 315.0F);
    cmdModosit.setCaption(QStringLiteral("Ny&omtatvány Módosítása"));
    cmdModosit.setToolTipText(QStringLiteral("A betöltött nyomtatvány módosítása."));
    cmdModosit.setEnabled(false);
    cmdNyomtatvanyDel.Move(6930.0F, 750.0F, 2205.0F, 315.0F);
    cmdNyomtatvanyDel.setCaption(QStringLiteral("Nyomtatvány &Törlése"));
    cmdNyomtatvanyDel.setToolTipText(QStringLiteral("A kijelölt elmentett nyomtatvány törlése."));
    cmdNyomtatvanyDel.setEnabled(false);

    placeLabel(Label3, 120.0F, 960.0F, 2265.0F, 225.0F, QStringLiteral("MEZŐK NEVEI"), Alignment::Center);
    Label3.setToolTipText(FieldNameHint);

    createFieldSlots(client);
    createSettingsPanel();
    createPictureArea();
    createReadouts();
}

void StartControls::createFieldSlots(QWidget* client)
{
    // One shared name editor, txtMezonev(0), hidden until used. Form_KeyDown hides it again on
    // Escape.
    toolkit::TextBox& nameEditor = txtMezonev.add(client);
    nameEditor.Move(180.0F, 660.0F, 1725.0F, 285.0F);
    nameEditor.setVisible(false);
    // Each box takes no more than the template keeps of it, so nothing typed is cut at a save.
    nameEditor.setMaxLength(static_cast<int>(model::layout::kMezonevLength));

    for (int i = 0; i < SlotCount; ++i) {
        // Placed at the origin for now; Form_Load sets each label's top and left by its row and
        // column.
        toolkit::Label& name = lbMezonev.add(client);
        name.Move(0.0F, 0.0F, 1725.0F, 285.0F);
        name.setTransparent(true);
        name.setAlignment(Alignment::Right);
        name.setToolTipText(FieldNameHint);

        // Only slot MultiLineSlot gets a multi-line box.
        const bool multiLine = i == MultiLineSlot;
        toolkit::TextBox& text =
            Text1.add(client, multiLine ? toolkit::TextBox::Lines::Multi : toolkit::TextBox::Lines::Single);
        // Slot 0 is 7965 twips wide, slots before MultiLineSlot 3705, MultiLineSlot itself 7995,
        // and every later slot 2500.
        const float width = i == 0 ? 7965.0F : i < MultiLineSlot ? 3705.0F : multiLine ? 7995.0F : 2500.0F;
        // The multi-line box is 1065 twips tall, against 285 for a single line.
        text.Move(0.0F, 0.0F, width, multiLine ? 1065.0F : 285.0F);
        // The multi-line slot is limited by kHosszuSzovegLength, every other slot by
        // kSzovegLength, matching what the template keeps.
        text.setMaxLength(static_cast<int>(multiLine ? model::layout::kHosszuSzovegLength : model::layout::kSzovegLength));
    }
    // The name editor covers a name label exactly, so it lies above them.
    nameEditor.widget()->raise();
}

void StartControls::createSettingsPanel()
{
    Frame2.Move(180.0F, 8880.0F, 2805.0F, 1365.0F);
    Frame2.setCaption(QStringLiteral("Papírméret"));
    Frame2.setBackColor(Green);
    placeOption(opA4, 150.0F, 300.0F, 765.0F, 195.0F, QStringLiteral("A4-es"));
    // A4 is chosen at start, matching the A4Width and A4Height texts placed in the size boxes
    // below.
    opA4.setValue(true);
    placeOption(opA5, 900.0F, 330.0F, 765.0F, 195.0F, QStringLiteral("A5-ös"));
    placeOption(opEgyedi, 1650.0F, 330.0F, 1035.0F, 195.0F, QStringLiteral("Egyedi"));
    placeLabel(Label2(10), 120.0F, 660.0F, 825.0F, 225.0F, QStringLiteral("Szélesség:"));
    placeTextBox(txtSzeles, 960.0F, 630.0F, 495.0F, 285.0F, startup::A4Width);
    placeLabel(Label2(12), 1500.0F, 660.0F, 315.0F, 225.0F, QStringLiteral("mm"));
    placeLabel(Label2(11), 120.0F, 990.0F, 825.0F, 225.0F, QStringLiteral("Magasság:"));
    placeTextBox(txtMagas, 960.0F, 960.0F, 495.0F, 285.0F, startup::A4Height);
    placeLabel(Label2(13), 1500.0F, 990.0F, 315.0F, 225.0F, QStringLiteral("mm"));
    cmdPapirMeret.Move(1950.0F, 750.0F, 615.0F, 405.0F);
    cmdPapirMeret.setCaption(QStringLiteral("OK"));
    cmdPapirMeret.setBackColor(DarkGreen);
    cmdPapirMeret.setToolTipText(QStringLiteral("Egyedi méret elfogadása."));
    // The OK button starts disabled.
    cmdPapirMeret.setEnabled(false);
    Frame2.setCaptionColor(DarkBlue);

    Frame3.Move(180.0F, 10260.0F, 2805.0F, 525.0F);
    Frame3.setCaption(QStringLiteral("Nyomtatási pozíció"));
    Frame3.setBackColor(Green);
    // Entry 0 is "Fekvő" and entry 1 is "Álló"; entry 1 is the one selected at start.
    placeOption(opOrientacio.add(Frame3.inside()), 150.0F, 240.0F, 795.0F, 225.0F, QStringLiteral("Fekvő"));
    placeOption(opOrientacio.add(Frame3.inside()), 990.0F, 240.0F, 1665.0F, 225.0F,
                QStringLiteral("Álló   nyomtatás"));
    opOrientacio(1).setValue(true);
    Frame3.setCaptionColor(DarkBlue);

    placeLabel(Label2(9), 3780.0F, 9030.0F, 1125.0F, 225.0F, QStringLiteral("Mezők száma:"), Alignment::Right);
    cmbMezoNum.Move(4950.0F, 8940.0F, 885.0F, 360.0F);
    cmbMezoNum.setFont(WindowFont, ButtonFontSize, true);
    // A heading over two columns of boxes: the texts' corrections at left 4950 and the picture's
    // corrections at left 5640.
    placeLabel(Label2(14), 4980.0F, 9300.0F, 1455.0F, 225.0F, QStringLiteral("Szöveg   Háttérkép"));
    placeLabel(Label2(0), 3240.0F, 9540.0F, 1695.0F, 225.0F, QStringLiteral("Vízszintes korrekció:"),
               Alignment::Right);
    placeTextBox(txtXkorrekcio, 4950.0F, 9510.0F, 615.0F, 255.0F, QStringLiteral("0"));
    placeTextBox(txtXKepKorrekcio, 5640.0F, 9510.0F, 615.0F, 255.0F, QStringLiteral("0"));
    placeLabel(Label2(2), 6300.0F, 9570.0F, 315.0F, 225.0F, QStringLiteral("mm"));
    placeLabel(Label2(1), 3240.0F, 9810.0F, 1695.0F, 225.0F, QStringLiteral("Függőleges korrekció:"),
               Alignment::Right);
    placeTextBox(txtYkorrekcio, 4950.0F, 9780.0F, 615.0F, 255.0F, QStringLiteral("0"));
    placeTextBox(txtYKepKorrekcio, 5640.0F, 9780.0F, 615.0F, 255.0F, QStringLiteral("0"));
    placeLabel(Label2(3), 6300.0F, 9810.0F, 315.0F, 225.0F, QStringLiteral("mm"));
    placeLabel(Label2(4), 4320.0F, 10140.0F, 825.0F, 225.0F, QStringLiteral("Betűtípus:"));
    cmbBetuTipus.Move(3690.0F, 10380.0F, 2325.0F, 315.0F);
    // Sorted, so the printer's fonts that Form_Load adds appear in alphabetical order.
    cmbBetuTipus.setSorted(true);
    placeLabel(Label2(5), 6120.0F, 10140.0F, 585.0F, 225.0F, QStringLiteral("Méret:"));
    cmbBetuMeret.Move(6090.0F, 10380.0F, 765.0F, 315.0F);

    placeBoldButton(cmdNyomtatvany, 7470.0F, 9000.0F, 2445.0F, 825.0F, QStringLiteral("Nyomtatvány t&allózása..."));
    cmdNyomtatvany.setToolTipText(QStringLiteral("Beszkennelt nyomtatvány betöltése."));
    placeBoldButton(cmdPrint, 7470.0F, 9930.0F, 2445.0F, 795.0F, QStringLiteral("&Nyomtatás"));
    // The check box lies on top of the left part of the print button.
    chkLogo.Move(7590.0F, 10020.0F, 225.0F, 225.0F);
    chkLogo.setBackColor(Yellow);
    chkLogo.setToolTipText(
        QStringLiteral("Kipipálva a mezőkbe írt szöveget és a betöltött nyomtatványt együtt nyomtatja ki."));
    // The box has no caption, so its tooltip doubles as the name screen readers announce.
    chkLogo.widget()->setAccessibleName(chkLogo.ToolTipText());
    chkLogo.widget()->raise();
}

void StartControls::createPictureArea()
{
    // The frame's top edge lies 60 twips above the client area.
    Frame1.Move(9960.0F, -60.0F, 7650.0F, 10875.0F);
    // Form_Load later sets Image1 to 7626 × 10785 twips and loads its picture.
    Image1.Move(30.0F, 90.0F, 7620.0F, 10785.0F);
    for (int i = 0; i < SlotCount; ++i) {
        // Created after Image1, so every field label is drawn above the picture.
        toolkit::Label& field = Label1.add(Frame1.inside());
        field.Move(0.0F, 0.0F, 465.0F, 210.0F);
        field.setTransparent(true);
        field.setForeColor(Red);
        // AutoSize lets each label grow to fit its caption; 465 × 210 is only its starting size.
        field.setAutoSize(true);
    }
}

void StartControls::createReadouts()
{
    // The readouts hold the fields' millimetre positions for printing; the user never sees them.
    Frame4.Move(0.0F, 10830.0F, 2835.0F, 8235.0F);
    Frame4.setVisible(false);
    // Column headings for the readouts: Label2(7) over the left readouts and Label2(8) over the
    // top readouts.
    placeLabel(Label2(7), 120.0F, 0.0F, 465.0F, 255.0F, QStringLiteral("mm-X"));
    placeLabel(Label2(8), 660.0F, 0.0F, 525.0F, 255.0F, QStringLiteral("mm-Y"));
}

// Makes one of a slot's two readouts. Slot MultiLineSlot's readouts go directly on the client area
// at fixed places and are hidden there. Every other slot's readout goes into Frame4, one row per
// slot. Rows are 255 + 165 × k twips, where k skips MultiLineSlot: slot 0 sits at 255, and slot
// MultiLineSlot + 1 takes the row MultiLineSlot would have had.
std::unique_ptr<toolkit::Label> StartControls::makeReadout(QWidget* client, Readout readout, int index)
{
    const bool fromLeft = readout == Readout::FromLeft;
    const bool onWindow = index == MultiLineSlot;
    auto label = std::make_unique<toolkit::Label>(onWindow ? client : Frame4.inside());
    if (onWindow) {
        if (fromLeft) {
            label->Move(8910.0F, 9330.0F, 465.0F, 255.0F);
        } else {
            label->Move(9420.0F, 9300.0F, 525.0F, 255.0F);
        }
    } else {
        const float row = 255.0F + 165.0F * static_cast<float>(index < MultiLineSlot ? index : index - 1);
        label->Move(fromLeft ? 120.0F : 660.0F, row, fromLeft ? 465.0F : 525.0F, 255.0F);
    }
    // Shown with its frame, as a label made with the window is.
    label->setVisible(!onWindow);
    // Only the first readout of each column carries the explanatory tooltip: slot 0 and
    // SecondColumnFirstSlot for the distance from the left, slot 0 and the last slot for the
    // distance from the top.
    if (fromLeft && (index == 0 || index == SecondColumnFirstSlot)) {
        label->setToolTipText(QStringLiteral("A szöveg távolsága a nyomtatvány bal szélétől."));
    }
    if (!fromLeft && (index == 0 || index == SlotCount - 1)) {
        label->setToolTipText(QStringLiteral("A szöveg távolsága a nyomtatvány tetejétől."));
    }
    return label;
}

void StartControls::setTabOrder(toolkit::Form& window)
{
    // Tab order runs from the template list to the print button and the font size, then through
    // the first column of field boxes. The settings, paper and template controls come next, with
    // the name editor among them. The second column of field boxes follows, and cmdModosit is
    // last.
    std::vector<toolkit::Control*> order{&cmbNyomtatvanyok, &cmdPrint, &cmbBetuMeret};
    for (int i = 0; i <= MultiLineSlot; ++i) {
        order.push_back(&Text1(i));
    }
    order.insert(order.end(), {&cmbBetuTipus, &txtXkorrekcio, &txtYkorrekcio, &cmbMezoNum, &opA4, &opA5, &opEgyedi,
                               &txtSzeles, &txtMagas, &cmdPapirMeret, &opOrientacio(0), &opOrientacio(1),
                               &cmdNyomtatvany, &cmdNyomtatvanySave, &cmdNyomtatvanyDel, &txtXKepKorrekcio,
                               &txtYKepKorrekcio, &chkLogo, &txtMezonev(0)});
    for (int i = MultiLineSlot + 1; i < SlotCount; ++i) {
        order.push_back(&Text1(i));
    }
    order.push_back(&cmdModosit);
    // Every control listed must already exist, which is why the constructor calls this after
    // createControls.
    window.setTabOrder(order);
}

} // namespace editor
