// Placeholder until this stage is written.
#include "translat.h"

int Translator::CompilePentru(TokenIndex&, std::uint32_t, IDList&) { return -1; }

int Translator::CompileRepeta(TokenIndex&, std::uint32_t, IDList&) { return -1; }

int Translator::CompileCatTimp(TokenIndex&, std::uint32_t, IDList&) { return -1; }

