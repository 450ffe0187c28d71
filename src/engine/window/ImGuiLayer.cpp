/*
 * Draws immediate-mode widgets for the game through Dear ImGui. Once a frame Draw opens one
 * transparent window over the whole display and invokes the world's passes with this object; they
 * call back into the widget methods, which place each widget at the rectangle given. Events must
 * reach ProcessEvent before Draw for the widgets to react to them in that frame. An open scroll
 * view is shared state: from BeginScrollView to EndScrollView it changes how Place reads a
 * rectangle.
 */
#include "engine/window/ImGuiLayer.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>
#include <imgui_stdlib.h>

#include <algorithm>

namespace engine {
namespace {

// Fonts are rasterised once at this size and scaled down per widget.
constexpr float FONT_BASE = 48;

ImU32 Packed(Color c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

// A widget is known by its kind and place: the prompt's field and the panel's search field
// never share one, so typing in one never carries over to the other.
void PushPlace(char kind, const ImmediateGui::Rect& r) {
    // The raw bytes of the four floats are the ID, so a widget that moves or changes size becomes
    // a new one to Dear ImGui and loses focus or a half-finished press.
    const float place[] = {r.x, r.y, r.width, r.height};
    ImGui::PushID(&kind, &kind + 1);
    const char* bytes = reinterpret_cast<const char*>(place);
    ImGui::PushID(bytes, bytes + sizeof place);
}
// Two pops for the two IDs PushPlace leaves on the stack, the kind and the place.
void PopPlace() {
    ImGui::PopID();
    ImGui::PopID();
}

}  // namespace

ImGuiLayer::ImGuiLayer(SDL_Window* window, SDL_Renderer* renderer, const std::string& fontPath) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // With both names null Dear ImGui keeps no settings or log file in the working directory.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    if (!fontPath.empty()) m_font = io.Fonts->AddFontFromFileTTF(fontPath.c_str(), FONT_BASE);
    // Reached with no path and also when the file gave no font, so m_font is set before any widget
    // uses it. The font belongs to the context's atlas.
    if (!m_font) m_font = io.Fonts->AddFontDefault();
    ImGui::StyleColorsDark();
    ImGui::GetStyle().WindowPadding = ImVec2(0, 0);
    ImGui::GetStyle().WindowBorderSize = 0;
    ImGui_ImplSDL2_InitForSDLRenderer(window);
    ImGui_ImplSDLRenderer_Init(renderer);
}

ImGuiLayer::~ImGuiLayer() {
    // The backends go before the context because their shutdown still uses it. The SDL renderer
    // must be alive here too.
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void ImGuiLayer::ProcessEvent(const SDL_Event& event) { ImGui_ImplSDL2_ProcessEvent(&event); }

bool ImGuiLayer::WantsKeys() const { return ImGui::GetIO().WantTextInput; }

void ImGuiLayer::Draw(World& world) {
    auto& passes = Passes(world);
    if (passes.listenerCount() == 0) return;
    // Both backends start their frame before ImGui::NewFrame, which reads the display size and
    // input they supply.
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("##gui", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoBringToFrontOnFocus |
                     ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoFocusOnAppearing);
    // Scroll views are numbered afresh each frame in the order they open. Dear ImGui keeps the
    // scroll position by that number, so it carries over as long as the passes open their views in
    // the same order.
    m_id = 0;
    passes.Invoke(*this);
    // A pass may leave its view open; the child window has to end before the window around it.
    if (m_inScroll) EndScrollView();
    ImGui::End();
    ImGui::Render();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

void ImGuiLayer::Place(const Rect& rect) {
    // Inside a scroll view the position is counted from the top of the content, so the widget
    // moves with the scrolling: y 150 in a view at y 100 lands 50 below the content's top.
    if (m_inScroll) ImGui::SetCursorPos(ImVec2(rect.x - m_view.x, rect.y - m_view.y));
    else ImGui::SetCursorScreenPos(ImVec2(rect.x, rect.y));
}

void ImGuiLayer::PushFont(int fontSize) {
    // There is one slot for the old scale, so each PushFont needs its PopFont before the next.
    // Size 24 gives a scale of 24 / 48 = 0.5, and sizes below 1 count as 1.
    m_oldScale = m_font->Scale;
    m_font->Scale = static_cast<float>(std::max(1, fontSize)) / FONT_BASE;
    ImGui::PushFont(m_font);
}

void ImGuiLayer::PopFont() {
    ImGui::PopFont();
    m_font->Scale = m_oldScale;
}

bool ImGuiLayer::Button(const Rect& rect, const std::string& text, const Style& style) {
    Place(rect);
    PushPlace('b', rect);
    PushFont(style.fontSize);
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(style.text.r, style.text.g, style.text.b, style.text.a));
    // Counts the colours pushed so that as many are popped: 1 normally, 4 for a transparent
    // button.
    int colours = 1;
    if (style.transparent) {
        for (ImGuiCol c : {ImGuiCol_Button, ImGuiCol_ButtonHovered, ImGuiCol_ButtonActive})
            ImGui::PushStyleColor(c, ImVec4(0, 0, 0, 0));
        colours += 3;
    }
    ImGui::PushStyleVar(ImGuiStyleVar_ButtonTextAlign, style.alignLeft ? ImVec2(0, 0.5f) : ImVec2(0.5f, 0.5f));
    const bool pressed = ImGui::Button(text.c_str(), ImVec2(rect.width, rect.height));
    ImGui::PopStyleVar();
    ImGui::PopStyleColor(colours);
    PopFont();
    PopPlace();
    return pressed;
}

void ImGuiLayer::Label(const Rect& rect, const std::string& text, const Style& style) {
    Place(rect);
    PushFont(style.fontSize);
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(style.text.r, style.text.g, style.text.b, style.text.a));
    ImGui::PushClipRect(ImVec2(rect.x, rect.y), ImVec2(rect.x + rect.width, rect.y + rect.height), true);
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopClipRect();
    ImGui::PopStyleColor();
    PopFont();
}

void ImGuiLayer::TextField(const Rect& rect, std::string& text, const Style& style) {
    Place(rect);
    PushPlace('f', rect);
    PushFont(style.fontSize);
    // Centres the line in the field: height 30 with font size 20 leaves 5 above and below. A font
    // taller than the field gets no padding.
    const float padding = std::max(0.0f, (rect.height - static_cast<float>(style.fontSize)) / 2);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(4, padding));
    ImGui::SetNextItemWidth(rect.width);
    ImGui::InputText("##field", &text);
    ImGui::PopStyleVar();
    PopFont();
    PopPlace();
}

void ImGuiLayer::Box(const Rect& rect, Color color) {
    ImGui::GetWindowDrawList()->AddRectFilled(ImVec2(rect.x, rect.y), ImVec2(rect.x + rect.width, rect.y + rect.height),
                                              Packed(color));
}

void ImGuiLayer::BeginScrollView(const Rect& view, float contentHeight, float& scrollY, float barWidth) {
    ImGui::SetCursorScreenPos(ImVec2(view.x, view.y));
    // Stays pushed until EndScrollView pops it, so the two calls must pair.
    ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, barWidth);
    ImGui::SetNextWindowContentSize(ImVec2(0, contentHeight));
    ImGui::BeginChild(static_cast<ImGuiID>(++m_id), ImVec2(view.width, view.height), false, ImGuiWindowFlags_NoBackground);
    m_inScroll = true;
    m_view = view;
    // Written through in EndScrollView, so the caller's float must live until then.
    m_scrollY = &scrollY;
}

void ImGuiLayer::EndScrollView() {
    if (!m_inScroll) return;
    // The position is read while the child is still the current window; after EndChild the call
    // would answer for the outer one.
    if (m_scrollY) *m_scrollY = ImGui::GetScrollY();
    ImGui::EndChild();
    ImGui::PopStyleVar();
    m_inScroll = false;
    m_scrollY = nullptr;
}

float ImGuiLayer::TextWidth(const std::string& text, int fontSize) {
    // Takes the size directly, without PushFont, so the font's current scale plays no part in the
    // result.
    return m_font->CalcTextSizeA(static_cast<float>(std::max(1, fontSize)), FLT_MAX, 0, text.c_str()).x;
}

}  // namespace engine
