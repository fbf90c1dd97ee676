/*
 * Passes the arguments after the program's name to RunLevelTool.
 */
#include <iostream>

#include "level_tool.h"

int main(int argc, char** argv) {
    return glissade::RunLevelTool({argv + 1, argv + argc}, std::cout, std::cerr);
}
