#pragma once

#include "toolkit/controls/Buttons.h"
#include "toolkit/controls/ControlArray.h"
#include "toolkit/controls/Form.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/Line.h"

#include <QColor>

namespace about {

// The About window: the program's title and version, who made it, three links (the maker's and
// the author's e-mail address, the maker's home page) and a button that starts the system
// information program. It is a fixed dialog shown modally over the main window.
//
// The design (controls, places, fonts, colours) is in frmAbout_Design.cpp, the event handlers in
// frmAbout.cpp.
class frmAbout {
public:
    frmAbout();

    // Shows the window modally over owner, centred on the screen, and returns when it is closed;
    // the owner is then activated again.
    void ShowModal(toolkit::Form& owner);

    toolkit::Form& form() { return form_; }

private:
    // Declared before the controls: they are created in its client area.
    toolkit::Form form_;

public:
    toolkit::Label lblTitle;
    toolkit::Label lblVersion;
    toolkit::Label lblDescription;
    // The captions before the links: 0 "Honlap:", 1 and 2 "E-mail:".
    toolkit::ControlArray<toolkit::Label> Label3;
    toolkit::Label Label1; // the maker's e-mail address
    toolkit::Label Label4; // the author's e-mail address
    toolkit::Label Label2; // the maker's home page
    // The separator: 1 the grey line, 0 the white line just below it.
    toolkit::ControlArray<toolkit::Line> Line1;
    toolkit::Label Label5;
    toolkit::CommandButton cmdOK;
    toolkit::CommandButton cmdSysInfo;

private:
    void design();
    void connectEvents();

    void Form_Load();
    void Form_MouseMove(int button, int shift, float x, float y);
    void cmdOK_Click();
    void cmdSysInfo_Click();
    void Label1_Click();
    void Label2_Click();
    void Label4_Click();
    void Label1_MouseMove(int button, int shift, float x, float y);
    void Label2_MouseMove(int button, int shift, float x, float y);
    void Label4_MouseMove(int button, int shift, float x, float y);

    // Link colours, #RRGGBB.
    static constexpr unsigned EmailLinkColor = 0x000080;    // dark blue, at first
    static constexpr unsigned HomePageLinkColor = 0x0000C0; // blue, at first
    static constexpr unsigned LinkUnderMouseColor = 0xFF0000;
    static constexpr unsigned LinkAtRestColor = 0x0000C0; // once the mouse has been over the window
};

} // namespace about
