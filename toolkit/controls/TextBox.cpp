/*
 * Wraps either a QLineEdit or a QPlainTextEdit, chosen once in the constructor, so exactly one of
 * line_ and lines_ is set and every method branches on line_. The single-line editor keeps
 * MaxLength itself. The multi-line one is trimmed after each text change, before Change is
 * emitted. Multi-line text is held with LF breaks and converted to CR LF on the way out of Text
 * and back on the way into setText.
 */
#include "toolkit/controls/TextBox.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

#include <algorithm>

namespace toolkit {

namespace {

QWidget* makeEditor(QWidget* container, TextBox::Lines lines)
{
    if (lines == TextBox::Lines::Single) {
        return new QLineEdit(container);
    }
    auto* editor = new QPlainTextEdit(container);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setTabChangesFocus(true);
    return editor;
}

QString toCrLf(QString text)
{
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

QString fromCrLf(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

TextBox::TextBox(QWidget* container, Lines lines) : Control(makeEditor(container, lines))
{
    if (lines == Lines::Single) {
        line_ = static_cast<QLineEdit*>(widget());
        connect(line_, &QLineEdit::textChanged, this, &TextBox::Change);
    } else {
        lines_ = static_cast<QPlainTextEdit*>(widget());
        connect(lines_, &QPlainTextEdit::textChanged, this, [this] {
            // Trimming comes first, so Change handlers already see the trimmed text; the trim
            // itself raises no textChanged, because its signals are blocked.
            keepMultiLineWithinMaxLength();
            Q_EMIT Change();
        });
    }
}

QString TextBox::Text() const
{
    return line_ != nullptr ? line_->text() : toCrLf(lines_->toPlainText());
}

void TextBox::setText(const QString& text)
{
    if (line_ != nullptr) {
        line_->setText(text);
    } else {
        lines_->setPlainText(fromCrLf(text));
    }
}

void TextBox::setMaxLength(int characters)
{
    maxLength_ = characters;
    if (line_ != nullptr) {
        // A limit of 0 or less hands QLineEdit 32767, its own default maximum.
        line_->setMaxLength(characters > 0 ? characters : 32767);
    } else {
        keepMultiLineWithinMaxLength();
    }
}

// QPlainTextEdit has no length limit of its own: what went past it is taken back from just before
// the cursor, where it was typed or pasted, without a second Change.
bool TextBox::Locked() const
{
    return line_ != nullptr ? line_->isReadOnly() : lines_->isReadOnly();
}

void TextBox::setLocked(bool locked)
{
    if (line_ != nullptr) {
        line_->setReadOnly(locked);
    } else {
        lines_->setReadOnly(locked);
    }
}

void TextBox::keepMultiLineWithinMaxLength()
{
    if (maxLength_ <= 0) {
        return;
    }
    const QString text = lines_->toPlainText();
    // Counted in CR LF characters: "ab\ncd" is 6, so a limit of 4 leaves 2 over.
    qsizetype over = toCrLf(text).size() - maxLength_;
    if (over <= 0) {
        return;
    }
    int end = lines_->textCursor().position();
    // With the cursor at the start there is nothing typed before it, so the excess is taken from
    // the end of the text instead.
    if (end == 0) {
        end = static_cast<int>(text.size());
    }
    int start = end;
    // Walks back from the cursor, where the new text went in, and a removed LF settles two over.
    // With "ab\ncd", cursor 5 and over 2: d and then c go, leaving "ab\n", 4 as CR LF.
    while (over > 0 && start > 0) {
        --start;
        over -= text.at(start) == QLatin1Char('\n') ? 2 : 1;
    }
    QString kept = text;
    kept.remove(start, end - start);
    // The walk can reach the start with some still over, for example when the cursor is near the
    // beginning; the rest is then chopped off the end.
    while (toCrLf(kept).size() > maxLength_) {
        kept.chop(1);
    }
    // Blocked so setPlainText does not re-enter the textChanged handler and raise a second Change.
    const QSignalBlocker blocker(lines_);
    lines_->setPlainText(kept);
    QTextCursor cursor = lines_->textCursor();
    // The cursor goes to where the removed text began, clamped to the kept text's length.
    cursor.setPosition(std::min(start, static_cast<int>(kept.size())));
    lines_->setTextCursor(cursor);
}

int TextBox::SelStart() const
{
    if (line_ != nullptr) {
        // QLineEdit's selectionStart is -1 without a selection, so the cursor position stands in
        // for it.
        return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
    }
    return lines_->textCursor().selectionStart();
}

int TextBox::SelLength() const
{
    if (line_ != nullptr) {
        return static_cast<int>(line_->selectedText().size());
    }
    const QTextCursor cursor = lines_->textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void TextBox::setSelection(int start, int length)
{
    if (line_ != nullptr) {
        line_->setSelection(start, length);
        return;
    }
    QTextCursor cursor = lines_->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    lines_->setTextCursor(cursor);
}

} // namespace toolkit
