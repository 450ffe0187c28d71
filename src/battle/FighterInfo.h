#pragma once
#include <string>

/// A summoned fighter: its object's name and the class names of its fighter and character
/// components.
class FighterInfo {
public:
    std::string nameFighter;
    std::string typeFighter;
    std::string typeFightCharater;
};
