/*
 * A Layer installed through setDialogs shares one State with the ScriptedDialogs that made it:
 * answers queued on the owner and requests recorded by the layer meet there. Each dialog method
 * first records what it was asked, then takes the front of its own answer queue, or a fixed
 * cancelling answer when that queue is empty. The shared_ptr keeps State alive while either holder
 * has it. state_ must exist before the layer that copies it is built.
 */
#include "tests/support/ScriptedDialogs.h"

namespace testsupport {

namespace {

class Layer final : public toolkit::Dialogs {
public:
    explicit Layer(std::shared_ptr<ScriptedDialogs::State> state) : state_(std::move(state)) {}

    toolkit::MessageAnswer messageBox(const QString& prompt, toolkit::MessageStyle style, const QString& title) override
    {
        // Recorded before answering, so messages() lists every box, scripted or not.
        state_->messages.push_back({prompt, style, title});
        if (state_->messageAnswers.empty()) {
            // Unanswered, a question keeps what it asks about: No, or Cancel.
            switch (style.buttons) {
            case toolkit::MessageButtons::YesNo: return toolkit::vbNo;
            case toolkit::MessageButtons::SaveDiscardCancel:
            case toolkit::MessageButtons::LoadOverwriteCancel:
            case toolkit::MessageButtons::LoadDeleteCancel:
            case toolkit::MessageButtons::PrintAnywayCancel: return toolkit::vbCancel;
            // OkOnly falls out of the switch to vbOK below, as does any style with no case here.
            case toolkit::MessageButtons::OkOnly: break;
            }
            return toolkit::vbOK;
        }
        // A scripted answer is returned as given, whatever buttons the box shows.
        const toolkit::MessageAnswer answer = state_->messageAnswers.front();
        state_->messageAnswers.pop_front();
        return answer;
    }

    QString inputBox(const QString& prompt, const QString& title, int maxLength) override
    {
        state_->inputs.push_back({prompt, title, maxLength});
        // Unscripted, the box gives a null text.
        if (state_->inputAnswers.empty()) {
            return {};
        }
        QString answer = state_->inputAnswers.front();
        state_->inputAnswers.pop_front();
        // The edit field stops taking characters at its limit, as the real one does.
        return maxLength > 0 ? answer.left(maxLength) : answer;
    }

    std::optional<QString> openFile(const toolkit::OpenFileRequest& request) override
    {
        state_->openRequests.push_back(request);
        // An empty queue and a scripted null text (answerOpenFile(nullopt)) both cancel.
        if (state_->openAnswers.empty()) {
            return std::nullopt;
        }
        const QString answer = state_->openAnswers.front();
        state_->openAnswers.pop_front();
        if (answer.isNull()) {
            return std::nullopt;
        }
        return answer;
    }

    std::optional<QStringList> textsBox(const toolkit::TextsRequest& request) override
    {
        state_->textsRequests.push_back(request);
        if (state_->textsAnswers.empty()) {
            return std::nullopt;
        }
        const ScriptedDialogs::TextsAnswer answer = state_->textsAnswers.front();
        state_->textsAnswers.pop_front();
        // cancelTexts() queues ok=false, which cancels whatever texts the entry holds.
        if (!answer.ok) {
            return std::nullopt;
        }
        return answer.texts;
    }

    std::optional<int> popupMenu(const QStringList& items) override
    {
        state_->popupMenus.push_back(items);
        if (state_->popupAnswers.empty()) {
            return std::nullopt;
        }
        // A scripted nullopt closes the menu like an empty queue; an index is passed on as given.
        const std::optional<int> answer = state_->popupAnswers.front();
        state_->popupAnswers.pop_front();
        return answer;
    }

    std::optional<QString> saveFile(const toolkit::SaveFileRequest& request) override
    {
        state_->saveRequests.push_back(request);
        // Unscripted, next() yields a null QString, the same value answerSaveFile(nullopt) queues,
        // so both cancel.
        const QString answer = next(state_->saveAnswers, QString());
        return answer.isNull() ? std::nullopt : std::optional<QString>(answer);
    }

    std::optional<QStringList> settingsBox(const toolkit::SettingsRequest& request) override
    {
        state_->settingsRequests.push_back(request);
        // A scripted nullopt and an empty queue both cancel.
        if (state_->settingsAnswers.empty()) {
            return std::nullopt;
        }
        const std::optional<QStringList> answer = state_->settingsAnswers.front();
        state_->settingsAnswers.pop_front();
        return answer;
    }

    std::optional<toolkit::MeasurementsAnswer> measurementsBox(const toolkit::MeasurementsRequest& request) override
    {
        state_->measurementsRequests.push_back(request);
        // Unscripted, the default Measurements has button -1 and no texts, so the box is cancelled
        // below.
        const ScriptedDialogs::Measurements answer = next(state_->measurementsAnswers, ScriptedDialogs::Measurements{});
        // Starts from the rows as shown: e.g. 3 rows and 2 scripted pairs change rows 0 and 1
        // only, row 2 keeps its texts, and pairs beyond the rows are ignored.
        std::vector<toolkit::MeasuredRow> rows = request.rows;
        for (std::size_t k = 0; k < rows.size() && k < answer.texts.size(); ++k) {
            rows[k].x = answer.texts[k].first;
            rows[k].y = answer.texts[k].second;
        }
        // The request's own summary function on the given rows, or a null text where the request
        // has none.
        const auto summary = [&request](const std::vector<toolkit::MeasuredRow>& shown) {
            return request.summary ? request.summary(shown) : QString();
        };
        // Recorded even when the box is cancelled, so each box gets one Summaries entry.
        state_->measurementsSummaries.push_back({summary(request.rows), summary(rows)});
        // Any negative button cancels, not only -1.
        if (answer.button < 0) {
            return std::nullopt;
        }
        return toolkit::MeasurementsAnswer{answer.button, rows};
    }

    std::optional<toolkit::ChoiceAnswer> chooseItem(const toolkit::ChoiceRequest& request) override
    {
        state_->choiceRequests.push_back(request);
        // An unscripted box gets ChoiceAnswer{}, the same value answerChoice(nullopt) queues; any
        // negative index cancels.
        const toolkit::ChoiceAnswer answer = next(state_->choiceAnswers, toolkit::ChoiceAnswer{});
        return answer.index < 0 ? std::nullopt : std::optional<toolkit::ChoiceAnswer>(answer);
    }


private:
    // The next scripted answer, or `cancel` when none is left.
    template <class T>
    static T next(std::deque<T>& answers, const T& cancel)
    {
        if (answers.empty()) {
            return cancel;
        }
        // Copied before pop_front, which destroys the front element.
        T answer = answers.front();
        answers.pop_front();
        return answer;
    }

    // Shared with the ScriptedDialogs that made the layer, which fills the queues and reads the
    // records.
    std::shared_ptr<ScriptedDialogs::State> state_;
};

} // namespace

// state_ is declared before previous_, so it exists when the layer takes its copy; previous_ keeps
// what setDialogs hands back.
ScriptedDialogs::ScriptedDialogs()
    : state_(std::make_shared<State>()), previous_(toolkit::setDialogs(std::make_unique<Layer>(state_)))
{
}

ScriptedDialogs::~ScriptedDialogs()
{
    // Puts the earlier layer back; State stays alive as long as the layer still holds its copy.
    toolkit::setDialogs(std::move(previous_));
}

} // namespace testsupport
