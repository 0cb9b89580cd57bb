// Start-up, activation, the window-level Escape key and the menu commands.
#include "editor/Start.h"

#include "about/frmAbout.h"
#include "model/Error.h"
#include "model/Readout.h"
#include "model/TemplateFile.h"
#include "toolkit/app/App.h"
#include "toolkit/dialogs/Dialogs.h"
#include "toolkit/printer/DefaultPrinter.h"
#include "toolkit/printer/Printer.h"

namespace editor {

namespace {

// Start-up writes the first readouts with its own divisor, not the screen scale of a drag: they
// follow the millimetre rule only once the field is dragged or a template is loaded.
constexpr double StartupReadoutDivisor = 38.15;

// Slot 0 gives "Mezőnév 1:". The trailing colon matches the one that pressing Return in the name
// editor adds.
QString fieldName(int slot)
{
    return QStringLiteral("Mezőnév %1:").arg(slot + 1);
}

} // namespace

// A path already set wins; when it is empty, the data file in the program's folder is used.
QString Start::templateFilePath() const
{
    if (!templateFilePath_.isEmpty()) {
        return templateFilePath_;
    }
    return toolkit::App::Path() + QStringLiteral("/Nyomtatvanyok.dat");
}

// If the template file cannot be opened or created, the message is shown and startupFailed_ is
// set, so the window later closes without asking. The method returns before any control is laid
// out.
void Start::Form_Load()
{
    setHeight(11760.0F);
    Move((toolkit::Screen::Width() - Width()) / 2.0F, (toolkit::Screen::Height() - Height()) / 2.0F);

    // The saved templates, each listed by its name exactly as stored, trailing spaces included.
    try {
        const model::TemplateFile file = templateFile();
        file.openOrCreate();
        listTemplates(file);
    } catch (const model::Error& error) {
        toolkit::MsgBox(error.message(), toolkit::vbCritical);
        startupFailed_ = true;
        return;
    }

    // The boxes stack 285 twips apart from a top of 1260. Slot 2, for example, gets 1260 + 2 × 285
    // = 1830.
    for (int i = 0; i <= MultiLineSlot; ++i) {
        Text1(i).setTop(1260.0F + 285.0F * static_cast<float>(i));
        Text1(i).setLeft(1800.0F);
    }
    for (int i = MultiLineSlot + 1; i < SlotCount; ++i) {
        Text1(i).setTop(1260.0F + 285.0F * static_cast<float>(i - 24));
        Text1(i).setLeft(7290.0F);
    }

    Image1.setWidth(7626.0F);
    Image1.setHeight(10785.0F);
    Image1.setStretch(true);
    Image1.setPicture(toolkit::LoadPicture());

    // The list offers 4, 6, … 18, eight sizes, and shows 12.
    for (int size = 4; size <= 18; size += 2) {
        cmbBetuMeret.AddItem(QString::number(size));
    }
    cmbBetuMeret.setText(QStringLiteral("12"));

    // First-column labels start at 175 × (i + 1), so slot 0 is at 175. Its top readout is 175 /
    // 38.15, about 4.59, before formatting.
    for (int i = 0; i < SlotCount; ++i) {
        const bool firstColumn = i <= MultiLineSlot;
        lbBal(i).setCaption(QStringLiteral("5"));
        Label1(i).setTop(175.0F * static_cast<float>(firstColumn ? i + 1 : i - 22));
        lbTop(i).setCaption(model::formatReadout(static_cast<double>(Label1(i).Top()) / StartupReadoutDivisor));
        Text1(i).setText(QString());
        Label1(i).setLeft(firstColumn ? 175.0F : 2000.0F);
        cmbMezoNum.AddItem(QString::number(i + 1));
    }

    // Each name sits 30 twips below its box's top (1290 against 1260), on the same row.
    for (int i = 0; i < SlotCount; ++i) {
        const bool firstColumn = i <= MultiLineSlot;
        const int row = firstColumn ? i : i - 24;
        lbMezonev(i).setCaption(fieldName(i));
        lbMezonev(i).setTop(1290.0F + 285.0F * static_cast<float>(row));
        lbMezonev(i).setLeft(firstColumn ? 60.0F : 5550.0F);
    }

    cmbMezoNum.setText(QStringLiteral("47"));

    // The faces offered are those the printer reports.
    const toolkit::Printer& printer = toolkit::printer();
    for (int i = 0; i < printer.FontCount(); ++i) {
        cmbBetuTipus.AddItem(printer.Fonts(i));
    }
    cmbBetuTipus.setText(QStringLiteral("Times New Roman"));
}

void Start::listTemplates(const model::TemplateFile& file)
{
    for (const QString& name : module1.listNames(file)) {
        cmbNyomtatvanyok.AddItem(name);
    }
}

void Start::Form_Activate()
{
    setCaption(QStringLiteral("Brevaro"));
    cmbNyomtatvanyok.SetFocus();
}

// Escape only hides the editor, so the name stays as it was; only Return in the editor stores it.
void Start::Form_KeyDown(int keyCode, int /*shift*/)
{
    if (keyCode == toolkit::vbKeyEscape) {
        txtMezonev(0).setVisible(false);
    }
}

void Start::mnuEnd_Click()
{
    Unload();
}

void Start::mnuNevjegy_Click()
{
    // The about window is a local, so it lives only until the modal ShowModal returns.
    about::frmAbout window;
    window.ShowModal(*this);
}

} // namespace editor
