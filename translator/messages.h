// Every text the translator writes, in one catalogue. The messages of the message
// file stand here without their frames (message_frames.h) and their line breaks,
// which the writer adds.
#pragma once

#include "message_frames.h"

namespace msg {

// Standard output: the command line and the start of a run.
constexpr const char* kWrongArgCount = "Nr. gresit de parametri\n";
// Ends in its own line break, unlike the texts of the message file, where the writer adds it.
constexpr const char* kInitFailed = "Eroare la initializare\n";
constexpr const char* kCannotOpenSourceBefore = "Nu pot deschide fisierul '";
// Closes the apostrophe that kCannotOpenSourceBefore leaves open, so the file name goes between
// the two with no quotes or blanks of its own.
constexpr const char* kCannotOpenSourceAfter = "' ptr. citire\n";
constexpr const char* kNoMemoryForSource = "Nu pot aloca memorie ptr. citire fisier\n";
// Ends in a blank and without a line break, so whoever writes it has to supply both what follows
// and the end of the line.
constexpr const char* kCannotCreateOutput = "Nu pot deschide ptr scriere fisierul ";
constexpr const char* kCannotWriteOutput = "Eroare la scrierea fisierului ";

// Message file, errors without a line number (kUnnumberedError + text).
constexpr const char* kMissingStart = "lipseste instructiunea START";
constexpr const char* kMissingStop = "lipseste instructiunea STOP";
constexpr const char* kUnterminatedString = "Sir neterminat";
constexpr const char* kBadCharConstant = "Constanta caracter invalida";
constexpr const char* kUnknownOperator = "operator necunoscut";
// Message file, warnings without a line number (kUnnumberedWarning + text).
constexpr const char* kUnusedBefore = "Variabila '";
// ReportUnused puts the name between the two halves: for x the line reads "Avertisment: Variabila
// 'x' nu a fost utilizata". It runs at the last stop, over domain 1 and then domain 0, and names
// the records whose UTIL_USED bit is clear.
constexpr const char* kUnusedAfter = "' nu a fost utilizata";
// kLine + line + kUnnumberedWarning + text: no colon after the number, two blanks before the dash.
constexpr const char* kLastCommaIgnored = " - ultima virgula este ignorata";
// Message file, in no frame.
constexpr const char* kNoMemoryForTokens = "Nu pot aloca memorie pentru crearea tokenurilor";

// Numbered errors of the line dispatcher.
constexpr const char* kDeclarationTooLate = "Variabilele pot fi declarate doar la inceputul blocului de instructiuni";
// Reported when the dispatcher itself meets KW_CAT_TIMP_END. CompileRepeta hands that token to
// CompileBlock as an end mark and reads the closing line on its own.
constexpr const char* kCatTimpClosesNothing = "acest CAT TIMP nu are EXECUTA si nu inchide nici un REPETA";
constexpr const char* kBlockEndClosesNothing = "acest @ nu inchide nici un bloc de instructiuni";
// The test is wDomain != 0, not the kind of routine. CompileStart raises wDomain from 0 to 1, so a
// second start met inside the main program gets this text too.
constexpr const char* kStartInsideFunction = "'Start' nu poate apare in interiorul unei functii";
// Serves statements as well as expressions: CompileStatement reports it once wBlockDepth is above
// kMaxNesting, before it looks at the line's first token. A depth equal to kMaxNesting still
// passes.
constexpr const char* kTooComplicated = "expresie prea complicata";
// For a first token that is not a word, an empty line and a stray @ excepted. A word without a
// case of its own goes to CompileAtrib instead, so a misspelt keyword is handled there as an
// assignment.
constexpr const char* kUnknownStatement = "instructiune necunoscuta";
// Checked while wDomain is 0, before the switch, so a refused line leaves wDec as it was. Only the
// type words, procedura, functie and start get past it; a scrie or a stop at that level does not.
constexpr const char* kStatementOutsideBody = "instructiunile stau intre START si STOP sau in corpul unei functii";
// The limit is written out in the text, here and in kExamNameTooLong, so a change of the limit
// must reach both.
constexpr const char* kNameTooLong = "identificator prea lung (peste 14 caractere)";

// Arithmetic expressions.
constexpr const char* kUnknownIdentifier = "identificator necunoscut";
constexpr const char* kUninitialisedBefore = "variabila '";  // warning
constexpr const char* kUninitialisedAfter = "' neinitializata";
constexpr const char* kWrongDimensions = "nr de dimensiuni eronat";
constexpr const char* kRealIndex = "index real";  // warning
constexpr const char* kRealModulo = "restul impartirii (%) se calculeaza doar cu operanzi intregi";
constexpr const char* kTooFewArguments = "prea putini parametri in apelul functiei";
constexpr const char* kParameterBefore = "parametrul ";
// One of two endings for kParameterBefore, the other being kParameterLossy. Both begin with a
// blank, which separates them from whatever names the parameter.
constexpr const char* kParameterWrongType = " este de alt tip decat cel declarat in functie";
constexpr const char* kParameterLossy = " va fi convertit cu posibile pierderi de date";  // warning
constexpr const char* kWrongArgumentCount = "nr. eronat de parametri in apelul functiei";
constexpr const char* kPointerArithmetic = "operare gresita cu pointeri";
constexpr const char* kCannotCloseParen = "nu se poate inchide paranteza rotunda";
constexpr const char* kCannotCloseBracket = "nu se poate inchide paranteza patrata";
constexpr const char* kStringNotForC = "sir de caractere pe care C nu il poate citi";
constexpr const char* kCharNotForC = "constanta caracter pe care C nu o poate citi";

// Declarations and assignment.
constexpr const char* kAlreadyDeclared = "identificator deja declarat";
constexpr const char* kMissingComma = "lipseste o virgula";
constexpr const char* kBadDeclaration = "declaratie de variabile incorecta";
constexpr const char* kEmptyDimension = "o dimensiune a tabelei nu poate fi 0";
constexpr const char* kMeaninglessExpression = "expresie fara sens";
constexpr const char* kArrayAssignment = "nu se pot face atribuiri cu tabele";
constexpr const char* kLossyAssignment = "atribuirea se face cu posibile pierderi de date";  // warning
constexpr const char* kMeaninglessAssignment = "Atribuire fara sens";

// Output and input.
constexpr const char* kMisplacedComma = "virgula utilizata incorect";
constexpr const char* kNotPrintable = "expresie netiparibila";
constexpr const char* kCannotRead = "nu se poate citi asa ceva";
constexpr const char* kNotReadable = "expresia nu poate fi citita";
constexpr const char* kInputMayOverflow = "textul citit poate depasi marimea tabelei";  // warning

// Conditional statement and loops.
constexpr const char* kBadLogicalExpression = "Expresie logica eronata";
// CompilePentru reports this when nothing stands before the = or when IsVariable refuses what
// does. A well-formed name that LookUp cannot find gets kUnknownIdentifier instead.
constexpr const char* kCounterNotVariable = "contorul trebuie sa fie o variabila";
constexpr const char* kBadCounter = "contor incorect";
constexpr const char* kBadStartValue = "valoare de start incorecta";
// The final value runs up to executa, cu pasul or a comma outside parentheses. Its end is found
// before the start value is compiled, because the step behind it decides the test: with 10, 1, -2
// the loop tests >=, with 1, 10, 2 it tests <=.
constexpr const char* kBadFinalValue = "valoarea finala incorecta";
// Arises only when a step is written. Without one, wType still holds the nonzero type of the final
// value, and the loop counts with ++.
constexpr const char* kBadStep = "valoarea pasului incorecta";
// Shared by cat timp and repeta. For repeta, EnterNextLine runs before the condition is compiled,
// so the number in front is that of the closing line, not of the repeta.
constexpr const char* kBadCondition = "conditie eronata";
// start and repeta must each end their line. An early stop is more lenient and skips whatever
// follows it.
constexpr const char* kTooManyStatements = "prea multe instructiuni pe aceeasi linie";
constexpr const char* kMissingAtunci = "lipseste ATUNCI";
// CompilePentru looks for executa only after the counter, both values and the step have compiled,
// so a mistake in one of those is reported first.
constexpr const char* kMissingExecuta = "lipseste EXECUTA";
constexpr const char* kBlockNotClosed = "acest bloc de instructiuni nu este inchis cu @";
// Given to OpenBlock before the body is compiled and withdrawn by CloseBlock after it. If the last
// stop arrives while a block is still open, CompileStop calls ReportOpenBlock and does not close
// main.
constexpr const char* kRepetaNotClosed = "acest REPETA nu este inchis cu PANA CAND sau CAT TIMP";

// Functions and procedures.
constexpr const char* kNestedDefinition = "nu se poate defini o functie in interiorul altei functii";
constexpr const char* kNameTaken = "exista deja o functie sau o variabila cu numele";  // the name follows directly
constexpr const char* kMissingParameterList = "lipseste lista de parametri";
constexpr const char* kDuplicateParameter = "parametri cu acelasi nume";
constexpr const char* kParameterDimensions = "ptr parametri dimensiunile trebuie sa fie constante intregi";
constexpr const char* kLastDimensionIgnored = "valoarea ultimei dimensiuni este ignorata";  // warning
constexpr const char* kFunctionResultType = "functiile pot fi doar intregi sau reale";
constexpr const char* kMissingRoutineName = "lipseste numele functiei sau procedurii";
constexpr const char* kBadParameterType = "tipul parametrului trebuie sa fie int, char sau float";
constexpr const char* kMissingParameterName = "lipseste numele parametrului";
constexpr const char* kDefinitionNotClosed = "aceasta functie sau procedura nu este inchisa cu SFARSIT";

// The exam notation (.alg files).
constexpr const char* kExamCharacterBefore = "caracterul '";
// Begins with the apostrophe that closes the one opened by kExamCharacterBefore, so the two halves
// must be changed together.
constexpr const char* kExamNotInNotation = "' nu face parte din notatie";
constexpr const char* kExamWordBefore = "cuvantul '";
constexpr const char* kExamNameBefore = "numele '";
constexpr const char* kExamNameTooLong = "' are mai mult de 14 caractere";
constexpr const char* kExamUnterminatedString = "sirul de caractere nu se inchide pe linia lui";
constexpr const char* kExamBadCharConstant = "constanta caracter invalida: un singur caracter intre apostrofuri";
// The box characters lie outside ASCII. Saving this header in another encoding can change the
// bytes that reach the message file.
constexpr const char* kExamUnclosedBlock = "blocul deschis cu ┌ nu este inchis cu └■";
constexpr const char* kExamUnclosedRepeta = "acest REPETA nu este inchis cu PANA CAND";
constexpr const char* kExamUnclosedExecuta = "acest EXECUTA nu este inchis cu CAT TIMP";
constexpr const char* kExamBoxClosesNothing = "acest └■ nu inchide nici un bloc de instructiuni";
constexpr const char* kExamUntilClosesNothing = "acest PANA CAND nu inchide nici un REPETA";
constexpr const char* kExamWhileClosesNothing = "acest CAT TIMP nu are EXECUTA si nu inchide nici un bloc EXECUTA";
// In this notation each loop block has one closing: pana cand for repeta, cat timp for executa.
// The repeta of CompileRepeta accepts either, which is why kRepetaNotClosed names both.
constexpr const char* kExamRepetaNeedsUntil = "blocul REPETA se inchide cu PANA CAND, nu cu ■";
constexpr const char* kExamExecutaNeedsWhile = "blocul EXECUTA se inchide cu CAT TIMP, nu cu ■";
constexpr const char* kExamBadClose = "dupa └ urmeaza ■, PANA CAND sau CAT TIMP";
constexpr const char* kExamOpenWithoutHeader = "┌ deschide doar DACA, CAT TIMP, PENTRU, REPETA sau EXECUTA";
constexpr const char* kExamElseWithoutIf = "acest ALTFEL nu apartine nici unui DACA";
// Same words as kMissingAtunci but a separate constant, as kExamMissingExecuta is to
// kMissingExecuta; rewording one leaves the other unchanged.
constexpr const char* kExamMissingAtunci = "lipseste ATUNCI";
constexpr const char* kExamMissingExecuta = "lipseste EXECUTA";
constexpr const char* kExamEmptyBlock = "blocul nu are nici o instructiune (liniile lui incep cu │ sau mai la dreapta)";
constexpr const char* kExamAssignWithEquals = "atribuirea se scrie cu ← (sau <-), nu cu =";
constexpr const char* kExamMisplacedArrow = "← sta doar dupa variabila care primeste valoarea";
constexpr const char* kExamBadSwap = "interschimbarea se scrie a↔b, intre doua variabile";
constexpr const char* kExamUnknownStatement = "instructiune necunoscuta";
constexpr const char* kExamNoteWithoutRead = "textul dintre paranteze poate urma doar dupa CITESTE";

}  // namespace msg
