// Field texts: each text box drives its label on the picture, which turns blue while typed into.
#include "editor/Start.h"

#include "toolkit/controls/Color.h"

namespace editor {

void Start::Text1_Change(int index)
{
    Label1(index).setCaption(Text1(index).Text());
}

void Start::Text1_GotFocus(int index)
{
    Label1(index).setForeColor(toolkit::rgb(0x0000FF));
}

void Start::Text1_LostFocus(int index)
{
    Label1(index).setForeColor(toolkit::rgb(0xFF0000));
}

} // namespace editor
