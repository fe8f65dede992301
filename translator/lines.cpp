// Placeholder until this stage is written.
#include "translat.h"

int Translator::CompileLine(TokenIndex&, std::uint32_t&, IDList&) { return -1; }

int Translator::CompileStart(TokenIndex&, std::uint32_t&) { return -1; }

int Translator::CompileStop(TokenIndex&, IDList&) { return -1; }

