// Placeholder until this stage is written.
#include "translat.h"

Word Translator::CompileExprLog(TokenIndex, TokenIndex, std::string&, IDList&) { return 0; }

Word Translator::CompileExprRel(TokenIndex, TokenIndex, std::string&, IDList&) { return 0; }

