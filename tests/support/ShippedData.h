#pragma once
#include <fstream>
#include <sstream>
#include <string>

// The text of a file the game ships in data/, or "" when it is missing.
inline std::string ShippedDataText(const std::string& file) {
    std::ifstream in(std::string(TIDEWAR_DATA_DIR) + "/" + file);
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
