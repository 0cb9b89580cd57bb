// The About window as designed: its size, its controls with their places, texts, fonts and colours.
// Form_Load (frmAbout.cpp) fills in the texts that depend on the program.
//
//   +-------------------------------------------------+  client area 5730 x 3480 twips
//   | lblTitle                                        |
//   | lblVersion                                      |
//   | lblDescription                                  |
//   | Label3(1) E-mail:  Label1                       |
//   | Label3(2) E-mail:  Label4                       |
//   | Label3(0) Honlap:  Label2                       |
//   | ----------------------------------------------- |  Line1(1) grey, Line1(0) white below
//   | Label5                                          |
//   |                          [cmdSysInfo]  [cmdOK]  |
//   +-------------------------------------------------+

#include "about/Contacts.h"
#include "about/frmAbout.h"

#include "toolkit/controls/Color.h"
#include "toolkit/units/Twips.h"

namespace about {

namespace {

constexpr float ClientWidth = 5730.0F;
constexpr float ClientHeight = 3480.0F;
// The outer size adds the dialog frame and its title bar.
constexpr float OuterWidth = 5820.0F;
constexpr float OuterHeight = 3870.0F;

constexpr float Margin = 240.0F;
constexpr float ContentWidth = ClientWidth - 2 * Margin;
constexpr float TextHeight = 225.0F;
constexpr float LinkRowStep = 255.0F;
constexpr float LinkLeft = 1020.0F;
constexpr float FirstLinkTop = 1080.0F;
constexpr float SeparatorTop = 1965.0F;
constexpr float ButtonTop = 2835.0F;
constexpr float ButtonWidth = 1260.0F;
constexpr float ButtonHeight = 390.0F;
constexpr float ButtonGap = 105.0F;

// The pixel widths of the two lines of the separator.
constexpr int GreyLineWidth = 1;
constexpr int WhiteLineWidth = 2;
constexpr unsigned GreyLineColor = 0x808080;
constexpr unsigned WhiteLineColor = 0xFFFFFF;

const QString DialogFont = QStringLiteral("MS Sans Serif");

void placeLink(toolkit::Label& caption, toolkit::Label& link, float top, const QString& captionText,
               QStringView address, unsigned color)
{
    caption.Move(Margin, top, LinkLeft - Margin, TextHeight);
    caption.setCaption(captionText);
    link.setFont(DialogFont, 8.25F, true);
    link.setForeColor(toolkit::rgb(color));
    link.setLeft(LinkLeft);
    link.setTop(top);
    // The link is exactly as wide as its address, so only the address itself reacts to the mouse.
    link.setAutoSize(true);
    link.setCaption(address.toString());
}

} // namespace

frmAbout::frmAbout()
    : form_(toolkit::Form::Kind::Dialog, ClientWidth, ClientHeight, OuterWidth, OuterHeight),
      lblTitle(form_.client()), lblVersion(form_.client()), lblDescription(form_.client()), Label1(form_.client()),
      Label4(form_.client()), Label2(form_.client()), Label5(form_.client()), cmdOK(form_.client()),
      cmdSysInfo(form_.client())
{
    design();
    connectEvents();
}

void frmAbout::design()
{
    form_.setCaption(QStringLiteral("Névjegy"));

    lblTitle.Move(Margin, 180.0F, ContentWidth, 285.0F);
    lblTitle.setFont(DialogFont, 9.75F, true);
    lblVersion.Move(Margin, 495.0F, ContentWidth, TextHeight);
    lblDescription.Move(Margin, 780.0F, ContentWidth, TextHeight);
    lblDescription.setToolTipText(QStringLiteral("Telefonszám:  ") + contacts::AuthorPhone.toString());

    for (int index = 0; index < 3; ++index) {
        Label3.add(form_.client());
    }
    placeLink(Label3(1), Label1, FirstLinkTop, QStringLiteral("E-mail:"), contacts::MakerEmail, EmailLinkColor);
    placeLink(Label3(2), Label4, FirstLinkTop + LinkRowStep, QStringLiteral("E-mail:"), contacts::AuthorEmail,
              EmailLinkColor);
    placeLink(Label3(0), Label2, FirstLinkTop + 2 * LinkRowStep, QStringLiteral("Honlap:"), contacts::HomePage,
              HomePageLinkColor);

    // A grey line with a white one just below it, which together look cut into the window.
    for (int index = 0; index < 2; ++index) {
        Line1.add(form_.client());
    }
    Line1(1).setPoints(Margin, SeparatorTop, Margin + ContentWidth, SeparatorTop);
    Line1(1).setBorderColor(toolkit::rgb(GreyLineColor));
    Line1(1).setBorderWidth(GreyLineWidth);
    const float whiteTop = SeparatorTop + toolkit::TwipsPerPixel * GreyLineWidth;
    Line1(0).setPoints(Margin, whiteTop, Margin + ContentWidth, whiteTop);
    Line1(0).setBorderColor(toolkit::rgb(WhiteLineColor));
    Line1(0).setBorderWidth(WhiteLineWidth);

    Label5.Move(Margin, 2175.0F, ContentWidth, TextHeight);

    const float okLeft = Margin + ContentWidth - ButtonWidth;
    cmdOK.Move(okLeft, ButtonTop, ButtonWidth, ButtonHeight);
    cmdOK.setCaption(QStringLiteral("OK"));
    // Enter presses it anywhere in the window; Escape closes the dialog window as pressing it does.
    cmdOK.setDefault(true);
    cmdOK.setCancel(true);
    cmdSysInfo.Move(okLeft - ButtonGap - ButtonWidth, ButtonTop, ButtonWidth, ButtonHeight);
    cmdSysInfo.setCaption(QStringLiteral("&System Info..."));
}

} // namespace about
