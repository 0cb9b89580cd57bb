// Qt's own buttons speak the user's language once its translations are installed.
#include "toolkit/app/Translations.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

class TranslationsTest : public ::testing::Test {
protected:
    // Takes the installed translations away again, so other tests see Qt's English texts.
    void TearDown() override
    {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    static QString buttonText(QMessageBox::StandardButton which)
    {
        QMessageBox box;
        box.setStandardButtons(which);
        return box.button(which)->text();
    }
};

TEST_F(TranslationsTest, HungarianStandardButtonsReadIgenNemMegse)
{
    ASSERT_EQ(buttonText(QMessageBox::Yes), QStringLiteral("&Yes"));

    ASSERT_TRUE(toolkit::installQtTranslations(QLocale(QLocale::Hungarian, QLocale::Hungary)));

    EXPECT_EQ(buttonText(QMessageBox::Yes), QStringLiteral("&Igen"));
    EXPECT_EQ(buttonText(QMessageBox::No), QStringLiteral("&Nem"));
    EXPECT_EQ(buttonText(QMessageBox::Cancel), QStringLiteral("Mégse"));
}

// The program asks for Hungarian by name, so the buttons are Hungarian under an English setting too.
TEST_F(TranslationsTest, HungarianWhateverTheDefaultLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ASSERT_TRUE(toolkit::installQtTranslations(QLocale(QLocale::Hungarian, QLocale::Hungary)));
    EXPECT_EQ(buttonText(QMessageBox::No), QStringLiteral("&Nem"));
    QLocale::setDefault(before);
}

TEST_F(TranslationsTest, ALanguageQtHasNoTranslationsForKeepsEnglish)
{
    EXPECT_FALSE(toolkit::installQtTranslations(QLocale(QLocale::Welsh, QLocale::UnitedKingdom)));
    EXPECT_EQ(buttonText(QMessageBox::No), QStringLiteral("&No"));
}

} // namespace
