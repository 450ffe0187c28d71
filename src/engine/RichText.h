#pragma once
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/RichRun.h"

namespace engine {

/// Splits a text with rich-text tags (<color=#RRGGBB[AA]> or a colour name, <b>, <i>, <size=N>,
/// and their closings) into runs to draw. Unknown or broken tags are drawn as they stand, so a
/// player sees what a designer typed.
std::vector<RichRun> ParseRichText(const std::string& text, Color base);
/// "#RRGGBB", "#RRGGBBAA" or a name ("red", "white", ...); false when unreadable.
bool ParseHtmlColor(const std::string& text, Color& out);

}  // namespace engine
