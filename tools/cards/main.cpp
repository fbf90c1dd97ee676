/*
 * Passes the arguments after the program's name to RunCardsTool.
 */
#include <iostream>

#include "cards_tool.h"

int main(int argc, char** argv) {
    return glissade::cards::RunCardsTool({argv + 1, argv + argc}, std::cout, std::cerr);
}
