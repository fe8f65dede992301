// The translator: one object per run turns one pseudocode file into a C file
// and a message file. Its methods are spread over files named for the stage
// they translate (lexer, lines, expressions, conditions, declarations,
// output_input, conditional, loops, routines).
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "brackets.h"
#include "c_file.h"
#include "debug_files.h"
#include "id.h"
#include "source_text.h"
#include "sth.h"

// Program-wide error state, reset at the start of every run.
extern int errStart;         // 1 until a start line is seen
extern int errStop;          // 1 until a stop line is dispatched
extern int errGen;           // number of errors reported

// True for a word of the classic language: a keyword or a word operator.
bool IsClassicWord(std::string_view word);

// Exit status of a run.
constexpr int kExitOk = 0;           // translated, warnings allowed
constexpr int kExitArguments = 1;    // wrong argument count
constexpr int kExitInitFailed = 2;   // the run could not start
constexpr int kExitWriteFailed = 2;  // the C file or the message file could not be written in full
constexpr int kExitErrors = 3;       // the message file received an error

class Translator {
public:
    Translator();
    ~Translator();
    Translator(const Translator&) = delete;
    Translator& operator=(const Translator&) = delete;

    // Translates the file; returns the exit status of the run (kExit...).
    int CompileFile(const char* pFileName);

private:
    // files.cpp
    // Maps or reads the source into pCod and opens the output files; 0, or the fault's code after
    // its message on standard output (1 no source, 2 no memory, 3 an output file).
    int ReadFile(const char* pFileName);
    int OpenOutputFiles(const std::string& sourceName);
    void WriteHeader();

    // lexer.cpp
    // Two passes over the text. The first reads ahead of the translation only as far as a fact
    // of the whole text is asked for (whether a start exists, whether a stop is the last, the
    // reader's fault); the second lexes line after line into the window while the lines are
    // translated, and finds the token count when it reaches the end of the text.
    int CreateTokens(const char* pFileName);
    static constexpr int kNotationFault = 3;  // CreateTokens: a .alg text's fault is in the message file
    void ResetAll();
    // The byte at offset k, 0 at the end of the text.
    unsigned char CharAt(std::uint32_t k) const { return static_cast<unsigned char>(pCod[k]); }
    // The first pass: reads on from where it stopped, or from `from` (a token's start, or the
    // window's lexing point) when that is further, until a token of the type `wanted`, the end of
    // the text or the reader's fault, which it reports. True when it found the token, where the
    // next reading starts again. Every stretch it skips, the window lexed without a fault.
    bool ReadAhead(std::uint32_t from, Word wanted);
    // True when the stop at token i has no stop after it: it ends the program.
    bool IsLastStop(TokenIndex i);
    // The first pass to the end of the text, for its fault when it has one.
    void FinishFirstPass();
    // Writes the message of the reader's fault at `offset` at the front of the message file
    // and counts the error.
    void ReportLexicalFault(int fault, std::uint32_t offset);
    // The source line of the text at `offset`.
    std::uint32_t LineOfOffset(std::uint32_t offset) const;
    // Token i, lexed again when the window does not hold it; an empty token past the ends.
    Token TokenAt(TokenIndex i) const;
    // True when no token i exists: i is the token count or beyond. Until the window has reached
    // the end of the text, this lexes as far as token i.
    bool BeyondTokens(TokenIndex i) const { return i >= pTokens.End() && !LexesToken(i); }
    // i, or the token count when i is beyond the tokens.
    TokenIndex AtMostTokenCount(TokenIndex i) const { return BeyondTokens(i) ? wNrOfTokens : i; }
    // Lexes as far as token i, which is at or after the window's end; true when it exists.
    bool LexesToken(TokenIndex i) const;
    // Fills the window up to the line of token i, or to the end of the tokens.
    void LoadTokens(TokenIndex i) const;
    // The window back at the start of the text, empty but for the implicit start line.
    void RestartWindow() const;
    // Lexes the next lines into the window: whole lines, a few dozen tokens at least.
    void LoadLines() const;
    // The window has reached the end of the tokens: their count is known. lastLineOpen: the
    // text's last line has no line break, and an end of line is added for it.
    void CountTokens(bool lastLineOpen) const;
    // The translation has moved on to token i: the window may let go of the tokens before it.
    // Inline, as every line asks: the tokens go in bunches, so the window seldom moves.
    void ReleaseTokensBefore(TokenIndex i)
    {
        if (i - pTokens.Begin() >= kReleaseBunch)
            DropTokensBefore(i);
    }
    static constexpr TokenIndex kReleaseBunch = 1 << 12;
    // Lets go of the tokens before token i and of the text behind them.
    void DropTokensBefore(TokenIndex i);
    // Into wProgramNames, the identifiers of the text that end with '_': the only ones that the
    // C spelling of a name (the name and underscores) can meet.
    void CollectProgramNames();

    // lines.cpp
    // Enters the next line and translates the line at wFirstToken; -1 ends the translation.
    // Inline into the loops over lines, which every line passes through.
    int CompileLine(TokenIndex& wFirstToken, std::uint32_t& wDomain, IDList& listID)
    {
        if (BeyondTokens(wFirstToken))
            return -1;
        ReleaseTokensBefore(wFirstToken);
        EnterNextLine();
        return CompileStatement(wFirstToken, wDomain, listID);
    }
    // The translation moves on to the next source line: messages and C text from here on
    // belong to it. CompileLine enters the lines it translates; a block's compiler enters
    // the lines it translates itself (its closing line, a definition's top-level intoarce).
    void EnterNextLine() { ++wLine; }
    // Counts one more statement being translated inside the others while it lives: the lines
    // of the program or of a body, the statement on its owner's line.
    class NestedStatement {
    public:
        explicit NestedStatement(std::uint32_t& depth) : depth_(depth) { ++depth_; }
        ~NestedStatement() { --depth_; }
        NestedStatement(const NestedStatement&) = delete;
        NestedStatement& operator=(const NestedStatement&) = delete;

    private:
        std::uint32_t& depth_;
    };
    // Hands the statement at wFirstToken, on the current line, to the compiler of its first token.
    int CompileStatement(TokenIndex& wFirstToken, std::uint32_t& wDomain, IDList& listID);
    int CompileStart(TokenIndex& wFirstToken, std::uint32_t& wDomain);
    int CompileStop(TokenIndex& wFirstToken, IDList& listID);
    int CompileOtherLine(TokenIndex& wFirstToken, Word type);
    // Warns about every record of the chosen list whose value was never read, newest first.
    void ReportUnused(const IDList& listID, unsigned bDom);

    // expressions.cpp
    // The C text of the expression pTokF..pTokL into strRet (after a failure, the text made
    // before it) and its type code, 0 for a failure.
    Word CompileExprMat(TokenIndex pTokF, TokenIndex pTokL, std::string& strRet, IDList& listID);
    // The same, appended to strRet: the nested levels write into their caller's text.
    // Inline: a lone operand, the commonest expression (an index, an argument, a side of a
    // comparison), takes a path of its own.
    Word AppendExprMat(TokenIndex pTokF, TokenIndex pTokL, std::string& strRet, IDList& listID)
    {
        return pTokF == pTokL ? AppendLoneOperand(pTokF, strRet, listID) : AppendChain(pTokF, pTokL, strRet, listID);
    }
    // The same for an expression of one token: a plain operand (see AppendPlainOperand)
    // without the chain's bookkeeping.
    Word AppendLoneOperand(TokenIndex pTok, std::string& strRet, IDList& listID);
    // The same for any expression, its operators and operands read in one loop.
    Word AppendChain(TokenIndex pTokF, TokenIndex pTokL, std::string& strRet, IDList& listID);
    // Appends the C text of the math function at pTokF applied to the rest of the range.
    Word CompileFctMath(TokenIndex pTokF, TokenIndex pTokL, std::string& str, IDList& listID);
    // Moves wPos from an opening bracket to the token that ends its group: 0 at its closing
    // bracket; after the error, 2 at a ")" or 3 at a "]" that closes the other kind; 4 at the
    // line's end when it is unclosed. 1, and wPos unmoved, when wPos holds no opening bracket.
    Word GetCorespondent(TokenIndex& wPos);
    Word GetNextVirg(TokenIndex& wPos);
    Word IsVariable(TokenIndex pTokF, TokenIndex pTokL);
    // One operand at pos, whose token has the type code type, appended to strRet; pos ends on
    // its last token. bFinal: no operator may follow. A name, a numeric constant or a
    // parenthesised group goes to AppendOperand instead.
    Word CompileOperand(Word type, TokenIndex& pos, TokenIndex pTokL, std::size_t levelStart, std::string& strRet,
                        IDList& listID, bool& bFinal);
    Word CompileParenthesised(TokenIndex& pos, std::string& strRet, IDList& listID, bool& bFinal);
    // A variable of one value that has one, or a numeric constant, appended; its type, or 0
    // and nothing appended for any other operand. record: a name's look-up, null when undeclared.
    Word AppendPlainOperand(const Token& token, std::string& strRet, IDList& listID, ID*& record);
    // As CompileOperand, for any operand, whose token at pos is token: names and numeric
    // constants, the commonest, inline, and a parenthesised group straight to its compiler.
    Word AppendOperand(const Token& token, TokenIndex& pos, TokenIndex pTokL, std::size_t levelStart,
                       std::string& strRet, IDList& listID, bool& bFinal);
    // The name at pos, whose record was looked up: null for an undeclared name, an error.
    Word CompileIdentified(ID* record, TokenIndex& pos, std::string& strRet, IDList& listID, bool& bFinal);
    // The name at pos, whose record was looked up, with its call or its indices.
    Word CompileNamed(ID& record, TokenIndex& pos, std::string& strRet, IDList& listID, bool& bFinal);
    // Warns that the name at token name is read before it received a value. Out of line, so
    // that a name's translation builds no message in its frame.
    void WarnUninitialised(TokenIndex name);
    // The name at pos, a routine's, and its arguments.
    Word CompileCall(const ID& record, TokenIndex& pos, std::string& strRet, IDList& listID, bool& bFinal);
    // Notes the call from name to close as translated in full; its result type.
    Word CallComplete(const ID& record, TokenIndex name, TokenIndex close, bool& bFinal);
    // The name at pos, a variable's with dimensions, and its indices.
    Word CompileIndices(const ID& record, TokenIndex& pos, std::string& strRet, IDList& listID, bool& bFinal);
    // Checks argument number (from 1) against its parameter word; false after an error.
    bool AcceptArgument(Word wParameter, Word wArg, std::size_t number);
    // A bracketed group, an argument or a math function's argument, one nesting level deeper,
    // appended to str.
    Word CompileNested(TokenIndex pTokF, TokenIndex pTokL, std::string& str, IDList& listID);
    // True once nesting was refused on the current line: its expressions fail without a second message.
    bool NestingRefused() const { return wTooDeepLine != 0 && wTooDeepLine == wLine; }
    // One level of bracket nesting deeper: false, after the one report of the line, when it is refused.
    bool EnterNesting();
    // A new record for a declared name, with the spelling the C file gives it.
    ID* Declare(const std::string& name, unsigned bDom, IDList& listID);
    // The C spelling of a name that is a C word: the name and underscores, as few as make a
    // spelling that C and its headers do not take and that the program does not use itself (y1 -> y1_).
    std::string CSpelling(const std::string& name);
    // The record of a name, local first, then global; null when undeclared. Inline, as the
    // statements ask it for their targets and counters.
    ID* LookUp(std::string_view name, IDList& listID) { return listID.GetVisibleID(name); }

    // conditions.cpp
    // The C text of the condition pTokF..pTokL into strRet and its result, 0 for a failure.
    Word CompileExprLog(TokenIndex pTokF, TokenIndex pTokL, std::string& strRet, IDList& listID);
    // The same, appended to strRet.
    Word AppendExprLog(TokenIndex pTokF, TokenIndex pTokL, std::string& strRet, IDList& listID);
    // A comparison, appended to strRet.
    Word CompileExprRel(TokenIndex pTokF, TokenIndex pTokL, std::string& strRet, IDList& listID);
    // The same, whose operator was found already: comparison is the first comparison operator
    // after the leading group, if any, and before the last token; -1 for none, kNotSearched
    // when it is still to be found.
    Word AppendComparison(TokenIndex pTokF, TokenIndex pTokL, TokenIndex comparison, std::string& strRet,
                          IDList& listID);
    static constexpr TokenIndex kNotSearched = -2;
    // The closing parenthesis of the group that opens at pTokF, a "(", when only round brackets
    // count; -1 when it is not within the range.
    TokenIndex FindGroupEnd(TokenIndex pTokF, TokenIndex pTokL) const;
    // The first comparison operator from pTokF to the token before pTokL; -1 when none.
    TokenIndex FindComparison(TokenIndex pTokF, TokenIndex pTokL) const;
    // The first logical operator that joins two parts from pTokF to the token before pTokL, -1
    // when none, found in one pass with the first comparison operator before it (-1 for none).
    TokenIndex FindJoiner(TokenIndex pTokF, TokenIndex pTokL, TokenIndex& comparison) const;
    // Appends "(" + the nested condition (or comparison) strictly inside pTokF..pTokL + ")".
    Word CompileGroup(TokenIndex pTokF, TokenIndex pTokL, std::string& strRet, IDList& listID, bool logical);

    // declarations.cpp
    int CompileIntCharFloat(TokenIndex& wFirstToken, std::uint32_t& wDomain, IDList& listID);
    int CompileAtrib(TokenIndex& wFirstToken, IDList& listID);
    // The value after the "=" at assign, for a target of the type wTarget whose text was written.
    int CompileAssignedValue(TokenIndex& wFirstToken, TokenIndex assign, Word wTarget, IDList& listID);
    // True when the tokens from first to last are a name and closed [ ] groups one after another.
    bool IsIndexedName(TokenIndex first, TokenIndex last) const;
    // Such a name (an assignment's target, a counter, a variable read), whose record is known,
    // into text as an expression over the same tokens reads it, without looking the name up again.
    Word CompileTarget(ID& record, TokenIndex first, TokenIndex last, std::string& text, IDList& listID);
    // One declared name with its dimensions, entered into the list of the domain; false after an error.
    bool CompileDeclarator(TokenIndex& pos, Word wBase, std::uint32_t wDomain, IDList& listID);
    // True on an end of line, and at the end of the tokens (a last line without a line break).
    // Inline, as statements ask it of token after token: a token of the window is answered
    // by its type alone.
    bool AtLineEnd(TokenIndex pos) const
    {
        if (pTokens.Holds(pos))
            return pTokens.At(pos).wType == OP_EOL;
        return BeyondTokens(pos) || TypeAt(pos) == OP_EOL;
    }

    // output_input.cpp
    int CompileScrie(TokenIndex& wFirstToken, IDList& listID);
    int CompileCiteste(TokenIndex& wFirstToken, IDList& listID);
    // After an item: steps over its comma, warning when the comma ends the line, else adds ", " to strA.
    void SeparateItems(TokenIndex& pos, std::string& strA);
    // The quoted format, the arguments and ");\n".
    void WriteCall(const std::string& strF, const std::string& strA);

    // conditional.cpp
    int CompileDaca(TokenIndex& wFirstToken, std::uint32_t wDomain, IDList& listID);
    // Reports a statement's own error, unless the line's nesting was refused with a message already.
    void ReportFailure(std::string_view text);
    // The first token from `from` on that is an end of line or one of the stops; the token count when none.
    // Inline, so that each search compares with the stops it names and no more.
    TokenIndex FindStop(TokenIndex from, Word wStop1, Word wStop2 = OP_EOL, Word wStop3 = OP_EOL) const
    {
        return FindFirst(
            from, [=](Word type) { return type == OP_EOL || type == wStop1 || type == wStop2 || type == wStop3; });
    }
    // Moves wFirstToken to the token after wLast, never past the end of the tokens.
    void SkipLine(TokenIndex& wFirstToken, TokenIndex wLast) const { wFirstToken = AtMostTokenCount(wLast + 1); }
    // The statement after atunci, altfel or executa, on its owner's line and C line.
    int CompileSameLine(TokenIndex& wFirstToken, std::uint32_t& wDomain, IDList& listID);
    // Lines up to the first that begins with wEnd1 or wEnd2; the last line's result, or -1.
    int CompileBlock(TokenIndex& wFirstToken, std::uint32_t& wDomain, IDList& listID, Word wEnd1, Word wEnd2);
    // "{\n", the block one level deeper, "}\n"; the closing line is counted but not consumed.
    int CompileBracedBlock(TokenIndex& wFirstToken, std::uint32_t& wDomain, IDList& listID, Word wEnd1, Word wEnd2);

    // loops.cpp
    int CompilePentru(TokenIndex& wFirstToken, std::uint32_t wDomain, IDList& listID);
    int CompileRepeta(TokenIndex& wFirstToken, std::uint32_t wDomain, IDList& listID);
    int CompileCatTimp(TokenIndex& wFirstToken, std::uint32_t wDomain, IDList& listID);
    // As FindStop, but a stop between parentheses (the arguments of a call) does not count.
    TokenIndex FindHeaderStop(TokenIndex from, Word wStop1, Word wStop2 = OP_EOL, Word wStop3 = OP_EOL) const;
    // True when the step of a pentru header, the tokens from stepFirst to the one before
    // stepEnd, is a negative constant (-1, -2.5, (-1)): such a loop counts down.
    bool StepIsNegativeConstant(TokenIndex stepFirst, TokenIndex stepEnd) const;
    // The same-line statement or the @-closed block after the header token wHeaderEnd.
    int CompileLoopBody(TokenIndex wHeaderEnd, TokenIndex& wFirstToken, std::uint32_t& wDomain, IDList& listID);

    // routines.cpp
    int CompileFunctie(TokenIndex& wFirstToken, std::uint32_t& wDomain, IDList& listID);
    int CompileIntoarce(TokenIndex& wFirstToken, IDList& listID);
    // One parameter of a definition header; its descriptor word, or 0 to stop the translation.
    Word CompileParameter(TokenIndex& wPos, IDList& listID);
    // The text of token i, or "" past the end of the tokens.
    std::string TokenTextAt(TokenIndex i) const;

    // exam.cpp: the exam notation (.alg files)
    // Replaces the notation's text by the classic program it reads as; false after the
    // notation's fault was reported.
    bool ReadExamNotation();
    // The word of the integer part becomes the math function it stands for, in the window's
    // lines from lineStart.
    void MarkExamWords(TokenIndex lineStart) const;
    // The line that messages name: the notation's line of a .alg file, else wLine.
    std::uint32_t SourceLine() const { return SourceLine(wLine); }
    // The same for the translated line `line`.
    std::uint32_t SourceLine(std::uint32_t line) const;

    // translat.cpp: the run's lines, and helpers every stage uses
    // Translates line after line until a compiler returns -1.
    void CompileLines();
    // After both output files were closed: false, with a message on standard output for each,
    // when one of them could not be written in full.
    bool OutputWritten() const;
    // STEM.dbg.c and STEM.var beside the C file, for the debugger.
    void WriteDebugFiles(const std::string& sourceName);
    // Writes "Linia N: Eroare - " + text to the message file and counts the error.
    void ReportError(std::string_view text);
    // The same for another line than the one being translated.
    void ReportErrorOnLine(std::uint32_t line, std::string_view text);
    // A block body begins on the current line; unclosedText is the error when nothing closes it.
    void OpenBlock(const char* unclosedText);
    void CloseBlock();
    // The text ended, or the program's last stop came, inside a block body: the error names
    // the line of the innermost open block, unless an error of the reader cut the text short.
    void ReportOpenBlock();
    // Steps over a closing line that holds only @; false, after the error, when more follows on it.
    bool SkipClosingLine(TokenIndex& wFirstToken);
    // A statement's own error after its expression failed, unless the failure was a refused
    // nesting, which has its message already.
    void ReportUnlessRefused(std::string_view text);
    // Writes "Linia N: Avertisment - " + text; warnings are not counted.
    void ReportWarning(std::string_view text);
    // The source text of token i.
    std::string TokenText(TokenIndex i) const;
    // Token i, for a reader that needs both its type and its text, and the text of a token.
    Token TokenOf(TokenIndex i) const { return pTokens.Holds(i) ? pTokens.At(i) : TokenAt(i); }
    std::string_view TextOf(const Token& token) const
    {
        return std::string_view(pCod.get() + token.wFirst, token.wLen);
    }
    std::string_view TokenView(TokenIndex i) const
    {
        const Token token = pTokens.Holds(i) ? pTokens.At(i) : TokenAt(i);
        return std::string_view(pCod.get() + token.wFirst, token.wLen);
    }
    // The type code of token i, or 0 past the ends of the tokens.
    Word TypeAt(TokenIndex i) const { return pTokens.Holds(i) ? pTokens.At(i).wType : TokenAt(i).wType; }
    // The first token from `from` on whose type isStop accepts; the token count when none.
    // isStop must accept the end of a line. The window is filled a line at a time, so once
    // token i is loaded the rest of its line is held in one array, read without a look-up per
    // token, and without a bound: a line end follows the window's last token.
    template <typename IsStop>
    TokenIndex FindFirst(TokenIndex from, IsStop isStop) const
    {
        for (TokenIndex i = std::max<TokenIndex>(from, 0); !BeyondTokens(i); i = pTokens.End()) {
            TypeAt(i);  // loads the line of token i
            const Token* const begin = &pTokens.At(i);
            const Token* token = begin;
            while (!isStop(token->wType))
                ++token;
            const TokenIndex found = i + (token - begin);
            if (found < pTokens.End())
                return found;
        }
        return wNrOfTokens;
    }
    // Writes wTab tab characters to the C file; inline, as nearly every statement begins with it.
    void WriteTabs() { outLst.AppendTabs(wTab); }
    // The group of the opening bracket at token open, which exists, as an expression reads it.
    // Most groups hold no bracket: "(x)", "[i]", "(s + 1)". The first bracket after such an
    // opening bracket closes it, in both readings, so reading on to it finds the group without
    // matching the line; any other group is read from the brackets of its line. Inline, as
    // expressions ask for group after group.
    LineBrackets::Group BracketGroup(TokenIndex open) const
    {
        const Word opening = TypeAt(open);  // loads the line of token open, which the window holds to its end
        const TokenIndex next = NextBracket(open);
        if (pTokens.Holds(next) && pTokens.At(next).wType == (opening == OP_LPAREN ? OP_RPAREN : OP_RBRACKET))
            return {LineBrackets::End::kClosed, next};
        return MatchedGroup(open);
    }
    // The ")" that closes the "(" at token open, which exists, when only round brackets count;
    // -1 when the line ends first.
    TokenIndex RoundClose(TokenIndex open) const
    {
        TypeAt(open);
        const TokenIndex next = NextBracket(open);
        return pTokens.Holds(next) && pTokens.At(next).wType == OP_RPAREN ? next : MatchedRoundClose(open);
    }
    // The first bracket or end of line after token open, which the window holds; the end of the
    // window when none follows.
    TokenIndex NextBracket(TokenIndex open) const
    {
        const Token* const first = &pTokens.At(open);
        const Token* token = first + 1;
        // The brackets and the end of a line lie in one short stretch of codes: most tokens
        // are passed over with one comparison. The line end after the window's last token
        // bounds the search.
        while (static_cast<Word>(token->wType - OP_LPAREN) > OP_EOL - OP_LPAREN || token->wType == OP_COMMA ||
               token->wType == OP_BLOCK_END)
            ++token;
        return open + (token - first);
    }
    // The same from the brackets of the line of token open, matched.
    LineBrackets::Group MatchedGroup(TokenIndex open) const;
    TokenIndex MatchedRoundClose(TokenIndex open) const;
    // The brackets of the line that holds token i, which exists, matched when a scanner first asks for them.
    // Inline, as scanners ask again and again about the line matched last.
    const LineBrackets& BracketsOfLine(TokenIndex i) const
    {
        return wBrackets.Holds(i) ? wBrackets : MatchBracketsOfLine(i);
    }
    const LineBrackets& MatchBracketsOfLine(TokenIndex i) const;

    SourceText pCod;  // the whole source text, wCodLength bytes and a terminating NUL
    std::uint32_t wCodLength = 0;
    mutable TokenWindow pTokens;              // the tokens of the lines being translated
    mutable std::uint32_t wLoadOffset = 0;    // where lexing into the window goes on
    bool bImplicitStart = false;              // tokens 0 and 1 are the implicit start line, which has no text
    mutable TokenIndex wNrOfTokens = 0;       // the tokens of the whole text, once bTokensCounted
    mutable bool bTokensCounted = false;      // the window has reached the end of the tokens
    std::uint32_t wAheadOffset = 0;           // where the first pass reads on
    bool bAheadAtEnd = false;                 // the first pass reached the end of the tokens
    std::uint32_t wStopAheadEnd = 0;          // the end of the furthest stop the first pass met, 0 for none
    std::uint32_t wLine = 0;                  // the source line being translated, from 1: see EnterNextLine
    bool bExamNotation = false;               // the source is a .alg file, read into the classic language
    std::vector<std::uint32_t> wSourceLines;  // .alg: per classic line, the notation's line
    CFile outMsg;                             // the message file, buffered as the C file is
    CFile outLst;                              // a function's result type is rewritten in place
    std::uint32_t wTab = 0;                    // indentation depth of the C text
    std::uint32_t wDec = 0;                    // 1 once a statement other than a declaration was translated in the body
    std::string strBaseName;                   // the source name without its extension, for the C file's header
    VariableList varList;                      // every declaration, for the debugger's variable list
    // The statements being translated, one inside the other, against kMaxNesting: the callers
    // that nest a statement count it (NestedStatement), so that the dispatch of a statement
    // hands it on with nothing left to do after it.
    std::uint32_t wBlockDepth = 0;
    std::uint32_t wExprDepth = 0;              // bracket groups being translated, against kMaxNesting
    mutable LineBrackets wBrackets;            // the brackets of the line that a scanner last asked about
    struct OpenBody {
        std::uint32_t line;        // the line of the statement whose body this is
        const char* unclosedText;  // the error when nothing closes it
    };
    std::vector<OpenBody> wOpenBlocks;  // the block bodies being translated, innermost last
    std::uint32_t wTooDeepLine = 0;     // the line whose nesting was refused, so it is reported once; 0 for none
    std::unordered_set<std::string_view> wProgramNames;  // see CollectProgramNames, once asked for
    bool bProgramNamesKnown = false;
    // The C text of the statement being translated, built here before it is written, so that
    // statement after statement reuses the memory one grew. A statement is done with them
    // before it translates the statements of its body.
    std::string wStatementText;
    std::string wStatementArgs;  // a second text, where a statement builds two at once
    TokenIndex wCallName = -1;  // the name and the ")" of the last call translated in full, so that
    TokenIndex wCallEnd = -1;   // a call statement that failed without a message is still refused
};
