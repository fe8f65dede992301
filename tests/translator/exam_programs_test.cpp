// Programs in the exam notation from end to end: each row is written as PROG.alg,
// translated by the real mirtal, compiled by gcc and run with its input; the
// program's output must be exactly the row's, and the message file must hold no error.
// The second table holds the forms a copy out of a published subject brings.
#include <gtest/gtest.h>

#include "mirtal_runner.h"

namespace {

using namespace mirtal_test;

// The input is what the translated program reads on its standard input, and it is empty for
// programs that read nothing. The output is compared byte for byte, trailing blanks included.
struct ExamProgram {
    const char* name;
    const char* source;
    const char* input;
    const char* output;
};

// Each row rests on a rule of the notation. A slash divides as real numbers and square brackets
// keep the whole part, so 5/2 prints 2.5, 6/3 prints 2 and [7/2] prints 3, while 1+1/2+1/3+1/4
// prints 2.08333. In even_digits_kept, 12345 is taken from the right: 4 gives m=4 and p=10, then 2
// gives m=4+2*10=24. The last row uses start and stop as plain variables, 3 and [3/2]=1, printed
// together as 31.
const ExamProgram kPrograms[] = {
    {"digit_sum",
     "citește n (număr natural)\n"
     "s←0\n"
     "┌cât timp n≠0 execută\n"
     "│ s←s+n%10\n"
     "│ n←[n/10]\n"
     "└■\n"
     "scrie s\n",
     "1234", "10"},
    {"divisors",
     "citește n (număr natural nenul)\n"
     "┌pentru d←1,n execută\n"
     "│┌dacă n%d=0 atunci\n"
     "││ scrie d, ' '\n"
     "│└■\n"
     "└■\n",
     "12", "1 2 3 4 6 12 "},
    {"prime",
     "citește n (număr natural)\n"
     "prim←1\n"
     "┌dacă n<2 atunci\n"
     "│ prim←0\n"
     "└■\n"
     "d←2\n"
     "┌cât timp d*d≤n și prim=1 execută\n"
     "│┌dacă n%d=0 atunci prim←0\n"
     "│└■\n"
     "│ d←d+1\n"
     "└■\n"
     "┌dacă prim=1 atunci scrie \"DA\"\n"
     "│altfel scrie \"NU\"\n"
     "└■\n",
     "97", "DA"},
    {"harmonic_sum_real_division",
     "citește n (număr natural)\n"
     "s←0\n"
     "┌pentru i←1,n execută\n"
     "│ s←s+1/i\n"
     "└■\n"
     "scrie s, ' ', 5/2, ' ', 6/3, ' ', [7/2]\n",
     "4", "2.08333 2.5 2 3"},
    {"average_of_three",
     "citește a,b,c (numere naturale)\n"
     "m←(a+b+c)/3\n"
     "scrie m\n",
     "2 4 6", "4"},
    {"repeta_reverses_digits",
     "citește n (număr natural)\n"
     "r←0\n"
     "┌repetă\n"
     "│ r←r*10+n%10\n"
     "│ n←[n/10]\n"
     "└până când n=0\n"
     "scrie r\n",
     "1230", "321"},
    {"executa_cat_timp_counts_digits",
     "citește n\n"
     "k←0\n"
     "┌execută\n"
     "│ k←k+1; n←[n/10]\n"
     "└cât timp n≠0\n"
     "scrie k\n",
     "0", "1"},
    {"pentru_with_step",
     "┌pentru i←1,10,3 execută\n"
     "│ scrie i, ' '\n"
     "└■\n",
     "", "1 4 7 10 "},
    {"count_down_pentru",
     "citește n (număr natural)\n"
     "┌pentru i←n,1,-1 execută\n"
     "│ scrie i, ' '\n"
     "└■\n",
     "4", "4 3 2 1 "},
    {"nested_blocks",
     "citește n\n"
     "┌pentru i←1,n execută\n"
     "│┌pentru j←1,n execută\n"
     "││┌dacă i≤j atunci\n"
     "│││ scrie i*j, ' '\n"
     "││└■\n"
     "│└■\n"
     "│ scrie '|'\n"
     "└■\n",
     "3", "1 2 3 |4 6 |9 |"},
    {"semicolon_lines_and_swaps",
     "citește a, b, c (numere naturale)\n"
     "dacă a>b atunci a↔b\n"
     "dacă b>c atunci b↔c\n"
     "dacă a>b atunci a↔b\n"
     "scrie a, ' ', b, ' ', c; scrie '.'\n",
     "3 1 2", "1 2 3."},
    {"swap_of_reals",
     "citește x, y (numere reale)\n"
     "x↔y\n"
     "scrie x, ' ', y\n",
     "1.5 2", "2 1.5"},
    {"strings_and_characters",
     "citește x (număr real)\n"
     "scrie \"x=\", x, '!', \" \"\n"
     "c←'A'; scrie c\n",
     "2.5", "x=2.5! A"},
    {"blocks_indented_without_boxes",
     "citește n\n"
     "s←0\n"
     "cât timp n>0 execută\n"
     "    s←s+n\n"
     "    n←n-1\n"
     "dacă s>10 atunci\n"
     "    scrie \"mare \"\n"
     "altfel\n"
     "    scrie \"mic \"\n"
     "scrie s\n",
     "5", "mare 15"},
    {"ascii_signs_and_plain_letters",
     "x<-5\n"
     "daca x!=4 si x>=5 si x<=5 si not(x<-1) atunci scrie \"da\"\n"
     "cat timp x>3 executa x<-x-1\n"
     "scrie x\n",
     "", "da3"},
    {"cedilla_forms",
     "citeşte n\n"
     "dacă n>0 şi n<10 atunci scrie \"cifră\"\n",
     "7", "cifră"},
    {"one_line_if_else_chain",
     "citește x (număr întreg)\n"
     "dacă x>0 atunci scrie \"pozitiv\"\n"
     "altfel dacă x<0 atunci scrie \"negativ\"\n"
     "altfel scrie \"zero\"\n",
     "-4", "negativ"},
    {"even_digits_kept",
     "citește n (număr natural)\n"
     "m←0; p←1\n"
     "┌cât timp n>0 execută\n"
     "│ c←n%10\n"
     "│┌dacă c%2=0 atunci\n"
     "││ m←m+c*p; p←p*10\n"
     "│└■\n"
     "│ n←[n/10]\n"
     "└■\n"
     "scrie m\n",
     "12345", "24"},
    {"array_of_numbers",
     "citește n\n"
     "┌pentru i←1,n execută\n"
     "│ citește v[i]\n"
     "└■\n"
     "┌pentru i←1,n-1 execută\n"
     "│┌pentru j←i+1,n execută\n"
     "││┌dacă v[i]>v[j] atunci v[i]↔v[j]\n"
     "││└■\n"
     "│└■\n"
     "└■\n"
     "┌pentru i←1,n execută scrie v[i], ' '\n"
     "└■\n",
     "4 9 3 7 1", "1 3 7 9 "},
    {"real_note_on_its_own_line",
     "citește a, b\n"
     "   (numere reale)\n"
     "scrie a+b\n",
     "1.25 2.75", "4"},
    {"names_of_the_classic_language",
     "start←3; stop←[start/2]\n"
     "scrie start, stop\n",
     "", "31"},
};

// These characters must read like their plain forms: curly quotes as straight ones, the dashes as
// minus, × and · as multiplication, ÷ and the colon as real division. With 5 and 2 that gives 10
// 10 2.5 2.5. In the count-down row the step written with an en dash is -1, so 9 to 4 prints
// 987654.
const ExamProgram kPastedForms[] = {
    {"typographic_character_quotes",
     "k←7\n"
     "scrie k, ‘ ‘, ‘x’, ’y’, ‘z‘\n",
     "", "7 xyz"},
    {"typographic_string_quotes", "scrie “unu”, ”doi”, „trei”, \"patru\"\n", "", "unudoitreipatru"},
    {"dashes_as_minus",
     "citește m, n\n"
     "scrie m–n, ' ', m−n, ' ', –m\n",
     "9 4", "5 5 -9"},
    {"en_dash_in_a_count_down_step",
     "citește m, n\n"
     "pentru i←m,n,–1 execută scrie i\n",
     "9 4", "987654"},
    {"unicode_spaces",
     "citește\u00a0n\n"
     "scrie\u2009n\u202f+\u20031, “a\u00a0b”\n",
     "4", "5a b"},
    {"multiplication_and_division_signs",
     "citește a, b\n"
     "scrie a×b, ' ', a·b, ' ', a÷b, ' ', a:b\n",
     "5 2", "10 10 2.5 2.5"},
    {"boxes_lost_in_the_copy",
     "citește n\n"
     "s←0\n"
     "pentru i←1,n execută\n"
     "   s←s+i×i\n"
     "scrie s\n",
     "3", "14"},
};

// Translates, compiles and runs one row; returns what the program printed.
void ExpectRuns(const ExamProgram& program)
{
    // Adds the row's name to each failure reported below, since all the rows share the same
    // checks.
    SCOPED_TRACE(program.name);
    TempDir work;
    // A failed ASSERT returns from this function only, so the loops in the tests go on with the
    // next row.
    ASSERT_FALSE(work.path().empty());
    WriteBytes(work.path() / "prog.alg", program.source);
    const RunResult translation = RunMirtal(work.path(), {"prog.alg"});
    const std::string messages = ReadBytes(work.path() / "prog.msg");
    EXPECT_EQ(0, translation.status) << messages;
    // The message file may hold other messages, so it is searched for the word that marks an error
    // and not required to be empty.
    EXPECT_EQ(std::string::npos, messages.find("Eroare")) << messages;

    const fs::path log = work.path() / "gcc.log";
    // The option -x c makes gcc read the file as C, and -w silences its warnings, because only a
    // failure to compile counts here. The math library is named after the source, since the linker
    // takes libraries in order. What gcc prints goes to the log.
    const int compiled =
        RunProgram(work.path(), {"gcc", "-x", "c", "-w", "prog.c", "-lm", "-o", "prog"}, "/dev/null", log);
    // Without a program there is nothing to run, so the row ends here and shows gcc's complaints
    // together with the C text that caused them.
    ASSERT_EQ(0, compiled) << ReadBytes(log) << ReadBytes(work.path() / "prog.c");

    WriteBytes(work.path() / "input.txt", program.input);
    const fs::path output = work.path() / "output.txt";
    // Any status from 0 up is accepted, because the row is judged by what the program prints and
    // not by how it exits.
    EXPECT_GE(RunProgram(work.path(), {"./prog"}, work.path() / "input.txt", output), 0);
    // On a difference the generated C text is shown too, which helps tell a wrong translation from
    // a wrong expectation.
    EXPECT_EQ(program.output, ReadBytes(output)) << ReadBytes(work.path() / "prog.c");
}

TEST(ExamPrograms, RunWithTheExamsOutput)
{
    // One test covers the whole table, so a new program needs only a new row.
    for (const ExamProgram& program : kPrograms)
        ExpectRuns(program);
}

TEST(ExamPrograms, PastedFormsReadAsTheirPlainMeanings)
{
    for (const ExamProgram& program : kPastedForms)
        ExpectRuns(program);
}

}  // namespace
