// Placeholder until this stage is written.
#include "translat.h"

int Translator::CompileDaca(TokenIndex&, std::uint32_t, IDList&) { return -1; }

