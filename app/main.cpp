/*
 * Turns the process arguments into options and hands them to the window or headless runner, whose
 * status becomes the exit code; bad arguments end with 2 and help with 0 before that.
 */
#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/WindowRunner.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    CommandLine options;
    if (auto error = CommandLine::Parse(args, options)) {
        std::cerr << "grimsholt: " << *error << "\n";
        return 2;
    }
    if (options.help) {
        std::cout << CommandLine::Usage();
        return 0;
    }
    if (!options.headless) {
        WindowRunner runner;
        return runner.Run(options, std::cout, std::cerr);
    }
    HeadlessRunner runner;
    return runner.Run(options, std::cout, std::cerr);
}
