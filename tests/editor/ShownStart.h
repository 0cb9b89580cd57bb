#pragma once

#include "tests/editor/StartFixture.h"

#include "toolkit/controls/ComboBox.h"

#include <QString>
#include <QWidget>

class QComboBox;

namespace editortest {

// A main window that is on screen and active, so that mouse and key input reaches its controls
// through the same routing as a person's: the pressed control keeps the mouse, hidden controls are
// passed over, the focus moves.
class ShownStartFixture : public StartFixture {
protected:
    editor::Start& openShown();
};

// Types the text into the widget one key at a time, letters beyond ASCII (ő, Ú) included.
void typeText(QWidget* widget, const QString& text);

// Chooses an item of a drop-down list as a person does: opens the list with F4 and clicks the item.
void chooseFromList(toolkit::ComboBox& list, const QString& item);

// Clicks row `row` of the drop-down list's open list, as a person picks an item; the list must close.
void clickOpenListRow(QComboBox& list, int row);

} // namespace editortest
