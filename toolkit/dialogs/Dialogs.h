#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace toolkit {

// A message box's buttons and icon, and the button pressed.
// SaveDiscardCancel asks what becomes of unsaved changes: "Mentés", "Elvetés" or "Mégse".
// LoadOverwriteCancel asks what becomes of a change when another copy of the program has changed the same
// thing meanwhile: "Betöltés" (take theirs), "Felülírás" (keep mine) or "Mégse"; LoadDeleteCancel the same
// for a deletion, with "Törlés". PrintAnywayCancel asks whether a page with a fault goes out all the same:
// "Nyomtatás mégis" or "Mégse".
enum class MessageButtons { OkOnly, YesNo, SaveDiscardCancel, LoadOverwriteCancel, LoadDeleteCancel, PrintAnywayCancel };
enum class MessageIcon { None, Critical, Question, Exclamation, Information };
enum class MessageAnswer { Ok, Cancel, Yes, No, Save, Discard, Load, Overwrite, Delete, PrintAnyway };
// The button Enter presses, counted in the order the button set above names them; the first unless told.
enum class DefaultButton { First, Second, Third };

// What a message box looks like. The program writes it as the classic names below read:
// vbYesNo | vbQuestion | vbDefaultButton2, or an icon or the buttons alone.
struct MessageStyle {
    MessageButtons buttons = MessageButtons::OkOnly;
    MessageIcon icon = MessageIcon::None;
    DefaultButton defaultButton = DefaultButton::First;

    constexpr MessageStyle() = default;
    // Not explicit: a style is written as its buttons, its icon, or both joined with |.
    constexpr MessageStyle(MessageButtons withButtons) : buttons(withButtons) {} // NOLINT(google-explicit-constructor)
    constexpr MessageStyle(MessageIcon withIcon) : icon(withIcon) {}             // NOLINT(google-explicit-constructor)
    constexpr MessageStyle(MessageButtons withButtons, MessageIcon withIcon) : buttons(withButtons), icon(withIcon) {}

    friend constexpr bool operator==(MessageStyle, MessageStyle) = default;
};
constexpr MessageStyle operator|(MessageButtons buttons, MessageIcon icon)
{
    return {buttons, icon};
}
constexpr MessageStyle operator|(MessageStyle style, DefaultButton defaultButton)
{
    style.defaultButton = defaultButton;
    return style;
}

inline constexpr MessageButtons vbOKOnly = MessageButtons::OkOnly;
inline constexpr MessageButtons vbYesNo = MessageButtons::YesNo;
inline constexpr MessageIcon vbCritical = MessageIcon::Critical;
inline constexpr MessageIcon vbQuestion = MessageIcon::Question;
inline constexpr MessageIcon vbExclamation = MessageIcon::Exclamation;
inline constexpr MessageIcon vbInformation = MessageIcon::Information;
inline constexpr DefaultButton vbDefaultButton2 = DefaultButton::Second;
inline constexpr DefaultButton vbDefaultButton3 = DefaultButton::Third;
inline constexpr MessageAnswer vbOK = MessageAnswer::Ok;
inline constexpr MessageAnswer vbCancel = MessageAnswer::Cancel;
inline constexpr MessageAnswer vbYes = MessageAnswer::Yes;
inline constexpr MessageAnswer vbNo = MessageAnswer::No;

// What the file-open dialog is asked to show.
struct OpenFileRequest {
    QString filter;   // a wildcard such as "*.jpg"
    QString fileName; // the text in the file-name box at opening
    QString initDir;  // the folder the dialog opens in
};

// What a box of several labelled text boxes is asked to show: one text box per caption, filled
// with the text at the same place.
struct TextsRequest {
    QString title;
    QString prompt;
    QStringList captions;
    QStringList texts;
};

// What the file-save dialog is asked to show.
struct SaveFileRequest {
    QString title;
    QString filter;   // such as "PDF (*.pdf)"
    QString fileName; // the text in the file-name box at opening
};

// A list to choose one line from, with an optional check box under it.
struct ChoiceRequest {
    QString title;
    QString prompt;
    QStringList items;
    int current = -1;    // the line selected at opening; -1 for none
    QString optionText;  // the check box's caption; no check box when empty
    bool optionChecked = false;
};
struct ChoiceAnswer {
    int index = -1; // the chosen line
    bool optionChecked = false;
};

// A box of settings: one row each, a text box, a list to choose from or a check box. A row can belong
// to some choices of the first row only, and shows only while one of them is chosen.
struct SettingRow {
    enum class Kind { Text, Choice, Check };
    QString caption;
    Kind kind = Kind::Text;
    QString value;        // the text; the chosen line's index for a choice; "1" or "0" for a check box
    QStringList items;    // the lines of a choice
    std::vector<int> shownFor; // the first row's lines this row belongs to; empty: all of them
};
struct SettingsRequest {
    QString title;
    QString prompt;
    std::vector<SettingRow> rows;
};

// A box of measured points: a row for each point with its caption and two text boxes, across (x) and down
// (y); under the rows a summary worked out from their texts again whenever one changes; the caller's buttons
// beside "Mégse".
struct MeasuredRow {
    QString caption;
    QString x;
    QString y;
};
struct MeasurementsRequest {
    QString title;
    QString prompt;
    QString xHeading; // above the boxes across
    QString yHeading; // above the boxes down
    std::vector<MeasuredRow> rows;
    std::function<QString(const std::vector<MeasuredRow>&)> summary;
    QStringList buttons; // left to right
};
struct MeasurementsAnswer {
    int button = -1;               // the index in MeasurementsRequest::buttons of the one pressed
    std::vector<MeasuredRow> rows; // as the user left them
};

// Everything that waits for the user in a modal dialog. The program uses the Qt one; tests install
// a scripted one with setDialogs().
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Returns the answer pressed: vbYes or vbNo (also when closed) for vbYesNo; Save, Discard or Cancel (also
    // when closed) for SaveDiscardCancel; Load, Overwrite or Delete, or Cancel (also when closed) for
    // LoadOverwriteCancel and LoadDeleteCancel; else vbOK.
    virtual MessageAnswer messageBox(const QString& prompt, MessageStyle style, const QString& title) = 0;
    // Returns the typed text, or an empty text on Cancel or close. The edit field takes at most
    // maxLength characters (0: any number).
    virtual QString inputBox(const QString& prompt, const QString& title, int maxLength) = 0;
    // Returns the chosen file's full path, or nothing when the user cancels.
    virtual std::optional<QString> openFile(const OpenFileRequest& request) = 0;
    // Returns the texts of the boxes as the user left them on OK, or nothing on Cancel or close.
    virtual std::optional<QStringList> textsBox(const TextsRequest& request) = 0;
    // Shows a pop-up menu of the items at the mouse pointer; returns the index of the item chosen,
    // or nothing when the menu is closed without a choice.
    virtual std::optional<int> popupMenu(const QStringList& items) = 0;
    // Returns the full path typed or chosen, or nothing when the user cancels. Replacing an existing
    // file is confirmed in the dialog.
    virtual std::optional<QString> saveFile(const SaveFileRequest& request) = 0;
    // Returns the chosen line and the check box, or nothing when the user cancels.
    virtual std::optional<ChoiceAnswer> chooseItem(const ChoiceRequest& request) = 0;
    // Returns every row's value as SettingRow::value writes it, hidden rows' included, or nothing when the
    // user cancels.
    virtual std::optional<QStringList> settingsBox(const SettingsRequest& request) = 0;
    // Returns the button pressed and every row as the user left it, or nothing on "Mégse" or close.
    virtual std::optional<MeasurementsAnswer> measurementsBox(const MeasurementsRequest& request) = 0;
};

Dialogs& dialogs();
// Installs another dialog layer and returns the one it replaces.
std::unique_ptr<Dialogs> setDialogs(std::unique_ptr<Dialogs> replacement);

// The program's own calls. The title defaults to the application title.
MessageAnswer MsgBox(const QString& prompt, MessageStyle style = {}, const QString& title = {});
QString InputBox(const QString& prompt, const QString& title = {}, int maxLength = 0);
std::optional<QStringList> TextsBox(const QString& prompt, const QStringList& captions, const QStringList& texts,
                                    const QString& title = {});
std::optional<int> PopupMenu(const QStringList& items);

} // namespace toolkit
