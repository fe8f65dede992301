// The standard boxes are FINAL CUT's message box with the classic titles and the
// classic button order (Yes, No, OK, Cancel); the first button is the default.
#include "message_box.h"

#include <final/final.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "dialogs.h"

namespace {

using ButtonType = finalcut::FMessageBox::ButtonType;

const std::array<const char*, 4> kindTitles{"Warning", "Error", "Information", "Confirm"};

struct ButtonFlag {
    unsigned flag;
    ButtonType type;
};
const std::array<ButtonFlag, 4> buttonFlags{{{mfYesButton, ButtonType::Yes},
                                             {mfNoButton, ButtonType::No},
                                             {mfOKButton, ButtonType::Ok},
                                             {mfCancelButton, ButtonType::Cancel}}};

// The buttons the flags ask for, in the classic order; a box holds three at most.
std::array<ButtonType, 3> buttonsOf(unsigned flags) {
    std::array<ButtonType, 3> buttons{ButtonType::Reject, ButtonType::Reject, ButtonType::Reject};
    std::size_t count = 0;
    for (const auto& button : buttonFlags)
        if ((flags & button.flag) && count < buttons.size()) buttons[count++] = button.type;
    return buttons;
}

unsigned commandOf(ButtonType reply) {
    switch (reply) {
    case ButtonType::Ok: return cmOK;
    case ButtonType::Yes: return cmYes;
    case ButtonType::No: return cmNo;
    default: return cmCancel;
    }
}

// A message box that is centred, or placed at a rectangle of the screen.
class TMessageBox : public finalcut::FMessageBox {
public:
    TMessageBox(const std::string& text, unsigned flags, std::optional<TRect> place)
        : finalcut::FMessageBox{kindTitles[flags & 0x3], finalcut::FString{text},
                                buttonsOf(flags)[0], buttonsOf(flags)[1], buttonsOf(flags)[2],
                                finalcut::FWidget::getMainWidget()},
          place_{place} {
        unsetTitlebarButtonVisibility();
    }

protected:
    void adjustSize() override {
        finalcut::FMessageBox::adjustSize();
        if (!place_) return;
        setGeometry(fromClassicRect(*place_, RectKind::dialog), false);
        fitButtons();
    }

private:
    // The framework lays the buttons out for its own box size: put them on the
    // classic row (the third-last inside the frame) and centre them again.
    void fitButtons() {
        constexpr int gap = 2;
        std::vector<finalcut::FButton*> buttons;
        int total = 0;
        for (auto* child : getChildren()) {
            auto* button = dynamic_cast<finalcut::FButton*>(child);
            if (!button) continue;
            buttons.push_back(button);
            total += int(button->getWidth()) + 1;
        }
        if (buttons.empty()) return;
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

unsigned runBox(const std::string& text, unsigned flags, std::optional<TRect> place) {
    TMessageBox box{text, flags, place};
    return commandOf(box.exec());
}

}  // namespace

unsigned messageBox(const std::string& text, unsigned flags) { return runBox(text, flags, std::nullopt); }

unsigned messageBoxRect(const TRect& rect, const std::string& text, unsigned flags) {
    return runBox(text, flags, rect);
}
