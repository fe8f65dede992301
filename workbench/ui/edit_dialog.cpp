// One answer per editor question; each is a message box or a dialog with its
// exact Romanian text.
#include "edit_dialog.h"

#include <final/final.h>

#include "dialogs.h"
#include "file_dialogs.h"
#include "texts.h"

namespace {

// Counted in characters, not bytes, by fileNameMessage; a cut message with accented letters may
// still be longer than 79 bytes.
constexpr std::size_t maxMessageLength = 79;

// Returns a reference, so a null info needs an object that outlives the call: the function's own
// static empty string. Any other info must point to a std::string, since the cast checks nothing.
const std::string& nameOf(void* info)
{
    static const std::string none;
    return info ? *static_cast<const std::string*>(info) : none;
}

unsigned fileError(const char* text, void* info)
{
    return messageBox(fileNameMessage(text, nameOf(info), "."), mfError | mfOKButton);
}

unsigned saveAs(void* info)
{
    // The caller's string serves both as the starting name and as the place for the answer, so
    // without one there is nowhere to return the name.
    if (!info)
        return cmCancel;
    auto dialog = std::make_unique<TFileDialog>("*.*", texts::saveAsTitle, texts::nameLabel, fdOKButton, hlSaveAsName);
    return execDialog(std::move(dialog), *static_cast<std::string*>(info));
}

unsigned find(void* info)
{
    if (!info)
        return cmCancel;
    return execDialog(createFindDialog(), *static_cast<TFindDialogRec*>(info));
}

unsigned replace(void* info)
{
    if (!info)
        return cmCancel;
    return execDialog(createReplaceDialog(), *static_cast<TReplaceDialogRec*>(info));
}

unsigned replacePrompt(void* info)
{
    // For this question info points to the cursor's TPoint, not to a string or a record.
    const TPoint cursor = info ? *static_cast<const TPoint*>(info) : TPoint{};
    const auto* root = finalcut::FWidget::getMainWidget();
    const int screenWidth = root ? int(root->getDesktopWidth()) : 80;
    const int screenHeight = root ? int(root->getDesktopHeight()) : 25;
    // Two rows come off the screen height for the menu bar and the status line, so a 25-row screen
    // gives replacePromptRect a desktop of 23.
    return messageBoxRect(replacePromptRect(cursor, screenWidth, screenHeight - 2), texts::replacePromptText,
                          mfInformation | mfYesNoCancel);
}

}  // namespace

std::string fileNameMessage(const std::string& before, const std::string& name, const std::string& after)
{
    // The limit covers the joined text, so a long name also costs the message its ending.
    const std::string text = before + name + after;
    // Count characters, not bytes, so that a cut never splits a UTF-8 sequence.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A byte of the form 10xxxxxx continues a character already counted. The cut therefore
        // falls on the first byte of the 80th character, and a text of exactly 79 comes back
        // whole.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            continue;
        if (characters == maxMessageLength)
            return text.substr(0, i);
        ++characters;
    }
    return text;
}

TRect replacePromptRect(const TPoint& cursor, int deskWidth, int deskHeight)
{
    constexpr int deskTop = 1;  // the desktop's first row on the screen
    TRect box{0, 1, 40, 8};
    const int right = (deskWidth - box.bx) / 2;
    box.ax += right;
    box.bx += right;
    // On an 80 by 23 desktop the box spans columns 20 to 60 and lineBelow is 10. A cursor on row
    // 11 leaves it at screen rows 2 to 9; one on row 10 moves it down 13, to rows 15 to 22.
    const int lineBelow = box.by + deskTop + 1;
    if (cursor.y <= lineBelow) {
        const int down = deskHeight - box.by - 2;
        box.ay += down;
        box.by += down;
    }
    return TRect{box.ax, box.ay + deskTop, box.bx, box.by + deskTop};
}

unsigned doEditDialog(int dialog, void* info)
{
    // The code decides what info must point to: a string for the file questions, a find or replace
    // record, or a point. A mismatch is not detected.
    switch (dialog) {
    case edOutOfMemory:
        return messageBox(texts::editorOutOfMemoryText, mfError | mfOKButton);
    case edReadError:
        return fileError(texts::readErrorText, info);
    case edNotAFile:
        return fileError(texts::notAFileText, info);
    case edWriteError:
        return fileError(texts::writeErrorText, info);
    case edCreateError:
        return fileError(texts::createErrorText, info);
    case edSaveModify:
        return messageBox(fileNameMessage("", nameOf(info), texts::saveModifyText), mfInformation | mfYesNoCancel);
    case edReplaceFile:
        return messageBox(fileNameMessage(texts::replaceFileStart, nameOf(info), texts::replaceFileEnd),
                          mfConfirmation | mfYesButton | mfNoButton);
    case edSaveUntitled:
        return messageBox(texts::saveUntitledText, mfInformation | mfYesNoCancel);
    case edChangedOnDisk:
        // The whole question, however long the name: the box breaks it into lines.
        return messageBox(nameOf(info) + texts::changedOnDiskText, mfConfirmation | mfYesButton | mfNoButton);
    case edSaveAs:
        return saveAs(info);
    case edFind:
        return find(info);
    case edSearchFailed:
        return messageBox(texts::searchFailedText, mfError | mfOKButton);
    case edWrapSearch:
        return messageBox(texts::wrapSearchText, mfConfirmation | mfYesButton | mfNoButton);
    case edReplace:
        return replace(info);
    case edReplacePrompt:
        return replacePrompt(info);
    default:
        return cmCancel;
    }
}
