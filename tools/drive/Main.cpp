/*
 * Reads commands line by line from standard input and prints an answer to each, all against one
 * Harness that lives until input ends.
 */
#include <iostream>
#include <stdexcept>

#include "app/Arguments.h"
#include "drive/Driver.h"
#include "drive/Harness.h"

int main(int argc, char** argv) {
    using namespace playnest;
    const Arguments arguments = parseArguments(Program::Driver, argc, argv);
    if (arguments.exitCode) return *arguments.exitCode;

    const WindowSize size = arguments.size.value_or(WindowSize{});
    try {
        Harness app({.width = size.width,
                     .height = size.height,
                     .seed = arguments.seed,
                     .dataDir = arguments.dataDir,
                     .drawsFirstFrames = true});
        // std::endl flushes after each answer, so a program that waits for one before sending its
        // next command is not left hanging.
        for (std::string line; std::getline(std::cin, line);) std::cout << answerCommand(app, line) << std::endl;
    } catch (const std::runtime_error& error) {
        std::cerr << "playnest-drive: " << error.what() << '\n';
        return 1;
    }
}
