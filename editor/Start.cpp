// The window and its parts; start-up, activation, the window-level Escape key, undo's keys and the menu
// commands.
#include "editor/Start.h"

#include "about/frmAbout.h"
#include "editor/FieldEditing.h"
#include "editor/FieldPlacement.h"
#include "editor/PaperAndPicture.h"
#include "editor/PrintCommands.h"
#include "editor/TemplateStore.h"
#include "editor/UserGuide.h"
#include "editor/Zoom.h"
#include "editor/WindowLook.h"
#include "model/Error.h"
#include "model/TemplateFile.h"
#include "toolkit/app/App.h"
#include "toolkit/dialogs/Dialogs.h"
#include "toolkit/events/Handler.h"
#include "toolkit/printer/DefaultPrinter.h"
#include "toolkit/printer/Printer.h"

#include <QKeySequence>

#include <new>

namespace editor {

namespace {

QString fieldName(int slot)
{
    return QStringLiteral("Mezőnév %1:").arg(slot + 1);
}

} // namespace

Start::Start()
    : toolkit::Form(Kind::Main, 17580.0F, 10890.0F, 17700.0F, 11760.0F),
      StartControls(static_cast<toolkit::Form&>(*this)),
      paper_(std::make_unique<PaperAndPicture>(*this)),
      fields_(std::make_unique<FieldEditing>(*this)),
      placement_(std::make_unique<FieldPlacement>(*this)),
      templates_(std::make_unique<TemplateStore>(*this)),
      printing_(std::make_unique<PrintCommands>(*this)),
      zoom_(std::make_unique<PictureZoom>(*this))
{
    connectEvents();
}

Start::~Start() = default;

void Start::connectEvents()
{
    using toolkit::onEvent;
    // Start-up runs outside the handler guard: a failure there ends the program (see Form_Load). After
    // it has set every control, the labels take the print font, and the history and the question on
    // leaving count from there.
    connect(this, &Form::Load, this, &Start::Form_Load);
    onEvent(this, &Form::Load, this, [this] {
        fields_->applyPrintFont();
        markLayoutSaved();
    });
    onEvent(this, &Form::Activate, this, [this] { Form_Activate(); });
    setKeyPreview(true);
    onEvent(this, &Form::KeyDown, this, [this](int keyCode, int shift) { Form_KeyDown(keyCode, shift); });
    onEvent(mnuEnd, &toolkit::MenuCommand::Click, this, [this] { mnuEnd_Click(); });
    // Directly, not through onEvent: the handler answers through the flag it is given.
    connect(this, &Form::QueryUnload, this, [this](bool& cancel) {
        toolkit::runHandler([&] { Form_QueryUnload(cancel); });
    });
    onEvent(mnuNevjegy, &toolkit::MenuCommand::Click, this, [this] { mnuNevjegy_Click(); });
    onEvent(mnuSugo, &toolkit::MenuCommand::Click, this, [this] { mnuSugo_Click(); });
    onEvent(addKeyCommand({QKeySequence(Qt::Key_F1)}), &toolkit::MenuCommand::Click, this, [this] { mnuSugo_Click(); });

    onEvent(mnuVisszavonas, &toolkit::MenuCommand::Click, this, [this] { history.undo(); });
    onEvent(mnuUjra, &toolkit::MenuCommand::Click, this, [this] { history.redo(); });
    // Ctrl+Z undoes, Ctrl+Y or Ctrl+Shift+Z redoes, also while a text box has the focus.
    onEvent(addKeyCommand({QKeySequence(Qt::CTRL | Qt::Key_Z)}), &toolkit::MenuCommand::Click, this,
            [this] { history.undo(); });
    onEvent(addKeyCommand({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}),
            &toolkit::MenuCommand::Click, this, [this] { history.redo(); });
}

void Start::startEditHistory()
{
    history.startAfresh();
}

void Start::Form_Load()
{
    setHeight(11760.0F);
    Move((toolkit::Screen::Width() - Width()) / 2.0F, (toolkit::Screen::Height() - Height()) / 2.0F);

    // The saved templates, each listed by its name exactly as stored, trailing spaces included, once the
    // window is on screen. A file the user may only read still lists; only its changes are refused.
    if (!startupStep([this] { templates_->listAtStartUp(); })) {
        return;
    }

    for (int i = 0; i <= MultiLineSlot; ++i) {
        Text1(i).setTop(1260.0F + 285.0F * static_cast<float>(i));
        Text1(i).setLeft(1800.0F);
    }
    for (int i = MultiLineSlot + 1; i < SlotCount; ++i) {
        Text1(i).setTop(1260.0F + 285.0F * static_cast<float>(i - SecondColumnFirstSlot));
        Text1(i).setLeft(7290.0F);
    }

    Image1.setWidth(7626.0F);
    Image1.setHeight(10785.0F);
    Image1.setStretch(true);
    Image1.setPicture(toolkit::LoadPicture());

    for (int size = 4; size <= 18; size += 2) {
        cmbBetuMeret.AddItem(QString::number(size));
    }
    cmbBetuMeret.setText(startup::PrintFontSize);

    for (int i = 0; i < SlotCount; ++i) {
        const QPointF place = FieldPlacement::startPlace(i);
        Label1(i).setTop(static_cast<float>(place.y()));
        Text1(i).setText(QString());
        Label1(i).setLeft(static_cast<float>(place.x()));
        // The readouts follow the label's place from the start, as after a drag: a field typed
        // without being moved prints where the screen shows it.
        placement_->PozicioKiir(i);
        cmbMezoNum.AddItem(QString::number(i + 1));
    }

    for (int i = 0; i < SlotCount; ++i) {
        const bool firstColumn = i <= MultiLineSlot;
        const int row = firstColumn ? i : i - SecondColumnFirstSlot;
        lbMezonev(i).setCaption(fieldName(i));
        nameFieldBox(i);
        lbMezonev(i).setTop(1290.0F + 285.0F * static_cast<float>(row));
        lbMezonev(i).setLeft(firstColumn ? 60.0F : 5550.0F);
    }

    cmbMezoNum.setText(QString::number(SlotCount));

    const toolkit::Printer& printer = toolkit::printer();
    QStringList fonts;
    fonts.reserve(printer.FontCount());
    for (int i = 0; i < printer.FontCount(); ++i) {
        fonts.append(printer.Fonts(i));
    }
    cmbBetuTipus.AddItems(fonts);
    cmbBetuTipus.setText(startup::PrintFont);
}

bool Start::startupStep(const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const model::Error& error) {
        toolkit::MsgBox(error.message(), toolkit::vbCritical);
    } catch (const std::bad_alloc&) {
        toolkit::MsgBox(QStringLiteral("A(z) „%1” nyomtatványfájl listázásához nincs elég memória.")
                            .arg(templates_->templateFilePath()),
                        toolkit::vbCritical);
    }
    startupFailed_ = true;
    return false;
}

bool Start::awaitTemplateList()
{
    if (startupFailed_) {
        return false;
    }
    if (!startupStep([this] { templates_->finishListing(); })) {
        Unload();
        return false;
    }
    return true;
}

void Start::Form_Activate()
{
    setCaption(QStringLiteral("Brevaro"));
    templates_->focusList();
    // Another copy of the program may have changed the file while this window was in the background.
    try {
        templates_->relistIfChanged();
    } catch (const model::Error&) {
        // A file out of reach now keeps the list as it was; the next change reports why.
    }
}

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

void Start::mnuSugo_Click()
{
    openUserGuide();
}

void Start::mnuNevjegy_Click()
{
    about::frmAbout window;
    window.ShowModal(*this);
}

} // namespace editor
