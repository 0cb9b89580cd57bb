#pragma once

#include "model/RecordLayout.h"
#include "toolkit/controls/Buttons.h"
#include "toolkit/controls/ComboBox.h"
#include "toolkit/controls/ControlArray.h"
#include "toolkit/controls/Form.h"
#include "toolkit/controls/Frame.h"
#include "toolkit/controls/Image.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/LabelsOnDemand.h"
#include "toolkit/controls/TextBox.h"
#include "toolkit/controls/ZoomFrame.h"
#include "toolkit/dialogs/CommonDialog.h"

namespace editor {

// The main window's controls under their names, placed at their twips, with their captions, colours,
// fonts, tooltips and keyboard order; the menus with their commands. Nothing here handles an event.
//
// Field slot i (0 to SlotCount - 1, shown to the user as field i + 1) is Text1(i), Label1(i) on the
// picture, lbMezonev(i) and the hidden millimetre readouts lbBal(i) and lbTop(i), which are made only when
// asked for as labels. MultiLineSlot is the one multi-line field, between the window's two columns of
// one-line fields.
struct StartControls {
    static constexpr int SlotCount = static_cast<int>(model::layout::kSlots);
    static constexpr int MultiLineSlot = static_cast<int>(model::layout::kMultiLineSlot);
    // The one-line slots of the first column end just above the multi-line slot and the second
    // column begins just below it; slot k of the first column shares a row with slot
    // k + SecondColumnFirstSlot.
    static constexpr int FirstColumnLastSlot = MultiLineSlot - 1;
    static constexpr int SecondColumnFirstSlot = MultiLineSlot + 1;
    static_assert(SlotCount - SecondColumnFirstSlot == FirstColumnLastSlot + 1,
                  "each one-line slot of the second column has a partner in the first");

    // Builds the controls in `window`'s client area and menu bar.
    explicit StartControls(toolkit::Form& window);
    StartControls(const StartControls&) = delete;
    StartControls& operator=(const StartControls&) = delete;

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

    // Picture area: the picture and the field labels on it zoom and scroll inside the frame.
    toolkit::ZoomFrame Frame1;
    toolkit::Image Image1;
    toolkit::ControlArray<toolkit::Label> Label1;

    // Background and hidden controls.
    toolkit::Image Image2;
    toolkit::Frame Frame4;
    toolkit::LabelsOnDemand lbBal;
    toolkit::LabelsOnDemand lbTop;
    toolkit::CommonDialog CommonDialog1;

    // Menus.
    toolkit::MenuCommand* mnuEnd;
    toolkit::Menu* mnuSzerkesztes;
    toolkit::MenuCommand* mnuVisszavonas;
    toolkit::MenuCommand* mnuUjra;
    toolkit::Menu* mnuNezet;
    toolkit::MenuCommand* mnuNagyitas;
    toolkit::MenuCommand* mnuKicsinyites;
    toolkit::MenuCommand* mnuTeljesOldal;
    toolkit::MenuCommand* mnuEredetiMeret;
    toolkit::Menu* mnuNyomtatvany;
    toolkit::MenuCommand* mnuPdfbol;
    toolkit::Menu* mnuNyomtatas;
    toolkit::MenuCommand* mnuSugo;
    toolkit::MenuCommand* mnuNevjegy;
    toolkit::MenuCommand* mnuNyomtatasiKep;
    toolkit::MenuCommand* mnuNyomtatoValasztas;
    toolkit::MenuCommand* mnuPdf;
    toolkit::MenuCommand* mnuKitoltes;
    toolkit::Menu* mnuKalibraloLap;
    toolkit::MenuCommand* mnuKalibraloNyomtatas;
    toolkit::MenuCommand* mnuKalibraloKep;
    toolkit::MenuCommand* mnuKalibraloPdf;
    toolkit::MenuCommand* mnuNyomtatoKalibralas;

private:
    void createControls(toolkit::Form& window);
    void createFieldSlots(QWidget* client);
    void createSettingsPanel();
    void createPictureArea();
    void createReadouts();
    enum class Readout { FromLeft, FromTop };
    // Readout `index` of `readout`'s column, placed in the hidden frame, or on the window for the multi-line slot.
    std::unique_ptr<toolkit::Label> makeReadout(QWidget* client, Readout readout, int index);
    void setTabOrder(toolkit::Form& window);
};

} // namespace editor
