/*
 * Turns tagged text into a flat list of runs in one left-to-right scan. Plain characters gather in
 * a pending buffer, and a stack holds the style in force, with the caller's base colour at the
 * bottom. A recognised tag or a line break first flushes the buffer as a run, then changes the
 * stack or adds a break. Colour values go through the same parser that is offered to callers on
 * its own.
 */
#include "engine/RichText.h"

#include <charconv>
#include <map>

namespace engine {
namespace {

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Style {
    Color color;
    bool bold = false;
    int size = 0;
};

}  // namespace

bool ParseHtmlColor(const std::string& text, Color& out) {
    static const std::map<std::string, Color> names = {
        {"white", Color::white()}, {"black", Color::black()}, {"red", Color::red()},
        {"green", Color::green()}, {"blue", Color::blue()},   {"yellow", Color::yellow()},
        {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
    };
    if (auto it = names.find(text); it != names.end()) {
        out = it->second;
        return true;
    }
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    float ch[4] = {1, 1, 1, 1};
    // Each step reads one pair of digits after the '#': "#FF8000" gives i = 0, 2, 4 and channels
    // 255, 128 and 0 over 255. Alpha keeps its preset 1 unless nine characters supply a fourth
    // pair.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        int hi = Hex(text[i + 1]), lo = Hex(text[i + 2]);
        if (hi < 0 || lo < 0) return false;
        ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

std::vector<RichRun> ParseRichText(const std::string& text, Color base) {
    std::vector<RichRun> runs;
    std::vector<Style> stack{{base, false, 0}};
    std::string pending;
    // Must run before the stack changes, since the run takes the style on top: in "a<b>c" the "a"
    // is stored plain before bold is pushed.
    auto flush = [&] {
        if (pending.empty()) return;
        runs.push_back({pending, stack.back().color, stack.back().bold, stack.back().size, false});
        pending.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '\n') {
            flush();
            runs.push_back({"", stack.back().color, false, 0, true});
            ++i;
            continue;
        }
        if (c == '<') {
            size_t close = text.find('>', i);
            if (close != std::string::npos) {
                std::string tag = text.substr(i + 1, close - i - 1);
                Style next = stack.back();
                bool known = true, closing = !tag.empty() && tag[0] == '/';
                if (closing) {
                    std::string name = tag.substr(1);
                    // The base style is not popped, so stack.back() stays valid and a closing tag
                    // with nothing open is drawn as text.
                    known = (name == "color" || name == "b" || name == "i" || name == "size") && stack.size() > 1;
                    if (known) {
                        flush();
                        stack.pop_back();
                    }
                } else if (tag == "b" || tag == "i") {
                    // An <i> leaves the style as it was but is still pushed, so that its closing
                    // tag has an entry to pop.
                    next.bold = next.bold || tag == "b";
                } else if (tag.rfind("color=", 0) == 0) {
                    std::string value = tag.substr(6);
                    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                        value = value.substr(1, value.size() - 2);
                    known = ParseHtmlColor(value, next.color);
                } else if (tag.rfind("size=", 0) == 0) {
                    int size = 0;
                    auto [p, ec] = std::from_chars(tag.data() + 5, tag.data() + tag.size(), size);
                    known = ec == std::errc() && size > 0;
                    next.size = size;
                } else {
                    known = false;
                }
                if (known) {
                    if (!closing) {
                        flush();
                        stack.push_back(next);
                    }
                    i = close + 1;
                    continue;
                }
            }
        }
        // A rejected tag adds just its '<' and the scan goes on right behind it, so "1 < 2 <b>x"
        // still finds the <b>.
        pending += c;
        ++i;
    }
    flush();
    return runs;
}

}  // namespace engine
