// The trace dialog and the progress box.
#include "trace_dialogs.h"

#include <memory>

#include "dialogs.h"
#include "history.h"
#include "texts.h"

namespace {

// History lists of the trace dialog's inputs.
constexpr int hlTraceInput = 20;
constexpr int hlTraceVariables = 21;
constexpr int hlTraceSteps = 22;
constexpr std::size_t traceFieldLength = 80;
constexpr int progressCheckMs = 100;

// Adds one labelled input with its history button: the label on `row`, the input right below it,
// the button in columns 42 to 45 beside it. The input is made first because both the label and the
// history take a pointer to it.
void insertTraceInput(TDialog* dialog, int row, const char* label, std::size_t capacity, int historyId)
{
    auto* line = new TInputLine{{3, row + 1, 42, row + 2}, capacity, dialog};
    new TLabel{{2, row, 42, row + 1}, label, line, dialog};
    line->setHistory(new THistory{{42, row + 1, 45, row + 2}, line, historyId, dialog});
}

// The three groups start at rows 2, 5 and 8, which leaves a blank row after each and row 11 for
// the buttons. Their order (input, variables, steps) is the one askTraceSettings uses for
// record.texts, so change both together.
std::unique_ptr<TDialog> createTraceDialog()
{
    auto dialog = std::make_unique<TDialog>(TRect{0, 0, 48, 14}, texts::traceDialogTitle);
    dialog->centre();
    insertTraceInput(dialog.get(), 2, texts::traceInputLabel, traceFieldLength, hlTraceInput);
    insertTraceInput(dialog.get(), 5, texts::traceVariablesLabel, traceFieldLength, hlTraceVariables);
    insertTraceInput(dialog.get(), 8, texts::traceStepsLabel, 8, hlTraceSteps);
    new TButton{{24, 11, 34, 13}, texts::okTitle, cmOK, bfDefault, dialog.get()};
    new TButton{{35, 11, 45, 13}, texts::cancelTitle, cmCancel, bfNormal, dialog.get()};
    return dialog;
}

// The last whole line of text as a count of rows (urmarire writes one number a line), or 0.
std::size_t lastCount(const std::string& text)
{
    const std::size_t end = text.rfind('\n');
    if (end == std::string::npos)
        return 0;
    // With the newline at index 0, `end - 1` would wrap around, so that case is settled first; the
    // line is then empty and counts as 0.
    const std::size_t previous = end == 0 ? std::string::npos : text.rfind('\n', end - 1);
    const std::size_t start = previous == std::string::npos ? 0 : previous + 1;
    const std::string line = text.substr(start, end - start);
    // At most nine digits pass, so the value fits an unsigned long of 32 bits and std::stoul
    // cannot throw.
    const bool number = !line.empty() && line.size() < 10 && line.find_first_not_of("0123456789") == std::string::npos;
    return number ? std::stoul(line) : 0;
}

// The progress box: the count of rows so far, checked on a timer; it ends by itself when
// the command has ended.
class TTraceProgress : public TDialog {
public:
    explicit TTraceProgress(platform::BackgroundCommand& command)
        : TDialog{TRect{0, 0, 36, 7}, texts::traceDialogTitle}, command_{command}
    {
        centre();
        count_ = new finalcut::FLabel{this};
        count_->setGeometry(finalcut::FPoint{3, 2}, finalcut::FSize{30, 1});
        auto* hint = new finalcut::FLabel{finalcut::FString{texts::traceStopHint}, this};
        hint->setGeometry(finalcut::FPoint{3, 4}, finalcut::FSize{30, 1});
        showCount();
        addTimer(progressCheckMs);
    }

    void onTimer(finalcut::FTimerEvent*) override
    {
        // collect() comes first, so that the count and the finished() test in this tick both
        // follow it.
        command_.collect();
        showCount();
        if (command_.finished()) {
            // The timer goes before the modal loop is ended, so no later tick can call endModal
            // again. The cmOK is what waitWithProgress tells apart from cmCancel.
            delOwnTimers();
            endModal(cmOK);
        }
    }

private:
    void showCount()
    {
        count_->setText(finalcut::FString{texts::traceProgressText + std::to_string(lastCount(command_.errors()))});
        count_->redraw();
    }

    // Held by reference: the command must outlive the box.
    platform::BackgroundCommand& command_;
    finalcut::FLabel* count_{nullptr};
};

}  // namespace

bool askTraceSettings(TraceSettings& settings)
{
    DialogRecord record;
    // An empty cap is replaced by the default before the dialog opens; the other two texts go in
    // as they are.
    record.texts = {settings.input, settings.variables,
                    settings.maxSteps.empty() ? std::string(texts::traceDefaultSteps) : settings.maxSteps};
    if (execDialog(createTraceDialog(), &record) == cmCancel)
        return false;
    // Makes the three indexes below valid whatever number of texts came back. A cancelled dialog
    // has already returned, leaving settings untouched.
    record.texts.resize(3);
    settings = {record.texts[0], record.texts[1], record.texts[2]};
    return true;
}

bool waitWithProgress(platform::BackgroundCommand& command)
{
    // Any result but cmCancel counts as the command's own end; only a cancel has to stop it here.
    const bool ended = execDialog(std::make_unique<TTraceProgress>(command)) != cmCancel;
    if (!ended)
        command.stop();
    return ended;
}
