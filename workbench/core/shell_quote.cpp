/*
 * Makes a name a single shell word by quoting it.
 */
#include "shell_quote.h"

namespace platform {

std::string shellQuote(const std::string& name)
{
    std::string quoted = "'";
    for (char c : name) {
        // Nothing can be escaped inside single quotes, so the quoting is closed and reopened: it's
        // becomes 'it'\''s'.
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

}  // namespace platform
