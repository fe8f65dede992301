// Placeholder until this stage is written.
#include "translat.h"

int Translator::CompileIntCharFloat(TokenIndex&, std::uint32_t&, IDList&) { return -1; }

int Translator::CompileAtrib(TokenIndex&, IDList&) { return -1; }

