// Every text the workbench shows, in one catalogue (the menus and the status
// line keep theirs in their own table). A "~" pair marks a hot letter. A text
// that is shown in several places stands here once.
#pragma once

#include "../../translator/message_frames.h"

namespace texts {

// Buttons shared by the dialogs.
constexpr const char* okTitle = "G~a~ta";
constexpr const char* cancelTitle = "Renunta";

// The titles of the standard boxes, by kind: warning, error, information, confirmation.
constexpr const char* warningTitle = "Avertisment";
constexpr const char* errorTitle = "Eroare";
constexpr const char* informationTitle = "Informatie";
constexpr const char* confirmTitle = "Confirmare";
// The buttons of the standard boxes (their cancel button is cancelTitle).
constexpr const char* yesButton = "~D~a";
constexpr const char* noButton = "~N~u";
constexpr const char* okButton = "OK";

// Window titles and the editor window's indicator.
constexpr const char* clipboardTitle = "Clipboard";
constexpr const char* untitledTitle = "Untitled";
constexpr const char* overwriteIndicator = "Supr ";

// The file dialogs: open, save as, change the folder.
constexpr const char* openFileTitle = "Deschide fisier";
constexpr const char* saveAsTitle = "Salveaza fisierul in ";
constexpr const char* nameLabel = "~N~ume";
constexpr const char* openTitle = "~D~eschide";
constexpr const char* filesLabel = "~F~isiere";
constexpr const char* folderUnreadableText = "Directorul nu poate fi citit.";
constexpr const char* folderMissingText = "Director invalid.";
constexpr const char* chDirTitle = "Schimba directorul";
constexpr const char* chDirNameLabel = "~N~ume director";
constexpr const char* chDirListLabel = "~D~irectoare";
constexpr const char* chDirButton = "~S~chimba";

// Find and replace.
constexpr const char* findTitle = "Cauta";
constexpr const char* replaceTitle = "Inlocuieste";
constexpr const char* findLabel = "~T~extul cautat";
constexpr const char* replaceLabel = "~U~rmatorul";
constexpr const char* caseSensitiveOption = "~D~iferentiaza litere mici de mari";
constexpr const char* wholeWordsOption = "~N~umai cuvinte";
constexpr const char* promptOnReplaceOption = "~A~vertizeaza inlocuirea";
constexpr const char* replaceAllOption = "~I~nlocuieste peste tot";
constexpr const char* searchFailedText = "Sirul cautat nu a fost gasit.";
constexpr const char* wrapSearchText = "Am ajuns la sfarsit. Continui de la inceput?";
constexpr const char* replacePromptText = "Inlocuiesc?";

// The exam notation's switch of the signs typed in .alg windows.
constexpr const char* examSignsOnText =
    "In ferestrele .ALG semnele se scriu la tastare:\n<- devine \u2190, != devine \u2260, <= devine \u2264, >= devine "
    "\u2265.";
constexpr const char* examSignsOffText = "In ferestrele .ALG semnele raman asa cum sunt tastate.";

// The editor's questions and reports; a file's name follows the error texts.
constexpr const char* editorOutOfMemoryText = "Insuficienta memorie ptr. aceasta operatie";
constexpr const char* readErrorText = "Eroare la citirea fisierului ";
constexpr const char* notAFileText = "Nu este un fisier obisnuit: ";
constexpr const char* writeErrorText = "Eroare la scrierea fisierului ";
constexpr const char* createErrorText = "Eroare la crearea fisierului ";
constexpr const char* saveModifyText = " a fost modificat. Salvati?";
constexpr const char* saveUntitledText = "Salvati acest fisier 'Untitled'?";
constexpr const char* replaceFileStart = "Fisierul ";
constexpr const char* replaceFileEnd = " exista. Il inlocuiesc?";
constexpr const char* changedOnDiskText = " s-a schimbat pe disc. Il suprascriu?";

// The window list.
constexpr const char* windowListTitle = "Ferestre";

// The application.
constexpr const char* outOfMemoryText = "Insuficienta memorie ptr. aceasta operatie.";
constexpr const char* shellPrompt = "Comanda ptr revenire ... exit\n";
constexpr const char* recoverQuestionStart = "Exista o copie de siguranta a fisierului ";
constexpr const char* recoverUntitledStart = "Exista o copie de siguranta a unui fisier fara nume: ";
constexpr const char* recoverQuestionEnd = ".\nO deschid, o sterg sau o pastrez pentru mai tarziu?";
constexpr const char* recoverOpenButton = "~D~eschid";
constexpr const char* recoverDeleteButton = "~S~terg";
constexpr const char* recoverKeepButton = "~P~astrez";

// The build commands. A refusal reads: cannotStart NAME cannotMiddle (translatedWord
// or compiledWord), then on a second line useFileStart OTHER-NAME useFileEnd.
constexpr const char* cannotStart = "Fisierul '";
constexpr const char* cannotMiddle = "' nu poate fi ";
constexpr const char* translatedWord = "translatat";
constexpr const char* compiledWord = "compilat";
constexpr const char* useFileStart = "Utilizati fisierul '";
constexpr const char* useFileEnd = "' ptr. aceasta operatie !";
constexpr const char* useSourcesText = "Utilizati fisiere '.PSC' sau '.C' ptr. aceasta operatie";
constexpr const char* pauseText = "Apasati o tasta pentru a continua...";
// A proiect.ini that cannot serve: cannotStart PATH and one of the ends (the
// too-long one as iniTooLongMiddle, the largest length, iniTooLongEnd).
constexpr const char* iniEmptyEnd = "' nu contine comanda de compilare.";
constexpr const char* iniUnreadableEnd = "' nu poate fi citit.";
constexpr const char* iniTooLongMiddle = "' are comanda de compilare prea lunga (peste ";
constexpr const char* iniTooLongEnd = " de caractere).";
// What each step of the road did, on a line before the pause: the
// translation (the counts between the pieces), the compile (its exit code
// between the pieces), the program (its cause of stop after the start).
constexpr const char* translationDoneStart = "Translatare reusita: ";
constexpr const char* translationStoppedStart = "Translatarea s-a oprit: ";
constexpr const char* errorsMiddle = " erori, ";
constexpr const char* warningsEnd = " avertismente.";
constexpr const char* compileDoneText = "Compilare reusita.";
constexpr const char* compileFailedStart = "Compilarea a esuat (cod ";
constexpr const char* compileFailedEnd = ").";
constexpr const char* programRunsText = "Programul ruleaza (Ctrl+C il opreste).";
constexpr const char* programStoppedCauseStart = "Programul s-a oprit: ";
constexpr const char* programNotStartedText = "Programul nu a putut fi pornit.";
// The causes of a stop by a signal (with the debugger's divisionByZeroText,
// badMemoryAccessText); any other is causeOtherSignal and its number. A
// program that ended by itself is programEndedText.
constexpr const char* causeInterrupt = "oprit cu Ctrl+C";
constexpr const char* causeQuit = "oprit cu Ctrl+\\";
constexpr const char* causeKilled = "oprit fortat";
constexpr const char* causeTerminated = "oprit din afara";
constexpr const char* causeAbort = "oprire anormala (abort)";
constexpr const char* causeIllegal = "instructiune nepermisa";
constexpr const char* causePipe = "scriere intr-o conducta inchisa";
constexpr const char* causeCpuTime = "timpul de procesor s-a terminat";
constexpr const char* causeFileSize = "fisier prea mare";
constexpr const char* causeOtherSignal = "semnalul ";
// Execute stops before the program: the step before it failed, or there is none.
constexpr const char* translationFailedText = "Translatarea a dat erori: programul nu se executa.";
constexpr const char* compileFailedText = "Compilarea a esuat: programul nu se executa.";
constexpr const char* notCompiledStart = "Programul '";
constexpr const char* notCompiledEnd = "' nu a fost compilat.";
// Alt+F5 before anything ran.
constexpr const char* nothingRanText = "Nici un program nu a rulat inca.";
// A question about one file: one of the starts, the file's name, questionEnd.
constexpr const char* openQuestionStart = "Deschid fisierul '";
constexpr const char* compileQuestionStart = "Compilez fisierul '";
constexpr const char* translateQuestionStart = "Translatez fisierul '";
constexpr const char* questionEnd = "' ?";

// Enter on one of the translator's lexical faults when the source no longer holds such a fault.
constexpr const char* faultGoneText = "Sursa nu mai contine aceasta greseala.";

// The status line while Esc waits for the key it turns into an Alt key.
constexpr const char* escPrefixText = "Esc- ... apasati o litera sau o tasta F";

// The debugger. A run-time error reads: lineStart N runErrorMiddle + one of the fault
// texts (or programStoppedStart SIGNAL ")"); a compiler message on a pseudocode line
// reads: lineStart N + the compiler's text from its ": " on.
constexpr const char* lineStart = msg::kLine;  // the translator's frame, so that both link alike
constexpr const char* runErrorMiddle = ": Eroare la executie - ";
constexpr const char* indexOutOfRangeText = "indice in afara tabloului";
constexpr const char* divisionByZeroText = "impartire la zero";
constexpr const char* integerOverflowText = "depasire la calcul cu intregi";
constexpr const char* badMemoryAccessText = "acces gresit la memorie";
constexpr const char* programStoppedStart = "programul s-a oprit (";
constexpr const char* programEndedText = "Programul s-a terminat.";
constexpr const char* gdbFailedText = "Depanatorul gdb nu a raspuns: ";
constexpr const char* gdbMissingText =
    "Depanatorul gdb nu este instalat (pachetul Debian 'gdb'); programul nu poate fi depanat.";
constexpr const char* debugNeedsSourceText = "Depanarea porneste dintr-o fereastra cu un fisier '.psc'.";
constexpr const char* programOutputTitle = "Iesirea programului";
constexpr const char* watchTitle = "Urmarire";
constexpr const char* evaluateTitle = "Evalueaza";
constexpr const char* expressionLabel = "~E~xpresia";
constexpr const char* unknownValueText = "?";

// The command line: what --help prints.
constexpr const char* usageText =
    "Folosire: workbench [OPTIUNI] [FISIER...]\n"
    "Editor pentru algoritmi in pseudocod: scrie, traduce in C, compileaza, ruleaza.\n"
    "Fiecare FISIER se deschide intr-o fereastra; un nume care nu exista inca da o\n"
    "fereastra goala cu acel nume. Orice cuvant care nu este una dintre optiunile de\n"
    "mai jos, si unul care incepe cu '-', este un nume de fisier.\n"
    "\n"
    "Optiuni:\n"
    "  --help                      afiseaza acest text si iese\n"
    "  --                          toate cuvintele urmatoare sunt nume de fisiere\n"
    "\n"
    "Optiuni ale bibliotecii de ecran:\n"
    "  --encoding=utf8             caracterele ecranului in UTF-8 (de obicei)\n"
    "  --encoding=vt100            liniile de chenar ca pe un terminal VT100\n"
    "  --encoding=pc               caracterele ecranului ca pe consola PC\n"
    "  --encoding=ascii            numai caractere ASCII\n"
    "  --no-mouse                  fara mouse\n"
    "  --no-optimized-cursor       fara optimizarea miscarilor cursorului\n"
    "  --no-terminal-detection     fara recunoasterea tipului de terminal\n"
    "  --no-terminal-data-request  fara intrebari catre terminal (font, titlu)\n"
    "  --no-color-change           fara schimbarea paletei de culori\n"
    "  --no-sgr-optimizer          fara optimizarea secventelor de culoare\n"
    "  --vgafont                   fontul VGA 8x16 (consola Linux)\n"
    "  --newfont                   fontul grafic (consola Linux)\n"
    "  --dark-theme                culori inchise\n";

// The trace table (the urmarire program, run beside the workbench).
constexpr const char* traceDialogTitle = "Tabel de urmarire";
constexpr const char* traceInputLabel = "~I~ntrarea (ce citeste programul)";
constexpr const char* traceVariablesLabel = "~V~ariabilele (implicit toate)";
constexpr const char* traceStepsLabel = "Nr. maxim de ~p~asi";
constexpr const char* traceDefaultSteps = "500";
constexpr const char* traceProgressText = "Pasi urmariti: ";
constexpr const char* traceStopHint = "Esc opreste urmarirea";
constexpr const char* traceNeedsSourceText = "Tabelul de urmarire se face dintr-o fereastra cu un fisier '.psc'.";
constexpr const char* traceFailedText = "Tabelul de urmarire nu s-a putut face:\n";
constexpr const char* traceCannotStartText = "Nu pot porni programul urmarire: ";

// Help and information.
constexpr const char* missingHelpFile = "Lipseste fisierul de Help";
constexpr const char* noHelpForWord = "Nu exista help ptr acest cuvint";
constexpr const char* missingTopicTitle = "Help";
constexpr const char* missingTopicText = "Nu exista informatii pentru acest subiect.";
constexpr const char* helpKeyHint = " Tab-legatura  Enter-deschide  Backspace-inapoi  Esc-inchide ";
// Code page 437's 0xAE, 0xE8 and 0xAF are shown as their Unicode characters.
constexpr const char* aboutText =
    "\u00AB   PROIECT DE DIPLOMA  \u03A6  1998   \u00BB\n"
    "Mediu de lucru pentru algoritmi in pseudocod\n"
    "Editor, translator pseudocod - C, help\n"
    "Versiunea 1.0";

}  // namespace texts
