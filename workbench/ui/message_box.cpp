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

// A message box that is centred, or placed at a rectangle of the screen.
class TMessageBox : public finalcut::FMessageBox {
public:
    TMessageBox(const std::string& text, unsigned flags, std::optional<TRect> place,
                const std::vector<std::string>& labels = {})
        : finalcut::FMessageBox{kindTitles[flags & 0x3], finalcut::FString{text}, buttonsOf(flags)[0],
                                buttonsOf(flags)[1],     buttonsOf(flags)[2],     finalcut::FWidget::getMainWidget()},
          place_{place}
    {
        unsetTitlebarButtonVisibility();
        relabelButtons(buttonsOf(flags), labels);
    }

protected:
    void adjustSize() override
    {
        finalcut::FMessageBox::adjustSize();
        if (!place_)
            return;
        setGeometry(fromClassicRect(*place_, RectKind::dialog), false);
        fitButtons();
    }

private:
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

    std::optional<TRect> place_;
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
