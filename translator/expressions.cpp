// Placeholder until this stage is written.
#include "translat.h"

Word Translator::CompileExprMat(TokenIndex, TokenIndex, std::string&, IDList&) { return 0; }

Word Translator::CompileFctMath(TokenIndex, TokenIndex, std::string&, IDList&) { return 0; }

Word Translator::GetCorespondent(TokenIndex&) { return 1; }

Word Translator::GetNextVirg(TokenIndex&) { return 2; }

Word Translator::IsVariable(TokenIndex, TokenIndex) { return 0; }

