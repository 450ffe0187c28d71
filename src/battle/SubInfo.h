#pragma once
#include <any>
#include <string>

/// One sub-effect of an effect description: the class name of its component and its record.
struct SubInfo {
    std::string type;
    std::any data;
};
