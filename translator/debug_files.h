// The files a debugger needs beside the C file, written when MIRTAL_LINII is set:
// STEM.dbg.c, the C text with a #line directive before each line that belongs to a
// source line, and STEM.var, the variables of the program with their routines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The environment variable that asks for the debugger's files.
constexpr const char* kLineMapVariable = "MIRTAL_LINII";

// The variables declared so far, in the order of their declarations.
class VariableList {
public:
    // Declarations from now on belong to the routine with this C name ("main" for the main program).
    void EnterRoutine(const std::string& routine) { routine_ = routine; }
    void LeaveRoutine() { routine_.clear(); }
    // A declared variable: its name, its type word ("int", "char", "float") and its dimensions
    // as the C text writes them ("[100]", "[3][4]", "" for a simple variable).
    void AddVariable(const std::string& name, const std::string& type, const std::string& dims);
    // A parameter of the routine being defined.
    void AddParameter(const std::string& name, const std::string& type, const std::string& dims);

    // Writes one line per variable: routine, kind, name, type, dimensions, separated by tabs
    // (routine empty for a global). False when the file cannot be written or is the source itself.
    bool Write(const std::string& fileName, const std::string& sourceName) const;

private:
    struct Variable {
        std::string routine;
        std::string kind;  // "global", "local" or "parametru"
        std::string name;
        std::string type;
        std::string dims;
    };
    std::string routine_;
    std::vector<Variable> variables_;
};

// Writes debugName: the text of the C file cName with `#line N "FILE"` before each line whose
// owner N (from owners, one per C line) is not 0, FILE being the file part of sourceName.
// False when a file fails or debugName is the source itself.
bool WriteLineMappedCopy(const std::string& cName, const std::string& debugName, const std::string& sourceName,
                         const std::vector<std::uint32_t>& owners);
