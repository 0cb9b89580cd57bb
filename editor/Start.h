#pragma once

#include "editor/EditHistory.h"
#include "editor/SettingsBoxes.h"
#include "editor/StartControls.h"
#include "model/Form.h"
#include "toolkit/controls/Form.h"

#include <functional>
#include <memory>

namespace editor {

class FieldEditing;
class FieldPlacement;
class PaperAndPicture;
class PictureZoom;
class PrintCommands;
class TemplateStore;

// The program's one working window: the template list with its buttons, the 47 field slots, the
// settings panel and the picture area on which the field texts are placed.
//
// The controls are public under their own names (StartControls). The window shows a form value and
// gives back the form it shows; the handlers live in parts by concern, each keeping its own state and
// wiring the events of its own controls: the saved templates (TemplateStore), placing and choosing
// fields (FieldPlacement), the field texts, names, count and font (FieldEditing), the paper and the
// picture (PaperAndPicture), printing, the preview and calibration (PrintCommands), and the zoom of the
// picture area (PictureZoom).
class Start : public toolkit::Form, public StartControls {
    Q_OBJECT
public:
    Start();
    ~Start() override;

    TemplateStore& templates() { return *templates_; }
    const TemplateStore& templates() const { return *templates_; }
    FieldPlacement& placement() { return *placement_; }
    const FieldPlacement& placement() const { return *placement_; }
    FieldEditing& fields() { return *fields_; }
    PaperAndPicture& paper() { return *paper_; }
    const PaperAndPicture& paper() const { return *paper_; }
    PrintCommands& printing() { return *printing_; }
    PictureZoom& zoom() { return *zoom_; }
    const PictureZoom& zoom() const { return *zoom_; }

    // The form the window shows, as the controls hold it (Start_Form.cpp). Its name and Sorszam are
    // left empty: they belong to the saved template, not to the window.
    model::Form form() const;
    // Brings the controls in line with `form`. A control that already holds the form's value is not
    // touched, so no event runs for it; choosing another paper option runs its Click.
    void showForm(const model::Form& form);
    // Names field `index`'s text box after the field for screen readers ("3. mező: Összeg"), and shows the
    // name faintly on the picture at the field's place while the field has no text (the screen only).
    void nameFieldBox(int index);
    // Brings every field's label in line with what it prints today: a field of a kind shows its kind's text.
    void refreshFieldCaptions();
    // After a job printed `pages` pages: every running number moves on by as many steps, in the window and in
    // the template last chosen. The layout counts as changed only if it did before.
    void advanceCounters(int pages);
    // The settings boxes as typed, for the checks a print or a save makes before it reads the form.
    SettingsBoxes settingsBoxes() const;

    // True when start-up could not open the template file or read its names; the program then ends.
    bool startupFailed() const { return startupFailed_; }
    // Waits for the template names start-up is reading and fills the list with them; a failure to read them is
    // told and closes the window, ending the program as a failure at start-up does. True when the list is
    // filled.
    bool awaitTemplateList();

    // Start-up, activation, keyboard and menu.
    void Form_Load();
    void Form_Activate();
    void Form_KeyDown(int keyCode, int shift);
    void mnuEnd_Click();
    // Closing the window with changes not kept in a template asks first: "Mentés" keeps them and closes,
    // "Elvetés" closes without them, "Mégse" keeps the window open.
    void Form_QueryUnload(bool& cancel);
    // The window now matches what was last loaded or saved; leaving asks only after a change, and undo
    // goes back no further.
    void markLayoutSaved();
    bool layoutChangedSinceSaved() const;
    void mnuNevjegy_Click();
    // "Súgó" and F1: the user guide in the desktop's viewer.
    void mnuSugo_Click();

    // Undo and redo of placing, texts, names, the field count, the font and the paper choice.
    EditHistory history{*this};
    void startEditHistory();

private:
    void connectEvents();
    // Runs a step of start-up; a failure is told and counts as start-up failed. True when it ran through.
    bool startupStep(const std::function<void()>& step);
    // The paper option selected.
    model::PaperKind paperKindShown() const;

    // Shows on the labels what fields of a kind print, and keeps their own text boxes from typing where the
    // text comes from another field.
    void showFieldKinds();
    // Sizes and aligns a field's label as its settings place the printed text.
    static void placeLabelText(toolkit::Label& label, const model::FieldExtras& extras);

    bool startupFailed_ = false;
    model::Form savedForm_; // the form as last loaded or saved
    // What of the form no control shows: the fields' settings, the sheet and the keys of the template's
    // settings the program does not know.
    std::array<model::FieldExtras, SlotCount> fieldExtras_{};
    std::optional<model::Sheet> sheet_;
    QJsonObject unknownKeys_;
    std::unique_ptr<PaperAndPicture> paper_;
    std::unique_ptr<FieldEditing> fields_;
    std::unique_ptr<FieldPlacement> placement_;
    std::unique_ptr<TemplateStore> templates_;
    std::unique_ptr<PrintCommands> printing_;
    std::unique_ptr<PictureZoom> zoom_;
};

} // namespace editor
