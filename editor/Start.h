#pragma once

#include "editor/EditHistory.h"
#include "editor/PrintPreview.h"
#include "editor/PrinterChoice.h"
#include "model/Form.h"
#include "model/RecordBuffer.h"
#include "model/RecordLayout.h"
#include "model/TemplateFile.h"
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
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace editor {

// The program's one working window: the template list with its buttons, the 47 field slots, the
// settings panel and the picture area on which the field texts are placed.
//
// Field slot i (0 to SlotCount - 1, shown to the user as field i + 1) is Text1(i), Label1(i) on the
// picture, lbMezonev(i) and the hidden millimetre readouts lbBal(i) and lbTop(i). MultiLineSlot is
// the one multi-line field, between the window's two columns of one-line fields.
//
// The controls are public under their own names. The handlers live in files by concern, one
// Start_<concern>.cpp each, and keep what they need between events in State.
class Start : public toolkit::Form {
    Q_OBJECT
public:
    static constexpr int SlotCount = static_cast<int>(model::layout::kSlots);
    static constexpr int MultiLineSlot = static_cast<int>(model::layout::kMultiLineSlot);
    // The one-line slots of the first column end just above the multi-line slot and the second
    // column begins just below it; slot k of the first column shares a row with slot
    // k + SecondColumnFirstSlot.
    static constexpr int FirstColumnLastSlot = MultiLineSlot - 1;
    static constexpr int SecondColumnFirstSlot = MultiLineSlot + 1;
    static_assert(SlotCount - SecondColumnFirstSlot == FirstColumnLastSlot + 1,
                  "each one-line slot of the second column has a partner in the first");

    Start();

    // The template file: the one set before the window is shown, else the one beside the program.
    QString templateFilePath() const;
    void setTemplateFilePath(const QString& path) { templateFilePath_ = path; }
    // True when start-up could not open the template file; the program then ends.
    bool startupFailed() const { return startupFailed_; }
    // Fills the template list with every saved template by its name as stored, as start-up does.
    void listTemplates(const model::TemplateFile& file);

    // The form the window shows, as the controls hold it (Start_Form.cpp). Its name and Sorszam are
    // left empty: they belong to the saved template, not to the window.
    model::Form form() const;
    // Brings the controls in line with `form`. A control that already holds the form's value is not
    // touched, so no event runs for it; choosing another paper option runs its Click.
    void showForm(const model::Form& form);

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

    // What the handlers keep between events, besides the controls.
    struct State {
        QString KepUtvonal;          // path of the current background picture
        std::int16_t AktRekord = 0;  // record number of the template last chosen, 0 for none
        bool Huzas = false;          // a field label is being dragged
        std::int16_t FogasX = 0;     // where the dragged label was grabbed, twips from its corner
        std::int16_t FogasY = 0;
        std::int16_t AktMezo = 0;    // the slot whose name is open in the name editor
        std::int16_t Kijelolt = -1;  // the chosen field, -1 for none
    };
    const State& state() const { return state_; }
    // The record buffer the template operations share: it holds the record last read or written.
    const model::RecordBuffer& recordBuffer() const { return recordBuffer_; }

    // Start-up, activation, keyboard and menu.
    void Form_Load();
    void Form_Activate();
    void Form_KeyDown(int keyCode, int shift);
    void mnuEnd_Click();
    // Closing the window with changes not kept in a template asks first; "Nem" keeps it open.
    void Form_QueryUnload(bool& cancel);
    // The window now matches what was last loaded or saved; leaving asks only after a change.
    void markLayoutSaved();
    bool layoutChangedSinceSaved() const;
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

    // Choosing a field and placing it exactly: arrow keys, numbers, lost fields brought back.
    void Label1_Click(int index);
    void Label1_DblClick(int index);
    void Frame1_KeyDown(int keyCode, int shift);
    void Frame1_MouseUp(int button, int shift, float x, float y);
    void chooseField(int index);
    void endFieldChoice();
    // Shows where the field stands in the status line: its readouts.
    void showFieldPosition(int index);
    // Opens the dialog of the field's left and top in millimetres.
    void askExactPlace(int index);
    // The visible slots whose labels lie wholly outside the visible part of the picture area.
    std::vector<int> lostFields() const;
    void bringBack(int index);
    // The labels show the texts in the chosen face, at the size that makes them as wide on the
    // picture as they print on the paper.
    void applyPrintFont();
    void cmbBetuTipus_Click();

    // Undo and redo of placing, texts, names, the field count, the font and the paper choice.
    EditHistory history{*this};
    // Undo goes back no further than this: the template operations call it after a template has
    // been loaded and after one has been saved.
    void startEditHistory();

    // Paper size.
    void opA4_Click();
    void opA5_Click();
    void opEgyedi_Click();
    void cmdPapirMeret_Click();

    // Background picture.
    void cmdNyomtatvany_Click();
    // Shows the picture of the template just loaded (KepUtvonal), or the empty picture with a message.
    void showTemplatePicture();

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
    // Tests put a file layer that fails chosen calls, or a stored state, in place through it
    // (tests/editor/StartTestHook.h); nothing else reaches the state but through the handlers.
    friend class StartTestHook;

    void createControls();
    void createFieldSlots();
    void createSettingsPanel();
    void createPictureArea();
    void createReadouts();
    void setTabOrder();
    void connectEvents();
    void connectSlotEvents(int index);
    void connectPlacementEvents();
    void connectHistoryEvents();
    // Puts the label at the position and writes its readouts, as a drag does.
    void moveField(int index, float left, float top);
    void showFieldMenu(int index);

    model::TemplateFile templateFile() const;
    // Template list (Start_TemplateList.cpp). Shows the listed names trimmed, after emptying the list.
    void rebuildTemplateList();
    // Reads the names again from the file and shows them trimmed, keeping the text of the edit line.
    void relistTemplates(const model::TemplateFile& file);
    // Re-lists when another copy of the program has changed the file since it was listed.
    void relistIfChanged(const model::TemplateFile& file);
    // After a change this window made: true when the list was in step with the file the change found, so
    // that the change's own entry is all that differs; otherwise the names have been read again.
    bool listInStep(const model::TemplateFile& file, const model::TemplateFile::Change& change);
    // The entry a save added, or the one a deletion removed, unless the names were read again.
    void listAdded(const model::TemplateFile& file, const model::TemplateFile::Change& change,
                   const QString& storedName);
    void listRemoved(const model::TemplateFile& file, const model::TemplateFile::Change& change);
    // Saving under a name the file already holds asks first; false when the user keeps the old template.
    bool mayOverwrite(const model::TemplateFile& file, const QString& name);

    // The print menu (Start_PrintMenu.cpp).
    // Fills the print menu and connects its commands.
    void createPrintMenu();
    // The page the print button prints: the boxes it reads checked as typed, then the window's form.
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
    // Before the file is touched: a correction box or the field count that the record cannot keep as it
    // reads stops the save or modify with a message naming the box.
    void checkStoredNumbers() const;
    // Texts of `form` the record would keep changed (characters Windows-1250 lacks, a picture path past
    // its field) are listed in a question; false when the user goes back. A null name is not checked.
    bool confirmStoredTexts(const model::Form& form, const QString& name) const;
    // The stored template, shown as choosing it shows it.
    void showLoaded(const model::Form& stored);
    // Restores the template just found, which is in the record buffer.
    void applyTemplate(int recordNumber);

    // Where the picture dialog opens.
    QString pictureFolder() const;

    State state_;
    model::RecordBuffer recordBuffer_;
    // The file layer under the template file.
    model::FileSystem* templateFileSystem_ = &model::FileSystem::posix();
    bool startupFailed_ = false;
    QString lastPictureFolder_; // folder of the last picture chosen in the dialog
    model::Form savedForm_;     // the form as last loaded or saved
    QString templateFilePath_;
    // The names the template list shows, as stored, and the file they were read from.
    model::TemplateFile::Listing listed_;
    // Whether the list shows them trimmed, as after a save or a deletion, or as stored, as after start-up.
    bool listTrimmed_ = false;
    // The template last chosen, found again by its name and Sorszam when another copy has moved it.
    model::TemplateRef chosen_;
    QPointF pressedAt_; // where the label under the mouse stood when it was pressed
    std::optional<PrinterChoice> printerChoice_;
    QPointer<PrintPreview> preview_;
};

} // namespace editor
