// Random valid programs: each must translate without an error, and gcc must
// accept the C text. Every program comes from its own seed, printed when it
// fails, so a failure reproduces with MIRTAL_PROPERTY_SEED=<seed>
// MIRTAL_PROPERTY_COUNT=1. The defaults keep the run short.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>

#include "mirtal_runner.h"

namespace {

using namespace mirtal_test;

// The first of a run of consecutive seeds: by default 20261222 to 20261521, one program each.
constexpr unsigned kDefaultSeed = 20261222;
constexpr unsigned kDefaultCount = 300;
// Programs that share one folder and one gcc run. With the defaults, 300 programs need 6 runs of
// gcc when nothing fails.
constexpr unsigned kBatchSize = 50;
// Statement opens a block only below this depth. The bodies start at depth 1, so statements at
// depth 4 are the innermost and hold no blocks of their own.
constexpr int kMaxBlockDepth = 4;
// From this depth on, an operand is a literal or a scalar and no operator follows it, which is
// what ends the recursion of the expression methods.
constexpr int kMaxExprDepth = 2;

// The generator casts Between(0, 2) to this type in several places, so the values must stay 0 to 2
// without gaps, and a new one needs those ranges widened.
enum class Base { Char, Int, Float };

struct Var {
    std::string name;
    Base base = Base::Int;
    // One entry for each dimension. An array parameter, whose size is not written, holds a single
    // 0, so it still counts as an array of one dimension.
    std::vector<int> sizes;  // empty for a scalar
};

struct Param {
    Base base = Base::Int;
    bool array = false;  // one dimension, written NAME[]
};

struct Routine {
    std::string name;
    bool function = false;  // functie, else procedura
    // Set only together with `function`. It decides whether intoarce gets a FloatExpr or an
    // IntExpr, and which expressions may call the routine.
    bool real = false;      // a functie whose top-level intoarce lines return real values
    std::vector<Param> params;
};

const char* TypeWord(Base base)
{
    switch (base) {
    case Base::Char:
        return "char";
    case Base::Int:
        return "int";
    default:
        return "float";
    }
}

// Writes one program of the language from a seed.
class ProgramGenerator {
public:
    // The remainder of the seed picks the line ends: 0 CrLf, 1 Lf, 2 Mixed. Consecutive seeds
    // therefore go through all three; the default seed 20261222 starts with Mixed.
    explicit ProgramGenerator(unsigned seed) : random_(seed), lineEnds_(static_cast<LineEnds>(seed % 3)) {}

    // Meant to be called once for each object, since the text, the names and the routines pile up
    // in the fields. Every choice comes from random_, so adding or moving a draw changes the
    // program that a given seed stands for.
    std::string Generate()
    {
        Globals();
        const int routines = Between(0, 4);
        for (int i = 0; i < routines; ++i)
            Definition();
        Line(0, "start");
        // The last Definition left its own parameters and locals in scope_; the main program may
        // name only the globals and what Locals adds next.
        scope_ = globals_;
        Locals(1);
        inRoutine_ = nullptr;
        Statements(1, Between(2, 8));
        Line(0, "stop");
        return text_.str();
    }

private:
    // Both ends are included.
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(int percent) { return Between(1, 100) <= percent; }
    // `items` must not be empty, or the range would run from 0 to -1. The result refers into
    // `items`, so when a temporary vector is passed it must be used or copied within the same
    // expression.
    template <typename T>
    const T& Pick(const std::vector<T>& items)
    {
        return items[static_cast<std::size_t>(Between(0, static_cast<int>(items.size()) - 1))];
    }

    // One source line, now and then after an empty line or with a comment. No
    // empty line goes before altfel or @: a conditional statement with a
    // same-line branch looks for them on the very next line.
    void Line(int indent, const std::string& text)
    {
        // rfind with position 0 can match only at the start, so this is a test for a prefix.
        const bool closer = text.rfind("altfel", 0) == 0 || text.rfind("@", 0) == 0;
        if (!closer && Chance(5))
            text_ << LineEnd();
        text_ << std::string(static_cast<std::size_t>(indent), '\t') << text;
        // The bracket opened in the comment never closes, so a translator that read the comment as
        // code would meet an unbalanced line.
        if (Chance(5))
            text_ << "  *) comentariu (cu paranteza";
        text_ << LineEnd();
    }

    // Programs from Windows editors, from Linux editors, and files that mix both.
    enum class LineEnds { CrLf, Lf, Mixed };
    const char* LineEnd()
    {
        // A Mixed program draws anew for each line end; the other two kinds make no draw here.
        const bool lf = lineEnds_ == LineEnds::Lf || (lineEnds_ == LineEnds::Mixed && Chance(50));
        return lf ? "\n" : "\r\n";
    }

    // A fresh name; now and then one that C or its headers take, which the C file must respell.
    std::string NewName(const char* prefix)
    {
        static const std::vector<std::string> kCWords = {"y0",   "y1",     "j0",    "exp", "log",    "round", "case",
                                                         "main", "printf", "linux", "EOF", "double", "__x"};
        // Counted up on every call, even when a C word is returned, and never reset. The numbered
        // names thus differ across the whole program, and a local never hides a global.
        ++names_;
        // insert gives true only for a word not used before, so each word is declared at most once
        // in a program. The 14th name, for example, may be y1 (14 % 13 = 1); if y1 is taken, the
        // call falls through to the prefix and 14.
        if (Chance(10) && takenCWords_.insert(kCWords[static_cast<std::size_t>(names_) % kCWords.size()]).second)
            return kCWords[static_cast<std::size_t>(names_) % kCWords.size()];
        return prefix + std::to_string(names_);
    }

    // Declarations: every scope gets an int scalar (for pentru counters), an
    // int and a float array, and a few more names of random kinds.
    std::vector<Var> Declarations(int indent, const char* prefix)
    {
        // These five are always there, and the globals belong to every scope. That is why Pick can
        // be called without a check on the int scalars, on the float scalars and on the arrays of
        // one dimension of each type. A char scalar is not guaranteed.
        std::vector<Var> vars;
        vars.push_back({NewName(prefix), Base::Int, {}});
        vars.push_back({NewName(prefix), Base::Int, {Between(2, 9)}});
        vars.push_back({NewName(prefix), Base::Float, {}});
        vars.push_back({NewName(prefix), Base::Float, {Between(2, 9)}});
        vars.push_back({NewName(prefix), Base::Char, {Between(5, 20)}});
        const int more = Between(0, 4);
        for (int i = 0; i < more; ++i) {
            Var var{NewName(prefix), static_cast<Base>(Between(0, 2)), {}};
            // No dimension makes a scalar, so matrices come only from these extra names.
            const int dims = Between(0, 2);
            for (int d = 0; d < dims; ++d)
                var.sizes.push_back(Between(2, 6));
            vars.push_back(var);
        }
        // One line for each type, such as "int g1, g2[5]". While `line` is empty the type word
        // goes in; after that a comma does.
        for (Base base : {Base::Char, Base::Int, Base::Float}) {
            std::string line;
            for (const Var& var : vars) {
                if (var.base != base)
                    continue;
                line += line.empty() ? std::string(TypeWord(base)) + " " : ", ";
                line += var.name;
                for (int size : var.sizes)
                    line += "[" + std::to_string(size) + "]";
            }
            if (!line.empty())
                Line(indent, line);
        }
        return vars;
    }

    void Globals() { globals_ = Declarations(0, "g"); }

    // In 30 of 100 cases there are no locals. Otherwise they join what scope_ already holds, so
    // the caller must have reset scope_ first.
    void Locals(int indent)
    {
        if (!Chance(70))
            return;
        for (const Var& var : Declarations(indent, "v"))
            scope_.push_back(var);
    }

    void Definition()
    {
        Routine routine;
        routine.function = Chance(60);
        routine.real = routine.function && Chance(40);
        routine.name = NewName(routine.function ? "f" : "p");
        // Drops the names of the routine written before; the parameters and locals of this one are
        // added below.
        scope_ = globals_;
        std::string header = std::string(routine.function ? "functie " : "procedura ") + routine.name + "(";
        const int params = Between(0, 4);
        for (int i = 0; i < params; ++i) {
            Param param{static_cast<Base>(Between(0, 2)), Chance(30)};
            Var var{NewName("q"), param.base, {}};
            // The 0 makes the list of sizes non-empty, so Arrays finds the parameter and Element
            // writes one index after its name.
            if (param.array)
                var.sizes.push_back(0);
            header += (i ? ", " : "") + std::string(TypeWord(param.base)) + " " + var.name + (param.array ? "[]" : "");
            routine.params.push_back(param);
            scope_.push_back(var);
        }
        Line(0, header + ")");
        routines_.push_back(routine);  // visible in its own body: recursion
        // Points into routines_, where a later push_back may move the elements. It is set to null
        // at the end of this method, before the next routine is added.
        inRoutine_ = &routines_.back();
        Locals(1);
        const int statements = Between(1, 6);
        for (int i = 0; i < statements; ++i) {
            // `last` is false because sfarsit follows the body, not a closing @ or altfel.
            if (Chance(25))
                TopLevelReturn();
            else
                Statement(1, 1, false);
        }
        // A function always ends with an intoarce at the top level, so a real one has at least one
        // that returns a real value, whatever the loop drew.
        if (routine.function)
            TopLevelReturn();
        Line(0, "sfarsit");
        inRoutine_ = nullptr;
    }

    // The kind of expression must agree with `real`, because Functions offers the routine to int
    // or to float expressions by that flag alone.
    void TopLevelReturn()
    {
        if (!inRoutine_->function)
            Line(1, "intoarce");
        else
            Line(1, "intoarce " + (inRoutine_->real ? FloatExpr(0) : IntExpr(0)));
    }

    std::vector<Var> Scalars(Base base) const
    {
        std::vector<Var> found;
        for (const Var& var : scope_) {
            if (var.base == base && var.sizes.empty())
                found.push_back(var);
        }
        return found;
    }

    // oneDimension is asked for where the bare name is written, as an argument, a printed text or
    // a text read in; Element can index any number of dimensions.
    std::vector<Var> Arrays(Base base, bool oneDimension) const
    {
        std::vector<Var> found;
        for (const Var& var : scope_) {
            if (var.base == base && !var.sizes.empty() && (!oneDimension || var.sizes.size() == 1))
                found.push_back(var);
        }
        return found;
    }

    // Functions that a call may name here. A real function is not called in
    // its own body: it is still int there until its first top-level intoarce.
    std::vector<const Routine*> Functions(bool real) const
    {
        // The pointers lead into routines_ and hold only until the next routine is added; the
        // callers use them at once.
        std::vector<const Routine*> found;
        for (const Routine& routine : routines_) {
            // Compares addresses, which works because inRoutine_ points at the very element of
            // routines_. An int function may call itself.
            const bool self = &routine == inRoutine_;
            if (routine.function && routine.real == real && !(real && self))
                found.push_back(&routine);
        }
        return found;
    }

    // A scalar has no sizes and comes out as its bare name, so Assignment can use this for both
    // kinds. An index may lie outside the array, since up to 99 is drawn for a literal; the
    // programs are translated and compiled but not run.
    std::string Element(const Var& var, int depth)
    {
        std::string text = var.name;
        for (std::size_t d = 0; d < var.sizes.size(); ++d)
            text += "[" + IntExpr(depth + 1) + "]";
        return text;
    }

    // Writes as many arguments as there are parameters, each one level deeper, so calls within
    // calls come to an end.
    std::string Call(const Routine& routine, int depth)
    {
        std::string text = routine.name + "(";
        for (std::size_t i = 0; i < routine.params.size(); ++i) {
            text += i ? ", " : "";
            text += Argument(routine.params[i], depth + 1);
        }
        return text + ")";
    }

    std::string Argument(const Param& param, int depth)
    {
        if (param.array) {
            const std::vector<Var> arrays = Arrays(param.base, true);
            // A char array can also be given as a string literal; int and float arrays must be
            // named, and one of each always exists among the globals.
            if (param.base == Base::Char && (arrays.empty() || Chance(30)))
                return "\"text\"";
            return Pick(arrays).name;
        }
        // A character parameter also takes an int expression and a float one takes either kind,
        // but an int parameter is given only int expressions.
        switch (param.base) {
        case Base::Char:
            return Chance(50) ? "'c'" : IntExpr(depth);
        case Base::Int:
            return IntExpr(depth);
        default:
            return Chance(50) ? FloatExpr(depth) : IntExpr(depth);
        }
    }

    std::string IntOperand(int depth)
    {
        const bool deeper = depth < kMaxExprDepth;
        // At the deepest level only the first two cases can be drawn, the literal and the scalar,
        // neither of which recurses.
        switch (Between(0, deeper ? 5 : 1)) {
        case 0:
            return std::to_string(Between(0, 99));
        case 1: {
            const std::vector<Var> vars = Scalars(Base::Int);
            return vars.empty() ? "7" : Pick(vars).name;
        }
        case 2: {
            const std::vector<Var> arrays = Arrays(Base::Int, false);
            return arrays.empty() ? "3" : Element(Pick(arrays), depth);
        }
        case 3:
            return "(" + IntExpr(depth + 1) + ")";
        case 4: {
            const std::vector<const Routine*> functions = Functions(false);
            return functions.empty() ? "5" : Call(*Pick(functions), depth);
        }
        default:
            // Takes the operand without its sign, since a second minus right after this one would
            // read as -- in C.
            return "-" + UnsignedIntOperand(depth + 1);
        }
    }

    // An expression of type int: no real operand, no character.
    std::string IntExpr(int depth)
    {
        static const std::vector<std::string> kOperators = {" + ", " - ", " * ", " / ", " % "};
        std::string text = IntOperand(depth);
        // With three operators the text has four operands, such as "4 + g1 * 7 - 2". The first may
        // carry a sign, the later ones may not.
        const int operators = depth < kMaxExprDepth ? Between(0, 3) : 0;
        for (int i = 0; i < operators; ++i)
            text += Pick(kOperators) + UnsignedIntOperand(depth);
        return text;
    }

    // A sign directly after + or - would join it into ++ or -- in C.
    std::string UnsignedIntOperand(int depth)
    {
        std::string operand = IntOperand(depth);
        // Taking off one character is enough, because IntOperand never puts two signs in a row:
        // "-(3 + 4)" becomes "(3 + 4)".
        return operand[0] == '-' ? operand.substr(1) : operand;
    }

    std::string FloatOperand(int depth)
    {
        const bool deeper = depth < kMaxExprDepth;
        switch (Between(0, deeper ? 5 : 1)) {
        case 0:
            // Always written with a point and one digit, such as 42.7 or 5.0, so the literal is
            // real even when its value is whole.
            return std::to_string(Between(0, 99)) + "." + std::to_string(Between(0, 9));
        case 1: {
            const std::vector<Var> vars = Scalars(Base::Float);
            return vars.empty() ? "1.5" : Pick(vars).name;
        }
        case 2: {
            const std::vector<Var> arrays = Arrays(Base::Float, false);
            return arrays.empty() ? "2.5" : Element(Pick(arrays), depth);
        }
        case 3:
            return "(" + FloatExpr(depth + 1) + ")";
        case 4: {
            // Leaves out the real function being written, so inside its own body it is never taken
            // for a real operand.
            const std::vector<const Routine*> functions = Functions(true);
            return functions.empty() ? "0.5" : Call(*Pick(functions), depth);
        }
        default: {
            static const std::vector<std::string> kMath = {"radical", "sinus", "cosinus"};
            return Pick(kMath) + "(" + FloatExpr(depth + 1) + ")";
        }
        }
    }

    // An expression of type float: at least one real operand, no %.
    std::string FloatExpr(int depth)
    {
        static const std::vector<std::string> kOperators = {" + ", " - ", " * ", " / "};
        // The first operand is real, which makes the whole expression real even if int operands
        // follow. The % operator is missing from the list because C allows it only between
        // integers.
        std::string text = FloatOperand(depth);
        const int operators = depth < kMaxExprDepth ? Between(0, 2) : 0;
        for (int i = 0; i < operators; ++i) {
            std::string operand = Chance(50) ? FloatOperand(depth) : IntOperand(depth);
            // Only IntOperand can begin with a minus; it is taken off for the same reason as in
            // UnsignedIntOperand.
            if (operand[0] == '-')
                operand = operand.substr(1);
            text += Pick(kOperators) + operand;
        }
        return text;
    }

    std::string Expr(int depth) { return Chance(50) ? IntExpr(depth) : FloatExpr(depth); }

    std::string Comparison(int depth)
    {
        static const std::vector<std::string> kRelations = {
            " < ", " > ", " <= ", " >= ", " == ", " != ", " egal ", " diferit "};
        switch (Between(0, 3)) {
        case 0:  // a plain arithmetic expression is a condition too
            return IntExpr(depth);
        case 1:  // a leading group that begins an arithmetic operand
            // Gives text such as "(g1 + 2) * 2 < 7". At the opening bracket it could still be a
            // group of conditions; only the "* 2" after the closing one shows that it is
            // arithmetic.
            return "(" + Expr(depth + 1) + ") * 2" + Pick(kRelations) + Expr(depth);
        default:
            return Expr(depth) + Pick(kRelations) + Expr(depth);
        }
    }

    std::string Condition(int depth)
    {
        static const std::vector<std::string> kLogic = {" si ", " sau ", " && ", " || "};
        std::string text;
        // At the deepest level there is one part and no bracketed condition, which ends the
        // recursion.
        const int parts = Between(1, depth < kMaxExprDepth ? 3 : 1);
        for (int i = 0; i < parts; ++i) {
            if (i)
                text += Pick(kLogic);
            if (Chance(20))
                text += Chance(50) ? "nu " : "!";
            // A bracketed group holds a whole condition, with its own si and sau. The negation
            // written before it may also stand in front of a bare comparison.
            text += depth < kMaxExprDepth && Chance(25) ? "(" + Condition(depth + 1) + ")" : Comparison(depth + 1);
        }
        return text;
    }

    std::string Assignment()
    {
        const Base base = static_cast<Base>(Between(0, 2));
        std::vector<Var> targets = Scalars(base);
        for (const Var& array : Arrays(base, false)) {
            // An int or float array is a target through one of its elements; char arrays are left
            // out.
            if (base != Base::Char)
                targets.push_back(array);
        }
        // Happens only for Char when no char scalar is in scope. An int scalar always exists, so
        // the fallback has something to pick.
        if (targets.empty())
            return Pick(Scalars(Base::Int)).name + " = " + IntExpr(0);
        // A reference into the local list, which lives until the method returns.
        const Var& target = Pick(targets);
        const std::string left = Element(target, 0);
        switch (base) {
        case Base::Char:
            // A character gets a literal or its own value, so no number is assigned to it.
            return left + " = " + (Chance(50) ? "'x'" : left);
        case Base::Int:
            return left + " = " + IntExpr(0);
        default:
            return left + " = " + Expr(0);
        }
    }

    std::string Output()
    {
        std::string text = "scrie ";
        const int items = Between(1, 4);
        for (int i = 0; i < items; ++i) {
            text += i ? ", " : "";
            switch (Between(0, 3)) {
            case 0:
                // The printed text itself holds a printf conversion and a backslash escape, and no
                // value goes with the %d.
                text += "\"x = %d \\n\"";
                break;
            case 1:
                // The array is printed whole, by its name, so it must have one dimension.
                text += Pick(Arrays(Base::Char, true)).name;
                break;
            default:
                text += Expr(0);
            }
        }
        return text;
    }

    std::string Input()
    {
        std::string text = "citeste ";
        const int items = Between(1, 3);
        for (int i = 0; i < items; ++i) {
            text += i ? ", " : "";
            const Base base = static_cast<Base>(Between(0, 2));
            std::vector<Var> vars = Scalars(base);
            // Characters are read as a whole array, never into a char scalar.
            if (base == Base::Char || vars.empty())
                text += Pick(Arrays(Base::Char, true)).name;
            else
                text += Pick(vars).name;
        }
        return text;
    }

    std::string ProcedureCall()
    {
        std::vector<const Routine*> procedures;
        for (const Routine& routine : routines_) {
            if (!routine.function)
                procedures.push_back(&routine);
        }
        // Without a procedure to call it writes a scrie statement, so callers always get one
        // statement. The list includes the procedure now being written, so it may call itself.
        return procedures.empty() ? Output() : Call(*Pick(procedures), 0);
    }

    // A statement that fits on its owner's line and never looks at the next line.
    std::string SimpleStatement()
    {
        switch (Between(0, 5)) {
        case 0:
            return Output();
        case 1:
            return Input();
        case 2:
            return ProcedureCall();
        case 3:
            // The loops made here have an assignment as their body on the same line, so they need
            // no closing @.
            return PentruHeader() + " " + Assignment();
        case 4:
            return "cat timp " + Condition(0) + " executa " + Assignment();
        default:
            return Assignment();
        }
    }

    std::string PentruHeader()
    {
        const std::vector<Var> arrays = Arrays(Base::Int, false);
        // One time in five the counter is an array element, possibly of a matrix, when an int
        // array is there to pick.
        const std::string counter =
            arrays.empty() || Chance(80) ? Pick(Scalars(Base::Int)).name : Element(Pick(arrays), 1);
        switch (Between(0, 3)) {
        case 0:
            return "pentru " + counter + " = " + IntExpr(1) + " pana la " + IntExpr(1) + " executa";
        case 1:
            // The step is 1 to 3, with a minus in 30 of 100 cases; in the comma form below, the
            // step is always negative.
            return "pentru " + counter + " = " + IntExpr(1) + " pana la " + IntExpr(1) + " cu pasul " +
                   (Chance(30) ? "-" : "") + std::to_string(Between(1, 3)) + " executa";
        case 2:
            return "pentru " + counter + " = " + IntExpr(1) + ", " + IntExpr(1) + " executa";
        default:
            return "pentru " + counter + " = " + IntExpr(1) + ", " + IntExpr(1) + ", -" +
                   std::to_string(Between(1, 3)) + " executa";
        }
    }

    void Statements(int indent, int count)
    {
        // The indent also serves as the depth, since these statements stand at the top level. Only
        // the final one is told that it is the last.
        for (int i = 0; i < count; ++i)
            Statement(indent, indent, i + 1 == count);
    }

    // One statement with all its lines. `last` tells that the owner's
    // closing line (@ or altfel) follows, which a conditional statement with a
    // same-line then-branch and no else part would take for its own.
    void Statement(int indent, int depth, bool last)
    {
        const bool nest = depth < kMaxBlockDepth;
        // The cases from 4 up open blocks and are left out at the greatest depth. Below it, daca
        // and repeta each take two of the ten numbers, pentru and cat timp one.
        switch (Between(0, nest ? 9 : 3)) {
        case 0:
            Line(indent, Output());
            break;
        case 1:
            // An early stop is written only in the main program, where inRoutine_ is null, and may
            // stand inside its blocks.
            Line(indent, inRoutine_ == nullptr && Chance(5) ? "stop" : ProcedureCall());
            break;
        case 2:
            // Unlike the ones from TopLevelReturn, this intoarce may stand inside a block. If the
            // draw fails, control goes on to the Input below.
            if (inRoutine_ != nullptr && Chance(30)) {
                Line(indent,
                     inRoutine_->function ? "intoarce " + (inRoutine_->real ? FloatExpr(0) : IntExpr(0)) : "intoarce");
                break;
            }
            Line(indent, Input());
            break;
        case 3:
            Line(indent, Assignment());
            break;
        case 4:
        case 5:
            Daca(indent, depth, last);
            break;
        case 6:
            Pentru(indent, depth);
            break;
        case 7:
            CatTimp(indent, depth);
            break;
        default:
            Repeta(indent, depth);
        }
    }

    void Block(int indent, int depth)
    {
        const int count = Between(1, 3);
        // The final statement of a block has the owner's closing line right after it, so it gets
        // `last`.
        for (int i = 0; i < count; ++i)
            Statement(indent, depth, i + 1 == count);
    }

    void Daca(int indent, int depth, bool last)
    {
        const std::string head = "daca " + Condition(0) + " atunci";
        const bool thenBlock = Chance(50);
        const int elseForm = Between(0, 2);  // 0 none, 1 same line, 2 block
        if (thenBlock) {
            Line(indent, head);
            Block(indent + 1, depth + 1);
        } else {
            Line(indent, head + " " + SimpleStatement());
        }
        if (elseForm == 1) {
            // An altfel with its statement on the same line is complete and gets no @, even after
            // a then-branch that was a block.
            Line(indent, "altfel " + SimpleStatement());
        } else if (elseForm == 2) {
            Line(indent, "altfel");
            Block(indent + 1, depth + 1);
            Line(indent, "@");
        } else if (thenBlock || last || Chance(30)) {
            Line(indent, "@");
        }
    }

    void Pentru(int indent, int depth)
    {
        // The same-line form ends with its line and gets no @, while the block form always does.
        if (Chance(30)) {
            Line(indent, PentruHeader() + " " + SimpleStatement());
            return;
        }
        Line(indent, PentruHeader());
        Block(indent + 1, depth + 1);
        Line(indent, "@");
    }

    void CatTimp(int indent, int depth)
    {
        // As in Pentru, the body on the same line means no closing @.
        if (Chance(30)) {
            Line(indent, "cat timp " + Condition(0) + " executa " + SimpleStatement());
            return;
        }
        Line(indent, "cat timp " + Condition(0) + " executa");
        Block(indent + 1, depth + 1);
        Line(indent, "@");
    }

    void Repeta(int indent, int depth)
    {
        Line(indent, "repeta");
        Block(indent + 1, depth + 1);
        // Either condition closes the loop, so no @ is written. A closing cat timp differs from
        // the start of a new loop by having no executa after its condition.
        Line(indent, (Chance(50) ? "pana cand " : "cat timp ") + Condition(0));
    }

    // The only source of chance in the generator, which is why the seed alone settles the program.
    std::mt19937 random_;
    LineEnds lineEnds_;
    std::ostringstream text_;
    std::vector<Var> globals_;
    // The names that may be used at the point being written: the globals, then the parameters of
    // the routine if any, then its locals.
    std::vector<Var> scope_;
    std::vector<Routine> routines_;
    // Null while the main program is written; this is how Statement tells stop from intoarce.
    const Routine* inRoutine_ = nullptr;
    int names_ = 0;
    std::set<std::string> takenCWords_;
};

unsigned EnvNumber(const char* name, unsigned fallback)
{
    const char* value = std::getenv(name);
    // An unset or empty variable gives the fallback. Text that does not start with a number gives
    // 0, as strtoul does.
    return value != nullptr && *value != '\0' ? static_cast<unsigned>(std::strtoul(value, nullptr, 10)) : fallback;
}

struct GccResult {
    int status = -1;
    std::string messages;
};

// Runs gcc on the C files in dir, without a shell; its messages are kept.
GccResult CheckSyntax(const fs::path& dir, const std::vector<std::string>& files)
{
    // With -w no warning is printed, so the messages hold the errors, and with -fsyntax-only no
    // object file is written. The file names are relative to `dir`, which the child enters before
    // it starts gcc.
    std::vector<std::string> args = {"gcc", "-x", "c", "-fsyntax-only", "-Wno-main", "-w"};
    args.insert(args.end(), files.begin(), files.end());
    // Holds pointers into the strings of `args`, so `args` must not change from here on.
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const fs::path messages = dir / ".gcc";
    GccResult result;
    const pid_t child = fork();
    if (child == 0) {
        // Opened before chdir, so that a relative `dir` still leads to the right place.
        const int fd = open(messages.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || dup2(fd, STDERR_FILENO) < 0 || chdir(dir.c_str()) != 0)
            _exit(127);
        execvp("gcc", argv.data());
        // Reached only if gcc could not be started. _exit ends the child without flushing the
        // output buffers copied from the test, which would print their text twice.
        _exit(127);
    }
    int wstatus = 0;
    // If fork fails or gcc is ended by a signal, the status stays -1, which the callers take as a
    // failure like any other status but 0.
    if (child > 0 && waitpid(child, &wstatus, 0) == child && WIFEXITED(wstatus))
        result.status = WEXITSTATUS(wstatus);
    result.messages = ReadBytes(messages);
    return result;
}

// A generated program with one to three random faults: a line dropped, doubled or swapped with
// another, a character dropped, or a piece that students get wrong put in anywhere.
std::string Mutate(std::string text, unsigned seed)
{
    static const std::vector<std::string> kPieces = {
        " % 1.5",   "[1.5]",      " % 2",        "010",        "@\r\n",
        "\"a\\\"",  "'\\'",       "'''",         "[0]",        " 2.5",
        "(",        ")",          "stop\r\n",    "repeta\r\n", "daca 1 atunci\r\n",
        " executa", ",",          "-",           "%",          "\"\\x\"",
        " atunci",  "altfel\r\n", "sfarsit\r\n", "[1]",        " * 1.5",
        " = ",      "0",          "\n",
    };
    // The seed is altered so that the faults do not follow the same random sequence as the
    // generator, which starts from the plain seed.
    std::mt19937 random(seed ^ 0x5bd1e995u);
    // Gives 0 to n - 1, so n must be at least 1. The loop below ensures it by stopping once the
    // text is empty.
    const auto below = [&random](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    const int faults = 1 + static_cast<int>(below(3));
    for (int f = 0; f < faults && !text.empty(); ++f) {
        // Found again for each fault, since the one before may have moved every line. A newline at
        // the very end starts no line: "ab\ncd\n" gives 0 and 3.
        std::vector<std::size_t> starts = {0};  // the offsets where lines begin
        for (std::size_t i = 0; i + 1 < text.size(); ++i) {
            if (text[i] == '\n')
                starts.push_back(i + 1);
        }
        const auto lineAt = [&](std::size_t line) {
            const std::size_t from = starts[line];
            // The length takes in the line's own end, so dropping or doubling a line leaves the
            // other lines whole.
            const std::size_t to = line + 1 < starts.size() ? starts[line + 1] : text.size();
            return std::make_pair(from, to - from);
        };
        const auto [from, length] = lineAt(below(starts.size()));
        switch (below(5)) {
        case 0:
            text.erase(from, length);
            break;
        case 1:
            text.insert(from, text.substr(from, length));
            break;
        case 2: {
            const auto [other, otherLength] = lineAt(below(starts.size()));
            // Swaps only when the second line drawn comes later; otherwise this round changes
            // nothing.
            if (other > from) {
                const std::string second = text.substr(other, otherLength);
                const std::string first = text.substr(from, length);
                // The later line is replaced first. The two may differ in length, and the other
                // order would shift `other` before it was used.
                text.replace(other, otherLength, first);
                text.replace(from, length, second);
            }
            break;
        }
        case 3:
            text.erase(below(text.size()), 1);
            break;
        default:
            // The + 1 lets the piece also land after the last character.
            text.insert(below(text.size() + 1), kPieces[below(kPieces.size())]);
        }
    }
    return text;
}

std::string ProgramName(unsigned seed)
{
    return "p" + std::to_string(seed);
}

// Translates the programs of one batch; returns the names of their C files.
std::vector<std::string> TranslateBatch(const fs::path& dir, unsigned firstSeed, unsigned count)
{
    std::vector<std::string> cFiles;
    for (unsigned seed = firstSeed; seed < firstSeed + count; ++seed) {
        const std::string name = ProgramName(seed);
        // A new generator for each seed, so nothing carries over from the program before.
        const std::string source = ProgramGenerator(seed).Generate();
        WriteBytes(dir / (name + ".psc"), source);
        const RunResult run = RunMirtal(dir, {name + ".psc"});
        const std::string messages = ReadBytes(dir / (name + ".msg"));
        EXPECT_EQ(0, run.status) << "seed " << seed << "\n" << source << "\n" << messages;
        // Looks for errors only, so warnings in the message file are allowed.
        EXPECT_EQ(std::string::npos, messages.find("Eroare")) << "seed " << seed << "\n" << source << "\n" << messages;
        // Added even when the checks above failed, so entry i always belongs to firstSeed + i; the
        // caller relies on this to name the seed.
        cFiles.push_back(name + ".c");
    }
    return cFiles;
}

// Exit 0 means the C compiles: of the mutated programs, each one that the translator accepts
// must pass gcc, whatever fault it has.
TEST(RandomPrograms, MutatedProgramsThatTranslateCompile)
{
    const unsigned firstSeed = EnvNumber("MIRTAL_PROPERTY_SEED", kDefaultSeed);
    const unsigned total = EnvNumber("MIRTAL_PROPERTY_COUNT", kDefaultCount);
    unsigned accepted = 0;
    // Stops after the first batch with a failure. The last batch may be smaller: 120 programs run
    // as 50, 50 and 20.
    for (unsigned done = 0; done < total && !HasFailure(); done += kBatchSize) {
        TempDir work;
        ASSERT_FALSE(work.path().empty());
        std::vector<std::string> cFiles;
        // Kept in step with cFiles, since the refused programs leave gaps in the run of seeds.
        std::vector<unsigned> seeds;
        for (unsigned seed = firstSeed + done; seed < firstSeed + done + std::min(kBatchSize, total - done); ++seed) {
            const std::string name = ProgramName(seed);
            WriteBytes(work.path() / (name + ".psc"), Mutate(ProgramGenerator(seed).Generate(), seed));
            if (RunMirtal(work.path(), {name + ".psc"}).status != 0)
                continue;
            cFiles.push_back(name + ".c");
            seeds.push_back(seed);
        }
        accepted += static_cast<unsigned>(cFiles.size());
        // The empty list is tested first, because gcc without an input file fails.
        if (cFiles.empty() || CheckSyntax(work.path(), cFiles).status == 0)
            continue;
        // The joint run only tells that some file is bad. Checking them one at a time finds which,
        // and prints its seed, source and C text.
        for (std::size_t i = 0; i < cFiles.size(); ++i) {
            const GccResult one = CheckSyntax(work.path(), {cFiles[i]});
            EXPECT_EQ(0, one.status) << "seed " << seeds[i] << "\n"
                                     << ReadBytes(work.path() / (ProgramName(seeds[i]) + ".psc")) << "\n"
                                     << ReadBytes(work.path() / cFiles[i]) << "\n"
                                     << one.messages;
        }
    }
    // Keeps the test from passing on hardly any programs: of 300, at least 31 must be accepted.
    EXPECT_GT(accepted, total / 10) << "the mutations should leave many programs the translator accepts";
}

TEST(RandomPrograms, TranslateWithoutErrorsAndCompile)
{
    const unsigned firstSeed = EnvNumber("MIRTAL_PROPERTY_SEED", kDefaultSeed);
    const unsigned total = EnvNumber("MIRTAL_PROPERTY_COUNT", kDefaultCount);
    for (unsigned done = 0; done < total && !HasFailure(); done += kBatchSize) {
        TempDir work;
        ASSERT_FALSE(work.path().empty());
        const unsigned count = std::min(kBatchSize, total - done);
        const std::vector<std::string> cFiles = TranslateBatch(work.path(), firstSeed + done, count);
        // When the whole batch compiles, one gcc run settles it; only a failure costs a run for
        // each file.
        if (CheckSyntax(work.path(), cFiles).status == 0)
            continue;
        for (unsigned i = 0; i < count; ++i) {
            const GccResult one = CheckSyntax(work.path(), {cFiles[i]});
            // Works because TranslateBatch returns one name for each seed, in order.
            const unsigned seed = firstSeed + done + i;
            EXPECT_EQ(0, one.status) << "seed " << seed << "\n"
                                     << ReadBytes(work.path() / (ProgramName(seed) + ".psc")) << "\n"
                                     << ReadBytes(work.path() / cFiles[i]) << "\n"
                                     << one.messages;
        }
    }
}

}  // namespace
