// Placeholder until this stage is written.
#include "translat.h"

int Translator::CompileFunctie(TokenIndex&, std::uint32_t&, IDList&) { return -1; }

int Translator::CompileIntoarce(TokenIndex&, IDList&) { return -1; }

