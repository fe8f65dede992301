// Placeholder until this stage is written.
#include "translat.h"

int Translator::CompileScrie(TokenIndex&, IDList&) { return -1; }

int Translator::CompileCiteste(TokenIndex&, IDList&) { return -1; }

