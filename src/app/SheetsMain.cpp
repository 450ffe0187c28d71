// tidewar-sheets TABLE ...: fills a configuration table from its spreadsheet (see
// tools/sheets/SheetsCommand.h). A developer tool: built only with TIDEWAR_DEV_TOOLS.
#include <string>
#include <vector>

#include "tools/sheets/SheetsCommand.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return Drovik::SheetsCommand::Run(args, Drovik::SheetsCommand::ProcessEnvironment(), TIDEWAR_DATA_DIR);
}
