// Command numbers, help contexts and message box flags shared by the whole workbench.
#pragma once

// The framework's standard commands, with their usual numbers.
constexpr int cmValid = 0;
constexpr int cmQuit = 1;
constexpr int cmMenu = 3;
constexpr int cmClose = 4;
constexpr int cmZoom = 5;
constexpr int cmResize = 6;
constexpr int cmNext = 7;
constexpr int cmPrev = 8;
constexpr int cmOK = 10;
constexpr int cmCancel = 11;
constexpr int cmYes = 12;
constexpr int cmNo = 13;
constexpr int cmCut = 20;
constexpr int cmCopy = 21;
constexpr int cmPaste = 22;
constexpr int cmUndo = 23;
constexpr int cmClear = 24;
constexpr int cmTile = 25;
constexpr int cmCascade = 26;
constexpr int cmSave = 80;
constexpr int cmSaveAs = 81;
constexpr int cmFind = 82;
constexpr int cmReplace = 83;
constexpr int cmSearchAgain = 84;

// The workbench's own commands.
constexpr int cmOpen = 100;
constexpr int cmNew = 101;
constexpr int cmChangeDrct = 102;
constexpr int cmDosShell = 103;
constexpr int cmShowClip = 105;
constexpr int cmTest1 = 106;  // translate
constexpr int cmTest2 = 107;  // compile
constexpr int cmTest3 = 108;  // execute
constexpr int cmInfo1 = 109;  // help on the window's kind
constexpr int cmInfo2 = 110;  // help on the word under the cursor
constexpr int cmInfo3 = 111;  // the information box
// The help's table of contents, "Cuprins".
constexpr int cmHelpContents = 125;
// Shows the screen the programs wrote on until a key (Alt+F5; no menu item).
constexpr int cmUserScreen = 120;
// The list of the windows (Alt+0), to bring one to the front.
constexpr int cmWindowList = 121;
// The exam notation (.alg windows): typing <- != <= >= gives the signs (a switch),
// ┌ │ └■ drawn around the selected lines, the pasted forms made plain.
constexpr int cmExamSigns = 122;
constexpr int cmExamBlock = 123;
constexpr int cmCleanPaste = 124;
// The debugger ("Depanare").
constexpr int cmDebugStepInto = 130;  // F7
constexpr int cmDebugStepOver = 131;  // F8
constexpr int cmDebugToCursor = 132;  // F4
constexpr int cmDebugStepOut = 133;
constexpr int cmDebugStop = 134;        // Ctrl+F2
constexpr int cmDebugBreakpoint = 135;  // Ctrl+F8
constexpr int cmDebugWatch = 136;       // Ctrl+F7
constexpr int cmDebugEvaluate = 137;    // Ctrl+F4
// The trace table of the current pseudocode window (urmarire).
constexpr int cmTraceTable = 140;

constexpr unsigned hcNoContext = 0;

// Message box flags: one kind, any number of buttons.
constexpr unsigned mfWarning = 0x0000;
constexpr unsigned mfError = 0x0001;
constexpr unsigned mfInformation = 0x0002;
constexpr unsigned mfConfirmation = 0x0003;
constexpr unsigned mfYesButton = 0x0100;
constexpr unsigned mfNoButton = 0x0200;
constexpr unsigned mfOKButton = 0x0400;
constexpr unsigned mfCancelButton = 0x0800;
constexpr unsigned mfYesNoCancel = mfYesButton | mfNoButton | mfCancelButton;
constexpr unsigned mfOKCancel = mfOKButton | mfCancelButton;
