// The About window's event handlers.

#include "about/frmAbout.h"

#include "about/Contacts.h"
#include "about/Links.h"
#include "about/SysInfo.h"

#include "toolkit/app/App.h"
#include "toolkit/controls/Color.h"
#include "toolkit/events/Handler.h"

namespace about {

// Each lambda captures this and only forwards to the handler of the same name. The mouse-move ones
// pass button, shift and position on, although the handlers ignore them.
void frmAbout::connectEvents()
{
    using toolkit::onEvent;
    onEvent(&form_, &toolkit::Form::Load, &form_, [this] { Form_Load(); });
    onEvent(&form_, &toolkit::Form::MouseMove, &form_,
            [this](int button, int shift, float x, float y) { Form_MouseMove(button, shift, x, y); });
    onEvent(&cmdOK, &toolkit::CommandButton::Click, &form_, [this] { cmdOK_Click(); });
    onEvent(&cmdSysInfo, &toolkit::CommandButton::Click, &form_, [this] { cmdSysInfo_Click(); });
    onEvent(&Label1, &toolkit::Label::Click, &form_, [this] { Label1_Click(); });
    onEvent(&Label2, &toolkit::Label::Click, &form_, [this] { Label2_Click(); });
    onEvent(&Label4, &toolkit::Label::Click, &form_, [this] { Label4_Click(); });
    // The hover effect works in two parts: a label's MouseMove turns it red, and it stays red
    // until the mouse moves over the bare form, whose MouseMove resets all three.
    onEvent(&Label1, &toolkit::Label::MouseMove, &form_,
            [this](int button, int shift, float x, float y) { Label1_MouseMove(button, shift, x, y); });
    onEvent(&Label2, &toolkit::Label::MouseMove, &form_,
            [this](int button, int shift, float x, float y) { Label2_MouseMove(button, shift, x, y); });
    onEvent(&Label4, &toolkit::Label::MouseMove, &form_,
            [this](int button, int shift, float x, float y) { Label4_MouseMove(button, shift, x, y); });
}

void frmAbout::ShowModal(toolkit::Form& owner)
{
    form_.ShowModal(owner);
}

void frmAbout::Form_Load()
{
    using toolkit::App;
    // Each step is wrapped separately in skipOnFailure, so a failure in one step is handled by
    // itself and the later steps still run.
    toolkit::skipOnFailure([this] {
        // Centres the form on the screen: with a screen 1000 wide and a form 600 wide, the left
        // edge goes to (1000 - 600) / 2 = 200.
        form_.Move((toolkit::Screen::Width() - form_.Width()) / 2, (toolkit::Screen::Height() - form_.Height()) / 2);
    });
    toolkit::skipOnFailure([this] { form_.setCaption(App::Title() + QStringLiteral(" Névjegy")); });
    toolkit::skipOnFailure([this] {
        // Each arg fills the lowest remaining placeholder, so Major 2, Minor 0, Revision 15 gives
        // "Verzió: 2.0.15".
        lblVersion.setCaption(QStringLiteral("Verzió: %1.%2.%3").arg(App::Major()).arg(App::Minor()).arg(App::Revision()));
    });
    toolkit::skipOnFailure([this] { lblTitle.setCaption(QStringLiteral("Brevaro ")); });
    toolkit::skipOnFailure([this] {
        lblDescription.setCaption(QStringLiteral(" A program készítője:  ") + contacts::AuthorName.toString());
    });
    toolkit::skipOnFailure([this] { Label5.setCaption(QStringLiteral("A program nyomtatványok kitöltésére készült.")); });
}

void frmAbout::cmdOK_Click()
{
    // Unloading the form ends its modal run, so ShowModal returns to the owner.
    form_.Unload();
}

void frmAbout::cmdSysInfo_Click()
{
    StartSysInfo();
}

// The links report nothing when the desktop cannot open them.
void frmAbout::Label1_Click()
{
    // OpenMail passes its address on exactly as given, so the "mailto:" scheme must be added here.
    OpenMail(QStringLiteral("mailto:") + contacts::MakerEmail.toString());
}

void frmAbout::Label4_Click()
{
    OpenMail(QStringLiteral("mailto:") + contacts::AuthorEmail.toString());
}

void frmAbout::Label2_Click()
{
    // HomePage already begins with "http", so OpenBrowser leaves it unchanged.
    OpenBrowser(contacts::HomePage.toString());
}

void frmAbout::Label1_MouseMove(int /*button*/, int /*shift*/, float /*x*/, float /*y*/)
{
    Label1.setForeColor(toolkit::rgb(LinkUnderMouseColor));
}

void frmAbout::Label2_MouseMove(int /*button*/, int /*shift*/, float /*x*/, float /*y*/)
{
    Label2.setForeColor(toolkit::rgb(LinkUnderMouseColor));
}

void frmAbout::Label4_MouseMove(int /*button*/, int /*shift*/, float /*x*/, float /*y*/)
{
    Label4.setForeColor(toolkit::rgb(LinkUnderMouseColor));
}

void frmAbout::Form_MouseMove(int /*button*/, int /*shift*/, float /*x*/, float /*y*/)
{
    // LinkAtRestColor equals HomePageLinkColor, so after the first move over the form the e-mail
    // links change from their starting dark blue 0x000080 to 0x0000C0.
    Label2.setForeColor(toolkit::rgb(LinkAtRestColor));
    Label4.setForeColor(toolkit::rgb(LinkAtRestColor));
    Label1.setForeColor(toolkit::rgb(LinkAtRestColor));
}

} // namespace about
