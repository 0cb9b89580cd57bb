#pragma once

#include "editor/PrintPreview.h"
#include "editor/PrinterChoice.h"
#include "model/Module1.h"
#include "model/TemplateFile.h"
#include "printing/PrintInputs.h"
#include "printing/PrintPlan.h"
#include "toolkit/controls/Buttons.h"
#include "toolkit/controls/ComboBox.h"
#include "toolkit/controls/ControlArray.h"
#include "toolkit/controls/Form.h"
#include "toolkit/controls/Frame.h"
#include "toolkit/controls/Image.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/TextBox.h"
#include "toolkit/dialogs/CommonDialog.h"

#include <QPageLayout>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <optional>

namespace editor {

// The program's one working window: the template list with its buttons, the 47 field slots, the
// settings panel and the picture area on which the field texts are placed.
//
// Field slot i (0 to 46, shown to the user as field i + 1) is Text1(i), Label1(i) on the picture,
// lbMezonev(i) and the hidden millimetre readouts lbBal(i) and lbTop(i). Slot 23 is the one
// multi-line field; slot k of the first column (0 to 22) and slot k + 24 share a row.
//
// The handlers live in files by concern: Start_Load.cpp (start-up, activation, menu),
// Start_Texts.cpp, Start_Placement.cpp, Start_Fields.cpp, Start_Paper.cpp, Start_Picture.cpp,
// Start_Print.cpp, Start_PrintMenu.cpp (the print menu).
class Start : public toolkit::Form {
    Q_OBJECT
public:
    static constexpr int SlotCount = 47;
    static constexpr int MultiLineSlot = 23;

    Start();

    // The template file beside the program.
    QString templateFilePath() const;
    // True when start-up could not open the template file; the program then ends.
    bool startupFailed() const { return startupFailed_; }
    // Adds every saved template to the template list by its name as stored, as start-up does.
    void listTemplates(const model::TemplateFile& file);

    // Template bar.
    toolkit::ControlArray<toolkit::Label> Label2;
    toolkit::ComboBox cmbNyomtatvanyok;
    toolkit::CommandButton cmdNyomtatvanySave;
    toolkit::CommandButton cmdModosit;
    toolkit::CommandButton cmdNyomtatvanyDel;

    // Field area.
    toolkit::Label Label3;
    toolkit::ControlArray<toolkit::TextBox> txtMezonev;
    toolkit::ControlArray<toolkit::Label> lbMezonev;
    toolkit::ControlArray<toolkit::TextBox> Text1;

    // Settings panel.
    toolkit::Frame Frame2;
    toolkit::OptionButton opA4;
    toolkit::OptionButton opA5;
    toolkit::OptionButton opEgyedi;
    toolkit::TextBox txtSzeles;
    toolkit::TextBox txtMagas;
    toolkit::CommandButton cmdPapirMeret;
    toolkit::Frame Frame3;
    toolkit::ControlArray<toolkit::OptionButton> opOrientacio;
    toolkit::ComboBox cmbMezoNum;
    toolkit::TextBox txtXkorrekcio;
    toolkit::TextBox txtXKepKorrekcio;
    toolkit::TextBox txtYkorrekcio;
    toolkit::TextBox txtYKepKorrekcio;
    toolkit::ComboBox cmbBetuTipus;
    toolkit::ComboBox cmbBetuMeret;
    toolkit::CommandButton cmdNyomtatvany;
    toolkit::CommandButton cmdPrint;
    toolkit::CheckBox chkLogo;

    // Picture area.
    toolkit::Frame Frame1;
    toolkit::Image Image1;
    toolkit::ControlArray<toolkit::Label> Label1;

    // Background and hidden controls.
    toolkit::Image Image2;
    toolkit::Frame Frame4;
    toolkit::ControlArray<toolkit::Label> lbBal;
    toolkit::ControlArray<toolkit::Label> lbTop;
    toolkit::CommonDialog CommonDialog1;

    toolkit::MenuCommand* mnuEnd;
    toolkit::Menu* mnuNyomtatas;
    toolkit::MenuCommand* mnuNyomtatasiKep = nullptr;
    toolkit::MenuCommand* mnuNyomtatoValasztas = nullptr;
    toolkit::MenuCommand* mnuPdf = nullptr;
    toolkit::Menu* mnuKalibraloLap = nullptr;
    toolkit::MenuCommand* mnuKalibraloNyomtatas = nullptr;
    toolkit::MenuCommand* mnuKalibraloKep = nullptr;
    toolkit::MenuCommand* mnuKalibraloPdf = nullptr;
    toolkit::MenuCommand* mnuKalibralas = nullptr;
    toolkit::MenuCommand* mnuNevjegy;

    // Window state.
    QString KepUtvonal;           // path of the current background picture
    std::int16_t AktRekord = 0;   // record number of the template last chosen, 0 for none
    bool Huzas = false;           // a field label is being dragged
    std::int16_t FogasX = 0;      // where the dragged label was grabbed, twips from its corner
    std::int16_t FogasY = 0;
    std::int16_t AktMezo = 0;     // the slot whose name is open in the name editor
    model::Module1 module1;       // the record buffer the template operations share
    // The file layer under the template file; tests put one in its place that fails chosen calls.
    model::FileSystem* templateFileSystem = &model::FileSystem::posix();

    // Start-up, activation, keyboard and menu.
    void Form_Load();
    void Form_Activate();
    void Form_KeyDown(int keyCode, int shift);
    void mnuEnd_Click();
    void mnuNevjegy_Click();

    // Field texts.
    void Text1_Change(int index);
    void Text1_GotFocus(int index);
    void Text1_LostFocus(int index);

    // Field placement.
    void Label1_MouseDown(int index, int button, int shift, float x, float y);
    void Label1_MouseMove(int index, int button, int shift, float x, float y);
    void Label1_MouseUp(int index, int button, int shift, float x, float y);
    void PozicioKiir(int index);

    // Field count, names and font.
    void MezoNumBeallit(int count);
    void cmbMezoNum_Click();
    void lbMezonev_Click(int index);
    void txtMezonev_KeyPress(int index, int keyAscii);
    void txtMezonev_KeyDown(int index, int keyCode, int shift);
    void txtMezonev_LostFocus(int index);
    void cmbBetuMeret_Click();

    // Paper size.
    void opA4_Click();
    void opA5_Click();
    void opEgyedi_Click();
    void cmdPapirMeret_Click();

    // Background picture.
    void cmdNyomtatvany_Click();

    // Printing.
    void cmdPrint_Click();

    // The print menu.
    void mnuNyomtatasiKep_Click();
    void mnuNyomtatoValasztas_Click();
    void mnuPdf_Click();
    void mnuKalibraloNyomtatas_Click();
    void mnuKalibraloKep_Click();
    void mnuKalibraloPdf_Click();
    void mnuKalibralas_Click();
    // The preview window while it exists (null before the first preview).
    PrintPreview* printPreview() const { return preview_; }

    // Saved templates.
    void cmdNyomtatvanySave_Click();
    void cmbNyomtatvanyok_Click();
    void cmdModosit_Click();
    void cmdNyomtatvanyDel_Click();

private:
    void createControls();
    void createFieldSlots();
    void createSettingsPanel();
    void createPictureArea();
    void createReadouts();
    void setTabOrder();
    void connectEvents();
    void connectSlotEvents(int index);

    model::TemplateFile templateFile() const;
    // What printing takes from the window, as the controls hold it now.
    printing::PrintInputs printInputs() const;

    // The print menu (Start_PrintMenu.cpp).
    // Fills the print menu and connects its commands.
    void createPrintMenu();
    printing::PrintPlan checkedPrintPlan() const;
    // The printer choice in force; the first call of a run installs the remembered printer, or tells
    // the user once that it is gone and falls back to the default.
    const PrinterChoice& printerChoice();
    // Asks the program's printer for the paper the choice wants for this page.
    void askPaperFor(const printing::PrintPlan& plan);
    // The sheet the chosen printer would print the plan on; A4 (or the template's paper) without
    // margins when no printer can be asked.
    QPageLayout sheetFor(const printing::PrintPlan& plan);
    // The sheet of the program's printer with its paper and orientation as they are set.
    QPageLayout currentSheet() const;
    QPageLayout calibrationSheet();
    // Sends the checked page to the chosen printer.
    void printOnChosenPrinter(const printing::PrintPlan& plan);
    void printCalibrationSheet();
    // The PDF file the user names in the save dialog, ".pdf" added when missing; none on Cancel.
    std::optional<QString> askPdfPath(const QString& suggestedName);
    PrintPreview& openPreview();
    // Lists every saved template by its trimmed name, after emptying the list.
    void rebuildTemplateList(const model::TemplateFile& file);
    // The editor's state in record order: positions to the orientation, then paper and texts;
    // a save sets the name and the sequence number in between.
    void gatherLayout(model::Nyomtatvany& record) const;
    void gatherTexts(model::Nyomtatvany& record) const;
    // Restores the template just found, which is in the record buffer.
    void applyTemplate(int recordNumber);

    bool startupFailed_ = false;
    std::optional<PrinterChoice> printerChoice_;
    QPointer<PrintPreview> preview_;
};

} // namespace editor
