// mirtal: translates one pseudocode source file into C.
#include <iostream>

#include "messages.h"
#include "translat.h"

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cout << msg::kWrongArgCount;
        return kExitArguments;
    }
    Translator translator;
    return translator.CompileFile(argv[1]);
}
