// Field texts: each text box drives its label on the picture, which turns blue while typed into.
#include "editor/Start.h"

#include "editor/WindowLook.h"

namespace editor {

void Start::Text1_Change(int index)
{
    Label1(index).setCaption(Text1(index).Text());
}

void Start::Text1_GotFocus(int index)
{
    Label1(index).setForeColor(look::Blue);
}

void Start::Text1_LostFocus(int index)
{
    Label1(index).setForeColor(look::Red);
}

} // namespace editor
