// What a screen reader learns of the window: each field's text box named after its field, and the
// preview a real window with its title.
#include "tests/editor/ShownStart.h"

#include "editor/PrintCommands.h"
#include "editor/PrintPreview.h"

#include <QAccessible>
#include <QTest>

namespace {

using editortest::ShownStartFixture;

class AccessibleWindow : public ShownStartFixture {};

// Returns an empty string when Qt gives no accessible interface, so a comparison fails instead of
// dereferencing null.
QString accessibleNameOf(QObject* object)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible == nullptr ? QString() : accessible->text(QAccessible::Name);
}

TEST_F(AccessibleWindow, EachTextBoxIsNamedAfterItsFieldAndFollowsARename)
{
    editor::Start& window = openShown();
    // The number in the name counts from 1, so index 2 is announced as the third field.
    EXPECT_EQ(accessibleNameOf(window.Text1(2).widget()), QStringLiteral("3. mező: Mezőnév 3"));

    // Clicking the label of field index 2 makes the editor at index 0 rename that field once the
    // text is typed and Return is pressed. The accessible name must then follow the rename.
    QTest::mouseClick(window.lbMezonev(2).widget(), Qt::LeftButton);
    QWidget* nameEditor = window.txtMezonev(0).widget();
    editortest::typeText(nameEditor, QStringLiteral("Összeg"));
    QTest::keyClick(nameEditor, Qt::Key_Return);
    EXPECT_EQ(accessibleNameOf(window.Text1(2).widget()), QStringLiteral("3. mező: Összeg"));

    model::Form form = window.form();
    // With an empty field name, only the numbered prefix remains.
    form.field(40).name = QString();
    window.showForm(form);
    EXPECT_EQ(accessibleNameOf(window.Text1(40).widget()), QStringLiteral("41. mező"));
}

TEST_F(AccessibleWindow, ThePreviewIsAWindowWithItsTitle)
{
    editor::Start& window = openShown();
    window.Text1(0).setText(QStringLiteral("Kiss Anna"));
    // Emitting the menu item's Click signal opens the preview just as a click would.
    Q_EMIT window.mnuNyomtatasiKep->Click();
    editor::PrintPreview* preview = window.printing().printPreview();
    ASSERT_NE(preview, nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(preview);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Window);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Nyomtatási kép"));
}

} // namespace
