/*
 * Command-line entry to the content compiler: prints mistakes to standard error, one to a line,
 * and exits with 0 for none, 1 for mistakes and 2 for wrong arguments.
 */
#include <iostream>
#include <string_view>

#include "content/Compiler.h"

int main(int count, char** arguments) {
    const bool editors = count == 4 && arguments[3] == std::string_view("--editors");
    if (count != 3 && !editors) {
        std::cerr << "usage: compile_content SOURCES OUTPUT [--editors]\n";
        return 2;
    }
    const auto mistakes = quorrix::content::compile({arguments[1], arguments[2], editors});
    for (const std::string& mistake : mistakes) std::cerr << mistake << '\n';
    return mistakes.empty() ? 0 : 1;
}
