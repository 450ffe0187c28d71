#pragma once
#include <string>
#include <vector>

#include "engine/ImmediateGui.h"

/// The immediate-mode widgets of a pass, recorded with their rectangles, over a fixed text
/// measure (half the font size per character). A button named in `press` reports one press.
class RecordingGui : public engine::ImmediateGui {
public:
    struct Widget {
        std::string kind;  // "button", "label", "field", "box", "scroll"
        Rect rect;
        std::string text;
        Style style;
    };

    std::vector<Widget> widgets;
    std::vector<std::string> press;
    /// What the next pass types into the field showing `typeInto` ("" for an empty one).
    std::string typeInto, typed;
    bool typing = false;

    void Clear() { widgets.clear(); }
    const Widget* Find(const std::string& kind, const std::string& text) const {
        for (const Widget& w : widgets)
            if (w.kind == kind && w.text == text) return &w;
        return nullptr;
    }

    bool Button(const Rect& rect, const std::string& text, const Style& style) override {
        widgets.push_back({"button", rect, text, style});
        for (auto it = press.begin(); it != press.end(); ++it)
            if (*it == text) {
                press.erase(it);
                return true;
            }
        return false;
    }
    void Label(const Rect& rect, const std::string& text, const Style& style) override {
        widgets.push_back({"label", rect, text, style});
    }
    void TextField(const Rect& rect, std::string& text, const Style& style) override {
        if (typing && text == typeInto) {
            text = typed;
            typing = false;
        }
        widgets.push_back({"field", rect, text, style});
    }
    void Box(const Rect& rect, engine::Color) override { widgets.push_back({"box", rect, "", {}}); }
    void BeginScrollView(const Rect& view, float contentHeight, float&, float barWidth) override {
        widgets.push_back({"scroll", view, std::to_string(contentHeight) + " " + std::to_string(barWidth), {}});
    }
    void EndScrollView() override {}
    float TextWidth(const std::string& text, int fontSize) override {
        return 0.5f * static_cast<float>(fontSize) * static_cast<float>(text.size());
    }
};
