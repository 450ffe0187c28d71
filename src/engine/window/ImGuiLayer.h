#pragma once
#include <string>

#include "engine/ImmediateGui.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;
struct ImFont;

namespace engine {

/// The immediate-mode widgets of a window, on Dear ImGui over the window's SDL renderer. Each
/// widget keeps the rectangle it is given.
class ImGuiLayer : public ImmediateGui {
public:
    /// `fontPath`: a TrueType font; empty: Dear ImGui's own.
    ImGuiLayer(SDL_Window* window, SDL_Renderer* renderer, const std::string& fontPath);
    ~ImGuiLayer() override;
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    void ProcessEvent(const SDL_Event& event);
    /// A text field has the keyboard: keys are typing, not commands.
    bool WantsKeys() const;
    /// Runs the world's passes and draws their widgets over the frame; nothing without passes.
    void Draw(World& world);

    bool Button(const Rect& rect, const std::string& text, const Style& style) override;
    void Label(const Rect& rect, const std::string& text, const Style& style) override;
    void TextField(const Rect& rect, std::string& text, const Style& style) override;
    void Box(const Rect& rect, Color color) override;
    void BeginScrollView(const Rect& view, float contentHeight, float& scrollY, float barWidth) override;
    void EndScrollView() override;
    float TextWidth(const std::string& text, int fontSize) override;

private:
    void Place(const Rect& rect);
    void PushFont(int fontSize);
    void PopFont();

    ImFont* m_font = nullptr;
    float m_oldScale = 1;
    int m_id = 0;
    bool m_inScroll = false;
    Rect m_view;
    float* m_scrollY = nullptr;
};

}  // namespace engine
