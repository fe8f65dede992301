// Which help topic a request opens: by the kind of file in the window, or by
// the pseudocode word or sign (+, <=, the comment's *) ...) under the cursor.
// No screen here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace help {

// Contexts of the general topics.
constexpr unsigned hcIndex = 0;         // general; also after an unknown word
constexpr unsigned hcPseudocode = 1;    // a ".PSC" window
constexpr unsigned hcCSource = 2;       // a ".C" window
constexpr unsigned hcMessages = 3;      // a ".MSG" window
constexpr unsigned hcExamNotation = 4;  // a ".ALG" window: the exam notation

// The longest run of letters that can still be a keyword.
constexpr std::size_t maxWordLength = 63;

// A word of the table. A word with a second context (pana) takes it when the
// character two places after the word is followedBy.
struct WordContext {
    std::string_view word;
    unsigned context;
    unsigned secondContext = 0;
    char followedBy = '\0';
};

// A sign of one or two characters, such as + or <=.
struct SignContext {
    std::string_view sign;
    unsigned context;
};

struct ContextTable {
    std::vector<WordContext> words;
    std::vector<SignContext> signs;
};

// The full table of the language, and the reduced one (type words, functie, procedura).
const ContextTable& fullTable();
const ContextTable& reducedTable();
// The table this build uses: the reduced one when MIRTAL_REDUCED_HELP is defined.
const ContextTable& activeTable();

// Every context a request can end at with this table, in increasing order.
std::vector<unsigned> contextsOf(const ContextTable& table);

// The context for a window's name: ".MSG" 3, ".C" 2, ".PSC" 1, ".ALG" 4, else 0. The
// endings are compared without regard to case, as the build commands do.
unsigned contextForWindowName(std::string_view name);

// The letters under the cursor, by the rule of the context help: the run of
// ASCII letters holding the character at cursor, or, on a non-letter (or at the
// end of the text), the run that begins right after it. Empty when there is none.
struct WordSpan {
    std::size_t start = 0;
    std::size_t length = 0;
};
WordSpan wordAtCursor(std::string_view text, std::size_t cursor);

// What the context help asks for: a context, or (known false) the unknown-word
// message followed by the general topic.
struct ContextChoice {
    bool known = false;
    unsigned context = hcIndex;
};
ContextChoice contextAtCursor(std::string_view text, std::size_t cursor, const ContextTable& table);
ContextChoice contextAtCursor(std::string_view text, std::size_t cursor);

}  // namespace help
