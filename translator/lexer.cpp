// Placeholder until this stage is written.
#include "translat.h"

int Translator::CreateTokens(const char*) { return 1; }

int Translator::ReadFile(const char*) { return 1; }

int Translator::GetNextToken(std::uint32_t, Token&) { return 0; }

int Translator::GetAlpha(std::uint32_t, Token&) { return 0; }

int Translator::GetNum(std::uint32_t, Token&) { return 0; }

int Translator::GetString(std::uint32_t, Token&) { return 0; }

int Translator::GetChar(std::uint32_t, Token&) { return 0; }

int Translator::GetOperator(std::uint32_t, Token&) { return 0; }

void Translator::ResetAll() {}

