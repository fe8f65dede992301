// Where in a pseudocode text the translator's scan stops on a lexical fault.
// The translator reports these faults without a line number ("Eroare :
// operator necunoscut", "Eroare : Sir neterminat", "Eroare : Constanta
// caracter invalida"); this scanner reads the text by the same rules (blanks,
// the "*)" comment to the line end, words, numbers, strings, character
// constants, operators, line ends) so that the message can lead to its place.
#pragma once

#include <cstddef>
#include <string_view>

namespace lexfault {

enum class Fault {
    none,                // the scan reaches the end of the text
    unknownCharacter,    // a character that begins no token (a single & or | too)
    unterminatedString,  // a string not closed on its line
    badCharConstant,     // a quote, a character and no closing quote
    nameTooLong,         // a word over 14 characters: reported on its numbered line
};

struct Place {
    Fault fault = Fault::none;
    std::size_t offset = 0;  // where the faulty token begins
    std::size_t length = 0;  // the character to select there (a UTF-8 sequence is one)
};

// The fault a line of a message file names; none for any other line.
Fault faultNamed(std::string_view messageLine);

// Where the translator's scan of text stops, and why (none at the end of the text).
Place firstFault(std::string_view text);

// The first place of a fault of that kind, stepping over faults of other kinds
// (so that a text edited since its translation still leads somewhere); a
// place with Fault::none when the text holds no such fault.
Place findFault(std::string_view text, Fault fault);

}  // namespace lexfault
