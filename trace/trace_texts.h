// Every text the trace-table program shows, in one catalogue.
#pragma once

namespace trace_texts {

// The table's fixed columns, then one per variable, then what the step printed.
constexpr const char* stepColumn = "pas";
constexpr const char* lineColumn = "linia";
constexpr const char* statementColumn = "instructiunea";
constexpr const char* outputColumn = "afiseaza";
// A variable that has not been given a value yet, and the mark of a value the step changed.
constexpr const char* unknownValue = "?";
constexpr const char* changedMark = "*";

// How the trace ended.
constexpr const char* programEnded = "Programul s-a terminat.";
constexpr const char* capReachedStart = "S-a atins limita de ";
constexpr const char* capReachedEnd = " pasi; programul nu s-a terminat.";
constexpr const char* programSilent = "Programul nu a raspuns in timp util; urmarirea s-a oprit.";

// The search for inputs, and the comparison of two programs.
constexpr const char* matchesStart = "Intrari care dau iesirea ceruta: ";
constexpr const char* noEndStart = ": programul nu s-a oprit in ";
constexpr const char* noEndEnd = " ms";
constexpr const char* equivalentStart = "echivalente pe ";
constexpr const char* equivalentEnd = " intrari";
constexpr const char* differStart = "Programele difera la intrarea ";
constexpr const char* noOutput = "(nimic)";
constexpr const char* noEnd = "(nu s-a oprit)";

// Faults of the command line and of the machine.
constexpr const char* usage =
    "Folosire: urmarire PROG.psc [--intrare TEXT] [--variabile a,b,v[0..4]] [--pasi N]\n"
    "                   [--peste-subprograme] [--progres]\n"
    "          urmarire PROG.psc --cauta-intrari 'n=1..50' --iesire TEXT [--limita MS]\n"
    "          urmarire A.psc --echivalent B.psc --intrari FISIER-sau-intervale [--limita MS]\n";
constexpr const char* unknownOption = "Optiune necunoscuta: ";
constexpr const char* missingValue = "Lipseste valoarea optiunii ";
constexpr const char* badNumber = "Numar gresit pentru ";
constexpr const char* badRange = "Interval gresit (se scrie n=1..50 sau a=1..9,b=0..9): ";
constexpr const char* tooManyInputs = "Prea multe intrari de incercat (cel mult 100000).";
constexpr const char* searchNeedsOutput = "--cauta-intrari cere si --iesire TEXT.";
constexpr const char* equivalentNeedsInputs = "--echivalent cere si --intrari FISIER-sau-intervale.";
constexpr const char* cannotReadInputs = "Nu pot citi fisierul de intrari ";
constexpr const char* gdbMissing = "Lipseste depanatorul gdb: instalati-l (apt-get install gdb).";
constexpr const char* cannotWrite = "Nu pot scrie fisierul ";
constexpr const char* cannotRun = "Nu pot porni programul ";
constexpr const char* buildFailed = "Programul nu a putut fi construit:";

}  // namespace trace_texts
