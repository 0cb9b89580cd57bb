#pragma once

#include "toolkit/dialogs/Dialogs.h"

#include <QString>

#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace testsupport {

// A dialog layer that answers from a script and records what it was asked. Installed for the
// lifetime of the object; the previous layer comes back when it goes.
class ScriptedDialogs {
public:
    struct Message {
        QString prompt;
        toolkit::MessageStyle style;
        QString title;
    };
    struct Input {
        QString prompt;
        QString title;
        int maxLength = 0;
    };

    ScriptedDialogs();
    ~ScriptedDialogs();
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // Answers for the coming dialogs, in order. A message box without a scripted answer is answered
    // vbOK (vbNo for a yes-or-no question, vbCancel for the questions with "Mégse"); an input box with an
    // empty text; the open dialog is cancelled; a box of text boxes is cancelled; a pop-up menu is
    // closed without a choice.
    void answerMessage(toolkit::MessageAnswer answer) { state_->messageAnswers.push_back(answer); }
    void answerInput(const QString& text) { state_->inputAnswers.push_back(text); }
    void answerOpenFile(const std::optional<QString>& path) { state_->openAnswers.push_back(path.value_or(QString())); }
    // OK with the texts in the boxes, or Cancel.
    void answerTexts(const QStringList& texts) { state_->textsAnswers.push_back({true, texts}); }
    void cancelTexts() { state_->textsAnswers.push_back({false, {}}); }
    void answerPopup(const std::optional<int>& item) { state_->popupAnswers.push_back(item); }
    // The save dialog and the list choice are cancelled when not scripted.
    void answerSaveFile(const std::optional<QString>& path) { state_->saveAnswers.push_back(path.value_or(QString())); }
    void answerChoice(const std::optional<toolkit::ChoiceAnswer>& answer)
    {
        state_->choiceAnswers.push_back(answer.value_or(toolkit::ChoiceAnswer{}));
    }

    // OK with every row's value (see toolkit::SettingRow), or Cancel (nothing); cancelled when not scripted.
    void answerSettings(const std::optional<QStringList>& values) { state_->settingsAnswers.push_back(values); }
    // The box of measurements: the rows' texts across and down, in the order the box shows them (rows left
    // out keep the texts they were shown with), and the button pressed; or Cancel. Cancelled when not
    // scripted.
    struct Measurements {
        int button = -1;
        std::vector<std::pair<QString, QString>> texts;
    };
    void answerMeasurements(const std::optional<Measurements>& answer)
    {
        state_->measurementsAnswers.push_back(answer.value_or(Measurements{}));
    }

    const std::vector<Message>& messages() const { return state_->messages; }
    const std::vector<Input>& inputs() const { return state_->inputs; }
    const std::vector<toolkit::OpenFileRequest>& openRequests() const { return state_->openRequests; }
    const std::vector<toolkit::TextsRequest>& textsRequests() const { return state_->textsRequests; }
    const std::vector<QStringList>& popupMenus() const { return state_->popupMenus; }
    const std::vector<toolkit::SaveFileRequest>& saveRequests() const { return state_->saveRequests; }
    const std::vector<toolkit::ChoiceRequest>& choiceRequests() const { return state_->choiceRequests; }
    const std::vector<toolkit::SettingsRequest>& settingsRequests() const { return state_->settingsRequests; }
    const std::vector<toolkit::MeasurementsRequest>& measurementsRequests() const { return state_->measurementsRequests; }
    // What each box of measurements summed up, as it was shown and as the answer left its rows.
    struct Summaries {
        QString shown;
        QString answered;
    };
    const std::vector<Summaries>& measurementsSummaries() const { return state_->measurementsSummaries; }

    struct TextsAnswer {
        bool ok = false;
        QStringList texts;
    };
    struct State {
        std::deque<toolkit::MessageAnswer> messageAnswers;
        std::deque<QString> inputAnswers;
        std::deque<QString> openAnswers; // a null text cancels the dialog
        std::vector<Message> messages;
        std::vector<Input> inputs;
        std::vector<toolkit::OpenFileRequest> openRequests;
        std::deque<TextsAnswer> textsAnswers;
        std::deque<std::optional<int>> popupAnswers;
        std::vector<toolkit::TextsRequest> textsRequests;
        std::vector<QStringList> popupMenus;
        std::deque<QString> saveAnswers;                  // a null text cancels
        std::deque<toolkit::ChoiceAnswer> choiceAnswers;  // index -1 cancels
        std::vector<toolkit::SaveFileRequest> saveRequests;
        std::vector<toolkit::ChoiceRequest> choiceRequests;
        std::deque<std::optional<QStringList>> settingsAnswers;
        std::vector<toolkit::SettingsRequest> settingsRequests;
        std::deque<Measurements> measurementsAnswers; // button -1 cancels
        std::vector<toolkit::MeasurementsRequest> measurementsRequests;
        std::vector<Summaries> measurementsSummaries;
    };

private:
    std::shared_ptr<State> state_;
    std::unique_ptr<toolkit::Dialogs> previous_;
};

} // namespace testsupport
