#include "toolkit/controls/TextBox.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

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
        connect(lines_, &QPlainTextEdit::textChanged, this, &TextBox::Change);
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

int TextBox::SelStart() const
{
    if (line_ != nullptr) {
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
