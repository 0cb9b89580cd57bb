// What the toolkit gives for placing things exactly: window commands run by keys before a text
// box's own use of them, the status line, fractional font sizes that keep a text's width, and the
// real box of text boxes and pop-up menu.
#include "toolkit/controls/Form.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/TextBox.h"
#include "toolkit/dialogs/QtDialogs.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Kind = toolkit::Form::Kind;

class WindowAids : public ::testing::Test {
protected:
    WindowAids() { box.Move(300.0F, 300.0F, 3000.0F, 285.0F); }

    void show()
    {
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.window()));
    }

    toolkit::Form form{Kind::Main, 9000.0F, 6000.0F, 9120.0F, 6600.0F};
    toolkit::TextBox box{form.client()};
};

// Ctrl+Z typed in a text box runs the window's command; the box keeps its text.
TEST_F(WindowAids, AKeyCommandRunsBeforeATextBoxsOwnUseOfItsKeys)
{
    int undone = 0;
    QObject::connect(form.addKeyCommand({QKeySequence(Qt::CTRL | Qt::Key_Z)}), &toolkit::MenuCommand::Click,
                     [&] { ++undone; });
    show();
    box.SetFocus();
    QTest::keyClicks(box.widget(), QStringLiteral("abc"));

    QTest::keyClick(box.widget(), Qt::Key_Z, Qt::ControlModifier);

    EXPECT_EQ(undone, 1);
    EXPECT_EQ(box.Text(), QStringLiteral("abc"));
    // Other keys are still the box's own.
    QTest::keyClick(box.widget(), Qt::Key_Backspace);
    EXPECT_EQ(box.Text(), QStringLiteral("ab"));
    EXPECT_EQ(undone, 1);
}

TEST_F(WindowAids, TheStatusLineShowsItsText)
{
    show();
    EXPECT_EQ(form.StatusText(), QString());
    form.setStatusText(QStringLiteral("6. mező: balról 41,3 mm"));
    EXPECT_EQ(form.StatusText(), QStringLiteral("6. mező: balról 41,3 mm"));
    // The client area keeps its size below the menu bar, with the status line beneath it.
    EXPECT_EQ(form.client()->size(), QSize(600, 400));
}

// The screen draws whole pixel sizes only; a fractional size still gives a text the width that
// size asks for, as a printer at 1200 dpi measures it, within 1 %.
TEST(FractionalFontSize, KeepsTheWidthOfTheSizeAskedFor)
{
    const QString text = QStringLiteral("Árvíztűrő tükörfúrógép 1234");
    QImage printerDots(1, 1, QImage::Format_Mono);
    printerDots.setDotsPerMeterX(47244); // 1200 dpi
    printerDots.setDotsPerMeterY(47244);
    QWidget container;
    for (const float points : {5.5F, 7.69F, 9.1F, 11.53F}) {
        SCOPED_TRACE(points);
        toolkit::Label label(&container);
        label.setFont(QStringLiteral("Liberation Sans"), points);
        QFont exact(QStringLiteral("Liberation Sans"));
        exact.setPointSizeF(static_cast<double>(points));
        exact.setHintingPreference(QFont::PreferNoHinting);
        const double inchesAsked = QFontMetricsF(exact, &printerDots).horizontalAdvance(text) / printerDots.logicalDpiX();
        const QWidget* widget = label.widget();
        const double inchesShown = QFontMetricsF(widget->font(), widget).horizontalAdvance(text) / widget->logicalDpiX();
        EXPECT_NEAR(inchesShown / inchesAsked, 1.0, 0.01);
        EXPECT_EQ(label.FontSize(), points);
    }
}

// The real box of text boxes: its boxes hold the texts given; OK hands back what was typed,
// Cancel nothing.
TEST(QtTextsBox, HandsBackTheTypedTextsOnOk)
{
    toolkit::QtDialogs dialogs;
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        QStringList shown;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            const QList<QLineEdit*> boxes = dialog->findChildren<QLineEdit*>();
            ASSERT_EQ(boxes.size(), 2);
            for (QLineEdit* box : boxes) {
                shown << box->text();
            }
            boxes[1]->setText(QStringLiteral("20,5"));
            QTest::keyClick(dialog, ok ? Qt::Key_Return : Qt::Key_Escape);
        });
        const std::optional<QStringList> typed = dialogs.textsBox(
            {QStringLiteral("Pontos hely"), QStringLiteral("A mező helye:"),
             {QStringLiteral("Balról (mm):"), QStringLiteral("Felülről (mm):")},
             {QStringLiteral("12,4"), QStringLiteral(",0")}});
        EXPECT_EQ(shown, (QStringList{QStringLiteral("12,4"), QStringLiteral(",0")}));
        if (ok) {
            ASSERT_TRUE(typed.has_value());
            EXPECT_EQ(*typed, (QStringList{QStringLiteral("12,4"), QStringLiteral("20,5")}));
        } else {
            EXPECT_FALSE(typed.has_value());
        }
    }
}

// The real pop-up menu hands back the index of the item chosen, nothing when it is closed.
TEST(QtPopupMenu, HandsBackTheChosenItem)
{
    toolkit::QtDialogs dialogs;
    const QStringList items{QStringLiteral("Első"), QStringLiteral("Második"), QStringLiteral("Harmadik")};
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        menu->setActiveAction(menu->actions().at(1));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    EXPECT_EQ(dialogs.popupMenu(items), std::optional<int>(1));

    QTimer::singleShot(0, [] {
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr);
        menu->close();
    });
    EXPECT_EQ(dialogs.popupMenu(items), std::nullopt);
}

} // namespace
