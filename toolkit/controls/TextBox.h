#pragma once

#include "toolkit/controls/Control.h"

class QLineEdit;
class QPlainTextEdit;

namespace toolkit {

// A text box, one line or several lines with a vertical scroll bar. Its text changes raise Change,
// whether typed or set from code. A multi-line box gives and takes its line breaks as CR LF.
class TextBox : public Control {
    Q_OBJECT
public:
    enum class Lines { Single, Multi };
    explicit TextBox(QWidget* container, Lines lines = Lines::Single);

    QString Text() const;
    void setText(const QString& text);

    // The most characters the box takes, as Text() counts them (a line break of a multi-line box is
    // two: CR LF); 0 takes any number. Typing or pasting past it keeps what fits, and setting a longer
    // text keeps its start.
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int characters);

    // A locked box shows its text but takes no typing; code can still set it.
    bool Locked() const;
    void setLocked(bool locked);

    int SelStart() const;
    int SelLength() const;
    void setSelection(int start, int length);

Q_SIGNALS:
    void Change();

private:
    void keepMultiLineWithinMaxLength();

    int maxLength_ = 0;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* lines_ = nullptr;
};

} // namespace toolkit
