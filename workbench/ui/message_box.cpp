// The standard boxes are FINAL CUT's message box with the classic titles and the
// classic button order (Yes, No, OK, Cancel); the first button is the default.
#include "message_box.h"

#include <final/final.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "dialogs.h"
#include "menus.h"
#include "texts.h"

namespace {

using ButtonType = finalcut::FMessageBox::ButtonType;

const std::array<const char*, 4> kindTitles{texts::warningTitle, texts::errorTitle, texts::informationTitle,
                                            texts::confirmTitle};

struct ButtonFlag {
    unsigned flag;
    ButtonType type;
    const char* label;
};
const std::array<ButtonFlag, 4> buttonFlags{{{mfYesButton, ButtonType::Yes, texts::yesButton},
                                             {mfNoButton, ButtonType::No, texts::noButton},
                                             {mfOKButton, ButtonType::Ok, texts::okButton},
                                             {mfCancelButton, ButtonType::Cancel, texts::cancelTitle}}};

// The buttons the flags ask for, in the classic order; a box holds three at most.
std::array<ButtonType, 3> buttonsOf(unsigned flags)
{
    std::array<ButtonType, 3> buttons{ButtonType::Reject, ButtonType::Reject, ButtonType::Reject};
    std::size_t count = 0;
    for (const auto& button : buttonFlags)
        if ((flags & button.flag) && count < buttons.size())
            buttons[count++] = button.type;
    return buttons;
}

// The Romanian label of a button; the framework's own labels are English.
std::string labelOf(ButtonType type)
{
    for (const auto& button : buttonFlags)
        if (button.type == type)
            return hotLetterText(button.label);
    return {};
}

unsigned commandOf(ButtonType reply)
{
    switch (reply) {
    case ButtonType::Ok:
        return cmOK;
    case ButtonType::Yes:
        return cmYes;
    case ButtonType::No:
        return cmNo;
    default:
        return cmCancel;
    }
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return lines;
        start = end + 1;
    }
}

// A message box that is centred, or placed at a rectangle of the screen. A text
// taller than the desktop shows as many of its lines as fit, and Up, Down,
// PgUp, PgDn, Home and End scroll through it.
class TMessageBox : public finalcut::FMessageBox {
public:
    TMessageBox(const std::string& text, unsigned flags, std::optional<TRect> place,
                const std::vector<std::string>& labels = {})
        : finalcut::FMessageBox{kindTitles[flags & 0x3], finalcut::FString{text}, buttonsOf(flags)[0],
                                buttonsOf(flags)[1],     buttonsOf(flags)[2],     finalcut::FWidget::getMainWidget()},
          lines_{linesOf(text)},
          place_{place}
    {
        unsetTitlebarButtonVisibility();
        relabelButtons(buttonsOf(flags), labels);
        rowsAroundText_ = int(getHeight()) - int(lines_.size());
        fitText();
    }

    void onKeyPress(finalcut::FKeyEvent* event) override
    {
        const int shown = shownLines();
        if (shown < int(lines_.size())) {
            const int moved = scrollBy(event->key(), shown);
            if (moved != 0) {
                event->accept();
                first_ = std::clamp(first_ + moved, 0, int(lines_.size()) - shown);
                showLines(shown);
                redraw();
                return;
            }
        }
        finalcut::FMessageBox::onKeyPress(event);
    }

protected:
    void adjustSize() override
    {
        finalcut::FMessageBox::adjustSize();
        if (place_) {
            setGeometry(fromClassicRect(*place_, RectKind::dialog), false);
            fitButtons();
            return;
        }
        fitText();
    }

private:
    // The box's empty rows between its text and its buttons, which go on a low desktop.
    static constexpr int spareRows = 2;

    int deskRows() const { return int(getDesktopHeight()) - 2; }

    int shownLines() const
    {
        const int room = deskRows() - (rowsAroundText_ - spareRows);
        return std::clamp(room, 1, int(lines_.size()));
    }

    static int scrollBy(finalcut::FKey key, int page)
    {
        switch (key) {
        case finalcut::FKey::Up:
            return -1;
        case finalcut::FKey::Down:
            return 1;
        case finalcut::FKey::Page_up:
            return -page;
        case finalcut::FKey::Page_down:
            return page;
        case finalcut::FKey::Home:
        case finalcut::FKey::Find:  // Home and End as xterm's description names them
            return -int(1u << 20);
        case finalcut::FKey::End:
        case finalcut::FKey::Select:
            return int(1u << 20);
        default:
            return 0;
        }
    }

    // Shows the lines of the text that fit the desktop, and places the box on it.
    void fitText()
    {
        if (fitting_ || place_)
            return;
        fitting_ = true;
        const int shown = shownLines();
        first_ = std::clamp(first_, 0, int(lines_.size()) - shown);
        showLines(shown);
        // A box that fits keeps the framework's place for it.
        if (rowsAroundText_ + int(lines_.size()) > deskRows())
            keepOnDesktop(*this);
        fitting_ = false;
    }

    void showLines(int shown)
    {
        if (std::size_t(shown) == shownText_ && shown == int(lines_.size()))
            return;
        std::string text;
        for (int i = first_; i < first_ + shown; ++i)
            text += (i > first_ ? "\n" : "") + lines_[std::size_t(i)];
        shownText_ = std::size_t(shown);
        setText(finalcut::FString{text});
        const int over = int(getHeight()) - deskRows();
        if (over <= 0)
            return;
        setHeight(getHeight() - std::size_t(std::min(over, spareRows)), false);
        // The framework keeps its buttons on the fourth row from the box's bottom.
        for (auto* child : getChildren())
            if (auto* button = dynamic_cast<finalcut::FButton*>(child))
                button->setY(int(getHeight()) - 4, false);
    }

    // The framework makes its buttons in the order it was given them, with
    // English labels; every label fits the framework's narrowest button.
    void relabelButtons(const std::array<ButtonType, 3>& types, const std::vector<std::string>& labels)
    {
        std::size_t index = 0;
        for (auto* child : getChildren()) {
            auto* button = dynamic_cast<finalcut::FButton*>(child);
            if (!button || index == types.size())
                continue;
            const std::string label = index < labels.size() ? hotLetterText(labels[index]) : labelOf(types[index]);
            button->setText(finalcut::FString{label});
            ++index;
        }
    }

    // The framework lays the buttons out for its own box size: put them on the
    // classic row (the third-last inside the frame) and centre them again.
    void fitButtons()
    {
        constexpr int gap = 2;
        std::vector<finalcut::FButton*> buttons;
        int total = 0;
        for (auto* child : getChildren()) {
            auto* button = dynamic_cast<finalcut::FButton*>(child);
            if (!button)
                continue;
            buttons.push_back(button);
            total += int(button->getWidth()) + 1;
        }
        if (buttons.empty())
            return;
        total += gap * int(buttons.size() - 1);
        const int inside = int(getWidth()) - 2;
        int column = std::max(1, (inside - total) / 2 + 1);
        const int row = int(getHeight()) - 4;  // above the shadow row and the frame
        for (auto* button : buttons) {
            button->setPos(finalcut::FPoint{column, row}, false);
            column += int(button->getWidth()) + 1 + gap;
        }
    }

    std::vector<std::string> lines_;
    int rowsAroundText_{0};                 // title, frame, margins and buttons, as the framework lays the box out
    std::size_t shownText_{lines_.size()};  // the lines of the text on the box now
    int first_{0};                          // the first of them
    std::optional<TRect> place_;
    bool fitting_{false};
};

// Room for a line of text: the screen less the box's frame and margins.
std::size_t lineRoom()
{
    constexpr std::size_t margins = 8;
    constexpr std::size_t narrowest = 20;
    const auto* root = finalcut::FWidget::getMainWidget();
    const std::size_t width = root ? root->getDesktopWidth() : 80;
    return width > narrowest + margins ? width - margins : narrowest;
}

unsigned runBox(const std::string& text, unsigned flags, std::optional<TRect> place,
                const std::vector<std::string>& labels = {})
{
    const auto reply = TMessageBox{wrapMessage(text, lineRoom()), flags, place, labels}.exec();
    activateFrontWindow();
    return commandOf(reply);
}

// Where a line of text may end: the count of bytes that make up its first
// width characters (UTF-8 sequences count once).
std::size_t bytesForCharacters(const std::string& line, std::size_t width)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if ((static_cast<unsigned char>(line[i]) & 0xC0) == 0x80)
            continue;
        if (characters == width)
            return i;
        ++characters;
    }
    return line.size();
}

std::string wrapLine(std::string line, std::size_t width)
{
    std::string result;
    while (true) {
        const std::size_t fits = bytesForCharacters(line, width);
        if (fits == line.size())
            return result + line;
        std::size_t cut = line.rfind(' ', fits);
        const bool atBlank = cut != std::string::npos && cut > 0;
        if (!atBlank)
            cut = fits;
        result += line.substr(0, cut) + "\n";
        line.erase(0, atBlank ? cut + 1 : cut);
    }
}

}  // namespace

std::string wrapMessage(const std::string& text, std::size_t width)
{
    if (width == 0)
        return text;
    std::string result;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        result += wrapLine(text.substr(start, end == std::string::npos ? std::string::npos : end - start), width);
        if (end == std::string::npos)
            return result;
        result += '\n';
        start = end + 1;
    }
}

unsigned messageBox(const std::string& text, unsigned flags)
{
    return runBox(text, flags, std::nullopt);
}

void reportOutOfMemory()
{
    messageBox(texts::outOfMemoryText, mfError | mfOKButton);
}

unsigned messageBoxRect(const TRect& rect, const std::string& text, unsigned flags)
{
    return runBox(text, flags, rect);
}

unsigned messageBoxLabelled(const std::string& text, unsigned flags, const std::vector<std::string>& labels)
{
    return runBox(text, flags, std::nullopt, labels);
}
