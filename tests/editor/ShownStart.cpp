/*
 * Drives the shown main window the way a person would. openShown opens it through the fixture,
 * then activates its top-level window and waits until that window is exposed and active, so clicks
 * and keys follow normal focus routing. typeText sends a string one letter at a time.
 * chooseFromList finds the item, opens the drop-down with F4 and hands the click to
 * clickOpenListRow, which clicks the row's centre and checks that the list closed.
 */
#include "tests/editor/ShownStart.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace editortest {

editor::Start& ShownStartFixture::openShown()
{
    editor::Start& window = open();
    QWidget* top = window.window();
    top->activateWindow();
    QApplication::setActiveWindow(top);
    // EXPECT rather than ASSERT, because googletest's ASSERT macros can only be used in functions
    // returning void.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(top));
    EXPECT_TRUE(QTest::qWaitForWindowActive(top));
    return window;
}

void typeText(QWidget* widget, const QString& text)
{
    for (const QChar letter : text) {
        if (letter.unicode() < 0x80) {
            QTest::keyClick(widget, static_cast<char>(letter.unicode()));
        } else {
            // QTest names keys by ASCII only; the other letters arrive as their text, as an input method gives them.
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(letter), Qt::NoModifier);
        }
    }
}

void chooseFromList(toolkit::ComboBox& list, const QString& item)
{
    auto* combo = qobject_cast<QComboBox*>(list.widget());
    ASSERT_NE(combo, nullptr);
    const int index = combo->findText(item);
    ASSERT_GE(index, 0) << item.toStdString() << " is not in the list";
    list.SetFocus();
    QTest::keyClick(combo, Qt::Key_F4);
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    clickOpenListRow(*combo, index);
}

void clickOpenListRow(QComboBox& list, int row)
{
    QAbstractItemView* view = list.view();
    // The index uses the combo's model column under the view's root, the same column findText
    // searched, so it names the item that was found.
    const QModelIndex index = view->model()->index(row, list.modelColumn(), view->rootIndex());
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    ASSERT_FALSE(view->window()->isVisible()) << "the list stayed open";
}

} // namespace editortest
