// A label draws its caption from a layout it keeps; every pixel must be the one QLabel draws itself.
#include "tests/toolkit/TestWindow.h"

#include "toolkit/controls/Label.h"

#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <string>

namespace {

using toolkittest::TestWindow;

// The caption as a plain QLabel of the same font, colours, alignment, size and state draws it.
QImage drawnByQt(const QWidget& shown)
{
    // The reference is created under the same parent so that anything it inherits from there
    // matches, and it gets the same geometry so its grab has the same size.
    QLabel reference(shown.parentWidget());
    reference.setTextFormat(Qt::PlainText);
    reference.setFont(shown.font());
    reference.setPalette(shown.palette());
    reference.setAutoFillBackground(shown.autoFillBackground());
    // This cast treats the label's widget as a QLabel.
    reference.setAlignment(static_cast<const QLabel&>(shown).alignment());
    reference.setEnabled(shown.isEnabled());
    // The text property holds what the widget displays, for example "\n" where the caption had CR
    // LF, so both draw the same string.
    reference.setText(shown.property("text").toString());
    reference.setGeometry(shown.geometry());
    // Both grabs are converted to ARGB32 so that pixel() gives comparable values.
    return reference.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Where the two pictures first differ, or nothing when they are the same.
std::string firstDifference(const QImage& drawn, const QImage& expected)
{
    // Sizes are compared first because scanning with the larger size would read outside the
    // smaller picture.
    if (drawn.size() != expected.size())
        return "sizes differ";
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixel(x, y) != expected.pixel(x, y))
                return "pixel " + std::to_string(x) + "," + std::to_string(y);
        }
    }
    // An empty string means a match, which is what the tests compare against.
    return {};
}

// Without this check a label that drew nothing could still match an equally blank reference.
bool hasInk(const QImage& image, QRgb background)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background)
                return true;
        }
    }
    return false;
}

struct Look {
    const char* face;
    float points;
    bool bold;
};

// Every caption kind, alignment, font and state the window shows, both at the caption's own size and
// in a box too small for it, where the text is clipped.
TEST(LabelPaintTest, CaptionPixelsAreQLabels)
{
    // The captions cover tabs, CR LF breaks, spaces at the ends, ampersands, right-to-left and
    // mixed-direction text, ligature and kerning pairs, accented letters, and text too long for
    // the box.
    const QStringList captions{QStringLiteral("Mezőnév 1:"),
                               QStringLiteral("Összeg\t12 345 Ft"),
                               QStringLiteral("Tab\tat\tthe start\t"),
                               QStringLiteral("first\r\nsecond line\r\nthird"),
                               QStringLiteral("  leading and trailing spaces  "),
                               QStringLiteral("Kovács & Társa &Kft"),
                               QStringLiteral("שלום עולם"),
                               QStringLiteral("שלום 12 world"),
                               QStringLiteral("fi ffl AV Wa ŐŰőű"),
                               QStringLiteral("A rather long field text that does not fit in its box at all")};
    const toolkit::Alignment alignments[] = {toolkit::Alignment::Left, toolkit::Alignment::Right,
                                             toolkit::Alignment::Center};
    const Look looks[] = {{"MS Sans Serif", 8.25F, false}, {"MS Sans Serif", 9.75F, true},
                          {"Times New Roman", 8.25F, false}, {"Arial", 13.5F, false}};
    TestWindow window;
    toolkit::Label label(window.client());
    label.setForeColor(QColor(20, 40, 160));
    label.setBackColor(QColor(250, 250, 235));
    window.show();
    const QRgb background = qRgb(250, 250, 235);
    for (const Look& look : looks) {
        label.setFont(QString::fromLatin1(look.face), look.points, look.bold);
        for (const toolkit::Alignment alignment : alignments) {
            label.setAlignment(alignment);
            for (const QString& caption : captions) {
                // In the boxed case Move sets 900 x 300 twips, which is 60 x 20 pixels, smaller
                // than the longer captions, so their text is clipped.
                for (const bool autoSize : {true, false}) {
                    for (const bool enabled : {true, false}) {
                        label.setAutoSize(autoSize);
                        if (!autoSize)
                            label.Move(120.0F, 120.0F, 900.0F, 300.0F);
                        label.setEnabled(enabled);
                        label.setCaption(caption);
                        const QImage drawn = label.widget()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
                        // The description names the caption, font, size and mode, so a failure
                        // points to its case.
                        const std::string where = caption.toStdString() + " in " + look.face + " "
                                                  + std::to_string(look.points) + (autoSize ? " sized" : " boxed")
                                                  + (enabled ? "" : " disabled");
                        // ASSERT ends the whole test at the first blank drawing, because a
                        // comparison against it would prove nothing.
                        ASSERT_TRUE(hasInk(drawn, background)) << where;
                        EXPECT_EQ(firstDifference(drawn, drawnByQt(*label.widget())), "") << where;
                    }
                }
            }
        }
    }
}

// A caption drawn again after a change of text, font or size shows the new one, as QLabel does.
TEST(LabelPaintTest, RedrawFollowsEachChange)
{
    TestWindow window;
    toolkit::Label label(window.client());
    label.setFont(QStringLiteral("MS Sans Serif"), 8.25F);
    label.Move(120.0F, 120.0F, 1500.0F, 400.0F);
    window.show();
    // Each call grabs the widget as it is now and builds a fresh reference, so every step is
    // checked against the latest settings.
    const auto matches = [&label] {
        return firstDifference(label.widget()->grab().toImage().convertToFormat(QImage::Format_ARGB32),
                               drawnByQt(*label.widget()));
    };
    label.setCaption(QStringLiteral("Első"));
    EXPECT_EQ(matches(), "");
    label.setCaption(QStringLiteral("Második felirat"));
    EXPECT_EQ(matches(), "") << "new text";
    label.setFontSize(13.5F);
    EXPECT_EQ(matches(), "") << "new font size";
    label.setFontBold(true);
    EXPECT_EQ(matches(), "") << "bold";
    label.setCaption(QStringLiteral("egy\r\nkettő\r\nhárom\r\nnégy"));
    EXPECT_EQ(matches(), "") << "lines";
    // 150 twips is 10 pixels, lower than the four lines need, so the text is clipped.
    label.setHeight(150.0F);
    EXPECT_EQ(matches(), "") << "lower box";
    // 900 twips is 60 pixels, taller than the text, which leaves empty space below it.
    label.setHeight(900.0F);
    EXPECT_EQ(matches(), "") << "taller box";
    label.setAlignment(toolkit::Alignment::Right);
    EXPECT_EQ(matches(), "") << "aligned right";
}

} // namespace
