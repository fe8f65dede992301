// The classic look: a blue desktop, blue editor windows with a double-line
// frame, grey dialogs and menus, green buttons. The named colours serve the
// widgets the workbench draws itself; TClassicTheme gives FINAL CUT's stock
// widgets (menus, status line, dialogs, buttons, boxes) the same colours.
#pragma once

#include <final/final.h>

namespace palette {

using finalcut::FColor;

// An aggregate whose braces fill the foreground first and then the background. Both have the same
// type, so a swapped pair still compiles and only shows on the screen.
struct ColorPair {
    FColor fg;
    FColor bg;
};

// The desktop: a light shade pattern over blue.
constexpr ColorPair desktop{FColor::LightGray, FColor::Blue};
// The escape keeps this character independent of the encoding the source is read in.
constexpr wchar_t desktopPattern = L'\u2591';  // ░

// Editor windows.
constexpr ColorPair windowFrameActive{FColor::White, FColor::Blue};
constexpr ColorPair windowFramePassive{FColor::LightGray, FColor::Blue};
constexpr ColorPair windowFrameDragging{FColor::LightGreen, FColor::Blue};
constexpr ColorPair windowFrameIcon{FColor::LightGreen, FColor::Blue};
constexpr ColorPair windowTitle{FColor::White, FColor::Blue};
constexpr ColorPair scrollBar{FColor::Blue, FColor::Cyan};
constexpr ColorPair editorText{FColor::Yellow, FColor::Blue};
// The selection gives text a new background as well as a new foreground, so the syntax colours
// below, which all lie on blue, do not carry over into it by themselves.
constexpr ColorPair editorSelection{FColor::Blue, FColor::LightGray};
// Control characters and bytes that are not UTF-8 text.
constexpr ColorPair editorPlaceholder{FColor::LightRed, FColor::Blue};
// Takes the LightGray background of editorSelection, so a placeholder inside a selection still
// reads as selected, while its red foreground still tells it from plain text.
constexpr ColorPair editorPlaceholderSelected{FColor::Red, FColor::LightGray};
// The debugger's marks on whole lines: where the program stopped, and a breakpoint.
constexpr ColorPair editorExecutionBar{FColor::White, FColor::Cyan};
constexpr ColorPair editorBreakpoint{FColor::White, FColor::Red};
// For a line that carries both marks: the Cyan background comes from the execution bar and the red
// of the breakpoint moves to the foreground, so neither mark hides the other.
constexpr ColorPair editorExecutionOnBreakpoint{FColor::LightRed, FColor::Cyan};
// Syntax colours of .psc and .c windows, on the editor's blue.
constexpr ColorPair syntaxKeyword{FColor::White, FColor::Blue};
// Shares its colours with syntaxFunction and syntaxPreprocessor, as syntaxString does with
// syntaxCharacter. They are separate constants, so one kind can be recoloured without touching the
// others.
constexpr ColorPair syntaxWordOperator{FColor::LightGreen, FColor::Blue};
constexpr ColorPair syntaxFunction{FColor::LightGreen, FColor::Blue};
constexpr ColorPair syntaxString{FColor::LightCyan, FColor::Blue};
constexpr ColorPair syntaxCharacter{FColor::LightCyan, FColor::Blue};
constexpr ColorPair syntaxNumber{FColor::LightMagenta, FColor::Blue};
constexpr ColorPair syntaxComment{FColor::LightGray, FColor::Blue};
constexpr ColorPair syntaxPreprocessor{FColor::LightGreen, FColor::Blue};

// Dialogs and message boxes.
constexpr ColorPair dialog{FColor::Black, FColor::LightGray};
// TClassicTheme also gives these colours to the title bar of an active window, and those of dialog
// to an inactive one, so the two differ only in the foreground: White against Black.
constexpr ColorPair dialogFrameActive{FColor::White, FColor::LightGray};
constexpr ColorPair dialogLabelHotkey{FColor::Yellow, FColor::LightGray};
// The theme uses this pair for an input field with the focus and for one without it, so a stock
// field does not change colour when the focus moves.
constexpr ColorPair inputLine{FColor::White, FColor::Blue};
constexpr ColorPair cluster{FColor::Black, FColor::Cyan};
// Differs from cluster in the foreground alone. The theme's toggle buttons therefore keep their
// Cyan background when they gain the focus.
constexpr ColorPair clusterFocus{FColor::White, FColor::Cyan};
constexpr ColorPair clusterHotkey{FColor::Yellow, FColor::Cyan};
constexpr ColorPair button{FColor::Black, FColor::Green};
constexpr ColorPair buttonFocus{FColor::White, FColor::Green};
constexpr ColorPair buttonDefault{FColor::LightCyan, FColor::Green};
constexpr ColorPair buttonHotkey{FColor::Yellow, FColor::Green};
// Besides buttons, the theme takes this pair for inactive labels and inactive input fields.
// Changing it changes all three.
constexpr ColorPair buttonDisabled{FColor::DarkGray, FColor::LightGray};
constexpr ColorPair listNormal{FColor::Black, FColor::Cyan};
// Serves the current list element both with and without the focus in the theme, so a stock list
// keeps its bar when the focus goes elsewhere.
constexpr ColorPair listFocus{FColor::White, FColor::Green};
constexpr ColorPair listSelected{FColor::Yellow, FColor::Cyan};
constexpr ColorPair errorBox{FColor::White, FColor::Red};

// Menus and the status line.
constexpr ColorPair menu{FColor::Black, FColor::LightGray};
constexpr ColorPair menuDisabled{FColor::DarkGray, FColor::LightGray};
// Shared with the status line: the theme draws menu, menuHotkey, menuSelected and
// menuSelectedHotkey from here for the status bar too, so a change to one of them shows in both
// places.
constexpr ColorPair menuHotkey{FColor::Red, FColor::LightGray};
constexpr ColorPair menuSelected{FColor::Black, FColor::Green};
constexpr ColorPair menuSelectedHotkey{FColor::Red, FColor::Green};

}  // namespace palette

// FINAL CUT's colour theme in the classic colours; install it once at start
// with finalcut::FWidget::setColorTheme<TClassicTheme>().
class TClassicTheme final : public finalcut::FWidgetColors {
public:
    // The qualified name spells out which version runs: during construction a virtual call would
    // not reach a further derived class anyway. A new theme object thus has its colours at once.
    TClassicTheme() { TClassicTheme::setColorTheme(); }

    finalcut::FString getClassName() const override { return "TClassicTheme"; }

    // Copies the palette into the colour members inherited from FWidgetColors; a member not named
    // here keeps what the base gave it. Class members are looked up before names from the using
    // directive, so a palette constant named like an inherited member would be hidden by it in
    // this function.
    void setColorTheme() override
    {
        using namespace palette;
        set(term_fg, term_bg, desktop);
        set(list_fg, list_bg, listNormal);
        set(selected_list_fg, selected_list_bg, listSelected);
        set(current_element_focus_fg, current_element_focus_bg, listFocus);
        set(current_element_fg, current_element_bg, listFocus);
        // Only a foreground is set here; Yellow stands apart from the White that listFocus gives
        // the current element.
        current_inc_search_element_fg = FColor::Yellow;
        set(selected_current_element_focus_fg, selected_current_element_focus_bg, {FColor::Yellow, FColor::Green});
        set(selected_current_element_fg, selected_current_element_bg, {FColor::Yellow, FColor::Green});
        set(label_fg, label_bg, dialog);
        set(label_inactive_fg, label_inactive_bg, buttonDisabled);
        set(label_hotkey_fg, label_hotkey_bg, dialogLabelHotkey);
        label_emphasis_fg = FColor::White;
        label_ellipsis_fg = FColor::DarkGray;
        set(inputfield_active_focus_fg, inputfield_active_focus_bg, inputLine);
        set(inputfield_active_fg, inputfield_active_bg, inputLine);
        set(inputfield_inactive_fg, inputfield_inactive_bg, buttonDisabled);
        set(dialog_fg, dialog_bg, dialog);
        dialog_resize_fg = FColor::LightGreen;
        dialog_emphasis_fg = FColor::White;
        set(error_box_fg, error_box_bg, errorBox);
        // Yellow rather than the White used for emphasis in dialogs, because the ordinary text of
        // an error box is White already.
        error_box_emphasis_fg = FColor::Yellow;
        set(tooltip_fg, tooltip_bg, {FColor::Black, FColor::Cyan});
        set(shadow_fg, shadow_bg, {FColor::DarkGray, FColor::Black});
        set(toggle_button_active_focus_fg, toggle_button_active_focus_bg, clusterFocus);
        set(toggle_button_active_fg, toggle_button_active_bg, cluster);
        set(toggle_button_inactive_fg, toggle_button_inactive_bg, {FColor::DarkGray, FColor::Cyan});
        set(button_active_focus_fg, button_active_focus_bg, buttonFocus);
        set(button_active_fg, button_active_bg, button);
        set(button_inactive_fg, button_inactive_bg, buttonDisabled);
        // Just the foreground of the pair is handed on; its Green equals the background of button
        // and buttonFocus, and so matches the button in either state.
        button_hotkey_fg = buttonHotkey.fg;
        set(titlebar_active_fg, titlebar_active_bg, dialogFrameActive);
        set(titlebar_inactive_fg, titlebar_inactive_bg, dialog);
        set(titlebar_button_fg, titlebar_button_bg, {FColor::LightGreen, FColor::LightGray});
        set(titlebar_button_focus_fg, titlebar_button_focus_bg, {FColor::White, FColor::Green});
        set(menu_active_focus_fg, menu_active_focus_bg, menuSelected);
        set(menu_active_fg, menu_active_bg, menu);
        set(menu_inactive_fg, menu_inactive_bg, menuDisabled);
        set(menu_hotkey_fg, menu_hotkey_bg, menuHotkey);
        set(statusbar_fg, statusbar_bg, menu);
        set(statusbar_hotkey_fg, statusbar_hotkey_bg, menuHotkey);
        statusbar_separator_fg = FColor::Black;
        set(statusbar_active_fg, statusbar_active_bg, menuSelected);
        set(statusbar_active_hotkey_fg, statusbar_active_hotkey_bg, menuSelectedHotkey);
        set(scrollbar_fg, scrollbar_bg, scrollBar);
        set(scrollbar_button_fg, scrollbar_button_bg, scrollBar);
        set(scrollbar_button_inactive_fg, scrollbar_button_inactive_bg, scrollBar);
        set(progressbar_fg, progressbar_bg, {FColor::Blue, FColor::LightGray});
    }

private:
    // Writes through references to two members of the base, so the order of the first two
    // arguments matters as much as that in the pair. With menuSelected, {Black, Green}, the first
    // member becomes Black and the second Green.
    static void set(finalcut::FColor& fg, finalcut::FColor& bg, palette::ColorPair pair)
    {
        fg = pair.fg;
        bg = pair.bg;
    }
};
