#include "engine/window/WindowRunner.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/HeadlessRunner.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/LineRenderer.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/PngWriter.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/TextMesh.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/RichText.h"

namespace engine {
namespace {

constexpr const char* FONT_PATHS[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
};
constexpr float PI = 3.14159265f;

SDL_Color ToSdl(Color c) {
    auto ch = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color Grey(Color c) {
    float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return {l, l, l, c.a};
}

// Outline of a shape in a unit box centred on the origin.
std::vector<Vector2> UnitShape(Sprite::Shape shape) {
    switch (shape) {
        case Sprite::Shape::Triangle: return {{0, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
        case Sprite::Shape::Diamond: return {{0, 0.5f}, {0.5f, 0}, {0, -0.5f}, {-0.5f, 0}};
        case Sprite::Shape::Circle: {
            std::vector<Vector2> pts;
            for (int i = 0; i < 24; ++i) {
                float a = 2 * PI * static_cast<float>(i) / 24;
                pts.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
            }
            return pts;
        }
        case Sprite::Shape::Rect:
        default: return {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    }
}

// Draws and owns what SDL needs: the window, the renderer, fonts and cached text pictures.
class Painter {
public:
    Painter(SDL_Renderer* r, int w, int h) : m_renderer(r), m_width(w), m_height(h) {}
    ~Painter() {
        for (auto& [key, entry] : m_texts) SDL_DestroyTexture(entry.texture);
        for (auto& [path, texture] : m_images)
            if (texture) SDL_DestroyTexture(texture);
        for (auto& [size, font] : m_fonts) TTF_CloseFont(font);
    }

    /// Screen pixels (origin bottom left) to window pixels (origin top left).
    SDL_FPoint ToWindow(Vector2 screen) const {
        return {screen.x, static_cast<float>(m_height) - screen.y};
    }

    void Polygon(const std::vector<SDL_FPoint>& pts, Color color) {
        if (pts.size() < 3 || color.a <= 0) return;
        SDL_Color c = ToSdl(color);
        std::vector<SDL_Vertex> verts;
        for (size_t i = 1; i + 1 < pts.size(); ++i)
            for (const SDL_FPoint& p : {pts[0], pts[i], pts[i + 1]}) verts.push_back({p, c, {0, 0}});
        SDL_RenderGeometry(m_renderer, nullptr, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
    }

    /// The picture of a data file, loaded on first use; nullptr (logged once) when it cannot be
    /// loaded, and the caller draws something else.
    SDL_Texture* ImageTexture(const std::string& image) {
        auto it = m_images.find(image);
        if (it != m_images.end()) return it->second;
        SDL_Texture*& texture = m_images[image];
        std::optional<std::filesystem::path> file = Resources::PathOf(image);
        if (!file) return texture;  // refused, and logged by Resources
        SDL_Surface* surface = IMG_Load(file->c_str());
        if (surface) {
            texture = SDL_CreateTextureFromSurface(m_renderer, surface);
            SDL_FreeSurface(surface);
        }
        if (!texture) {
            Log::Error("sprite image '" + file->string() + "' not loaded: " + SDL_GetError() +
                       "; its shape is drawn instead");
            return texture;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        return texture;
    }

    /// `texture` filling a box centred at `centre` (window pixels) whose x side runs along
    /// `xSide` and whose y side (the picture's up) along `ySide`.
    void DrawTexture(SDL_Texture* texture, SDL_FPoint centre, SDL_FPoint xSide, SDL_FPoint ySide, Color tint) {
        const float w = std::hypot(xSide.x, xSide.y), h = std::hypot(ySide.x, ySide.y);
        if (w <= 0 || h <= 0 || tint.a <= 0) return;
        // Window y points down, so an unmirrored box has its up side turning counter-clockwise
        // from its x side; the other way round is a mirror, which SDL draws as a vertical flip.
        const bool mirrored = xSide.x * ySide.y - xSide.y * ySide.x > 0;
        const double angle = std::atan2(xSide.y, xSide.x) * 180.0 / PI;
        SDL_Color c = ToSdl(tint);
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
        SDL_RenderCopyExF(m_renderer, texture, nullptr, &dst, angle, nullptr,
                          mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }

    void Line(SDL_FPoint a, SDL_FPoint b, Color color) {
        SDL_Color c = ToSdl(color);
        SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderDrawLineF(m_renderer, a.x, a.y, b.x, b.y);
    }

    /// Text with its colour tags, starting at `topLeft` (window pixels); returns its size.
    SDL_FPoint TextSize(const std::string& text, int size) {
        float w = 0, lineW = 0, h = 0;
        int lines = 1;
        for (auto& run : ParseRichText(text, {})) {
            if (run.newline) {
                w = std::max(w, lineW);
                lineW = 0;
                ++lines;
                continue;
            }
            if (auto* t = Picture(run.text, RunSize(run, size), {1, 1, 1, 1})) {
                lineW += static_cast<float>(t->w);
                h = std::max(h, static_cast<float>(t->h));
            }
        }
        w = std::max(w, lineW);
        return {w, h * static_cast<float>(lines)};
    }

    void DrawText(const std::string& text, int size, Color base, SDL_FPoint topLeft, float alignX = 0) {
        auto runs = ParseRichText(text, base);
        // Line by line so each line can be aligned.
        std::vector<std::vector<RichRun>> lines(1);
        for (auto& run : runs) {
            if (run.newline) lines.emplace_back();
            else lines.back().push_back(run);
        }
        SDL_FPoint total = TextSize(text, size);
        float lineHeight = lines.empty() ? 0 : total.y / static_cast<float>(lines.size());
        float y = topLeft.y;
        for (auto& line : lines) {
            float width = 0;
            for (auto& run : line)
                if (auto* t = Picture(run.text, RunSize(run, size), run.color)) width += static_cast<float>(t->w);
            float x = topLeft.x + (total.x - width) * alignX;
            for (auto& run : line) {
                auto* t = Picture(run.text, RunSize(run, size), run.color);
                if (!t) continue;
                SDL_FRect dst{x, y, static_cast<float>(t->w), static_cast<float>(t->h)};
                SDL_RenderCopyF(m_renderer, t->texture, nullptr, &dst);
                x += dst.w;
            }
            y += lineHeight;
        }
    }

    void EndFrame() {
        ++m_frame;
        if (m_texts.size() < 512) return;
        // Forget pictures not drawn lately: damage numbers change every frame.
        for (auto it = m_texts.begin(); it != m_texts.end();) {
            if (m_frame - it->second.lastUsed > 30) {
                SDL_DestroyTexture(it->second.texture);
                it = m_texts.erase(it);
            } else {
                ++it;
            }
        }
    }

    bool fontsReady() const { return !m_fontPath.empty(); }
    void SetFontPath(std::string path) { m_fontPath = std::move(path); }

private:
    struct TextPicture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        long lastUsed = 0;
    };

    static int RunSize(const RichRun& run, int size) { return run.size > 0 ? run.size : size; }

    TTF_Font* Font(int size) {
        size = std::clamp(size, 6, 128);
        auto it = m_fonts.find(size);
        if (it != m_fonts.end()) return it->second;
        TTF_Font* f = m_fontPath.empty() ? nullptr : TTF_OpenFont(m_fontPath.c_str(), size);
        m_fonts[size] = f;
        return f;
    }

    TextPicture* Picture(const std::string& text, int size, Color color) {
        if (text.empty()) return nullptr;
        SDL_Color c = ToSdl(color);
        std::string key = std::to_string(size) + ":" + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
                          std::to_string(c.b) + "," + std::to_string(c.a) + ":" + text;
        auto it = m_texts.find(key);
        if (it != m_texts.end()) {
            it->second.lastUsed = m_frame;
            return &it->second;
        }
        TTF_Font* font = Font(size);
        if (!font) return nullptr;
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), c);
        if (!surface) return nullptr;
        TextPicture pic;
        pic.texture = SDL_CreateTextureFromSurface(m_renderer, surface);
        pic.w = surface->w;
        pic.h = surface->h;
        pic.lastUsed = m_frame;
        SDL_FreeSurface(surface);
        if (!pic.texture) return nullptr;
        SDL_SetTextureAlphaMod(pic.texture, c.a);
        return &(m_texts[key] = pic);
    }

    SDL_Renderer* m_renderer;
    int m_width, m_height;
    std::string m_fontPath;
    std::map<int, TTF_Font*> m_fonts;
    std::map<std::string, TextPicture> m_texts;
    std::map<std::string, SDL_Texture*> m_images;  // by data path; nullptr for one that failed
    long m_frame = 0;
};

// One frame's drawing of a world's state: the world through the main camera, then the UI.
class SceneDrawer {
public:
    SceneDrawer(World& world, Painter& painter) : m_world(world), m_painter(painter) {}

    void Draw(SDL_Renderer* renderer) {
        Camera* cam = Camera::main(m_world);
        SDL_Color bg = ToSdl(cam ? cam->backgroundColor : Color{0.05f, 0.22f, 0.38f, 1});
        SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, 255);
        SDL_RenderClear(renderer);
        if (cam) DrawWorld(*cam);
        DrawUi();
    }

private:
    struct Item {
        int order;
        size_t index;
        std::function<void()> draw;
    };

    SDL_FPoint ToWindow(const Camera& cam, Vector3 world) const {
        Vector3 s = cam.WorldToScreenPoint(world);
        return m_painter.ToWindow({s.x, s.y});
    }

    void DrawWorld(const Camera& cam) {
        std::vector<Item> items;
        size_t index = 0;
        m_world.Walk(false, [&](const Node& cn) {
            Node& n = const_cast<Node&>(cn);
            for (auto* sr : n.GetComponents<SpriteRenderer>()) {
                if (!sr->enabled() || !sr->sprite) continue;
                items.push_back({sr->sortingOrder, index++, [this, &cam, sr] { DrawSprite(cam, *sr); }});
            }
            for (auto* ps : n.GetComponents<ParticleSystem>()) {
                if (!ps->enabled() || !ps->isPlaying()) continue;
                items.push_back({ps->sortingOrder, index++, [this, &cam, ps] { DrawParticles(cam, *ps); }});
            }
            for (auto* lr : n.GetComponents<LineRenderer>()) {
                if (!lr->enabled() || lr->positionCount() < 2) continue;
                items.push_back({lr->sortingOrder, index++, [this, &cam, lr] { DrawLine(cam, *lr); }});
            }
            for (auto* tm : n.GetComponents<TextMesh>()) {
                if (!tm->enabled() || tm->text.empty()) continue;
                items.push_back({tm->sortingOrder + 10000, index++, [this, &cam, tm] { DrawWorldText(cam, *tm); }});
            }
            return true;
        });
        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            return a.order != b.order ? a.order < b.order : a.index < b.index;
        });
        for (auto& item : items) item.draw();
    }

    void DrawShape(const Camera& cam, const Transform& t, Vector2 size, Sprite::Shape shape, Color color,
                   bool flipY) {
        Vector3 scale = t.lossyScale();
        Quaternion rot = t.rotation();
        Vector3 centre = t.position();
        std::vector<SDL_FPoint> pts;
        for (Vector2 p : UnitShape(shape)) {
            Vector3 local{p.x * size.x * scale.x, (flipY ? -p.y : p.y) * size.y * scale.y, 0};
            pts.push_back(ToWindow(cam, centre + rot * local));
        }
        m_painter.Polygon(pts, color);
    }

    void DrawSprite(const Camera& cam, const SpriteRenderer& sr) {
        if (!sr.sprite->image.empty())
            if (SDL_Texture* texture = m_painter.ImageTexture(sr.sprite->image)) {
                DrawPicture(cam, *texture, sr);
                return;
            }
        Color color = Multiply(sr.sprite->color, sr.color);
        DrawShape(cam, sr.node()->transform(), sr.size(), sr.sprite->shape, color, sr.flipY);
    }

    // Where the shape's box would be: the transform's position, rotation and scale as seen by
    // the camera, with the renderer's flips.
    void DrawPicture(const Camera& cam, SDL_Texture& texture, const SpriteRenderer& sr) {
        const Transform& t = sr.node()->transform();
        const Vector3 scale = t.lossyScale();
        const Quaternion rot = t.rotation();
        const Vector3 centre = t.position();
        const Vector2 size = sr.size();
        const SDL_FPoint at = ToWindow(cam, centre);
        auto side = [&](Vector3 local) {
            SDL_FPoint end = ToWindow(cam, centre + rot * local);
            return SDL_FPoint{end.x - at.x, end.y - at.y};
        };
        const SDL_FPoint xSide = side({(sr.flipX ? -1.0f : 1.0f) * size.x * scale.x, 0, 0});
        const SDL_FPoint ySide = side({0, (sr.flipY ? -1.0f : 1.0f) * size.y * scale.y, 0});
        m_painter.DrawTexture(&texture, at, xSide, ySide, sr.color);
    }

    void DrawParticles(const Camera& cam, const ParticleSystem& ps) {
        // A burst that grows and fades over the play: enough to see hits and deaths.
        float t = ps.duration > 0 ? std::clamp(ps.time() / ps.duration, 0.0f, 1.0f) : 1.0f;
        Color c = ps.startColor;
        c.a *= 1.0f - t;
        float size = std::max(ps.startSize, 0.05f) * (0.4f + t);
        DrawShape(cam, ps.node()->transform(), {size, size}, Sprite::Shape::Circle, c, false);
    }

    void DrawLine(const Camera& cam, const LineRenderer& lr) {
        const auto& pts = lr.positions();
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            Vector3 a = lr.useWorldSpace ? pts[i] : lr.node()->transform().TransformPoint(pts[i]);
            Vector3 b = lr.useWorldSpace ? pts[i + 1] : lr.node()->transform().TransformPoint(pts[i + 1]);
            m_painter.Line(ToWindow(cam, a), ToWindow(cam, b), lr.startColor);
        }
    }

    void DrawWorldText(const Camera& cam, const TextMesh& tm) {
        int size = static_cast<int>(std::lround((tm.fontSize > 0 ? tm.fontSize : 22) * tm.characterSize));
        SDL_FPoint at = ToWindow(cam, tm.node()->transform().position());
        SDL_FPoint box = m_painter.TextSize(tm.text, size);
        m_painter.DrawText(tm.text, size, tm.color, {at.x - box.x / 2, at.y - box.y / 2}, 0.5f);
    }

    void DrawUi() {
        std::vector<Canvas*> canvases;
        for (Canvas* c : m_world.FindObjectsOfType<Canvas>())
            if (c->enabled() && c->isRootCanvas()) canvases.push_back(c);
        std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) {
            return a->effectiveSortingOrder() < b->effectiveSortingOrder();
        });
        Canvas::ForceUpdateCanvases(m_world);
        for (Canvas* canvas : canvases)
            canvas->node()->Walk(false, [&](const Node& cn) {
                Node& n = const_cast<Node&>(cn);
                for (auto* img : n.GetComponents<Image>())
                    if (img->enabled()) DrawImage(*canvas, *img);
                for (auto* txt : n.GetComponents<Text>())
                    if (txt->enabled()) DrawUiText(*canvas, *txt);
                return true;
            });
    }

    // The rect's corners in window pixels: left, top, right, bottom.
    SDL_FRect WindowRect(const Canvas& canvas, const RectTransform& rt) const {
        Vector3 corners[4];
        rt.GetWorldCorners(corners);
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (auto& c : corners) {
            SDL_FPoint p = m_painter.ToWindow(canvas.WorldToScreen(c));
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }

    void DrawImage(const Canvas& canvas, const Image& img) {
        auto* rt = img.rectTransform();
        if (!rt) return;
        SDL_FRect r = WindowRect(canvas, *rt);
        Color color = img.sprite ? Multiply(img.sprite->color, img.color) : img.color;
        color.a = (img.sprite ? img.sprite->color.a : 1.0f) * img.EffectiveAlpha();
        if (img.isGrey()) color = Grey(color);
        if (img.type == Image::Type::Filled) {
            float f = std::clamp(img.fillAmount(), 0.0f, 1.0f);
            if (img.fillMethod == Image::FillMethod::Vertical) {
                r.y += r.h * (1 - f);
                r.h *= f;
            } else {
                r.w *= f;
            }
        }
        Sprite::Shape shape = img.sprite ? img.sprite->shape : Sprite::Shape::Rect;
        std::vector<SDL_FPoint> pts;
        for (Vector2 p : UnitShape(shape))
            pts.push_back({r.x + (p.x + 0.5f) * r.w, r.y + (0.5f - p.y) * r.h});
        m_painter.Polygon(pts, color);
    }

    void DrawUiText(const Canvas& canvas, const Text& txt) {
        auto* rt = txt.rectTransform();
        if (!rt || txt.text.empty()) return;
        SDL_FRect r = WindowRect(canvas, *rt);
        // Text size follows the canvas's scale from its own pixels to the window's.
        float scale = r.w > 0 && rt->rect().width > 0 ? r.w / rt->rect().width : 1.0f;
        int size = std::max(6, static_cast<int>(std::lround(static_cast<float>(txt.fontSize) * scale)));
        Color color = txt.color;
        color.a *= txt.EffectiveAlpha() / std::max(txt.color.a, 1e-6f);
        SDL_FPoint box = m_painter.TextSize(txt.text, size);
        int a = static_cast<int>(txt.alignment);
        float ax = static_cast<float>(a % 3) / 2.0f;
        float ay = static_cast<float>(a / 3) / 2.0f;
        SDL_FPoint at{r.x + (r.w - box.x) * ax, r.y + (r.h - box.y) * ay};
        m_painter.DrawText(txt.text, size, color, at, ax);
    }

    World& m_world;
    Painter& m_painter;
};

void FeedEvent(World& world, const SDL_Event& e, int height, int width) {
    Input& input = world.input();
    auto screen = [height](float x, float y) { return Vector2{x, static_cast<float>(height) - y}; };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Touches also arrive as synthetic mouse events: keep only real mouse presses.
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                input.Press(screen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                input.Release(screen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if ((e.motion.state & SDL_BUTTON_LMASK) && e.motion.which != SDL_TOUCH_MOUSEID)
                input.Move(screen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
            int finger = static_cast<int>(e.tfinger.fingerId % 10);
            input.FeedTouch(finger, phase, screen(e.tfinger.x * static_cast<float>(width),
                                                  e.tfinger.y * static_cast<float>(height)));
            break;
        }
        default: break;
    }
}

bool SaveScreenshot(SDL_Renderer* renderer, int w, int h, const std::string& path) {
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), w * 4) != 0) {
        Log::Error(std::string("screenshot: cannot read the frame: ") + SDL_GetError());
        return false;
    }
    return PngWriter::Write(path, w, h, pixels);
}

}  // namespace

bool WindowRunner::DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wl && *wl);
}

bool WindowRunner::Run(World& world, const Settings& s, bool* screenshotWritten) {
    if (screenshotWritten) *screenshotWritten = false;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("no window: ") + SDL_GetError());
        return false;
    }
    TTF_Init();
    IMG_Init(IMG_INIT_PNG);
    SDL_Window* window = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width,
                                          s.height, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!window || !renderer) {
        Log::Error(std::string("no window: ") + SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        IMG_Quit();
    TTF_Quit();
        SDL_Quit();
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    world.screen().width = s.width;
    world.screen().height = s.height;
    {
        Painter painter(renderer, s.width, s.height);
        for (const char* path : FONT_PATHS)
            if (std::FILE* f = std::fopen(path, "rb")) {
                std::fclose(f);
                painter.SetFontPath(path);
                break;
            }
        if (!painter.fontsReady()) Log::Warning("no font found: texts are not drawn");
        SceneDrawer drawer(world, painter);
        world.SetRenderer([&](World&) { drawer.Draw(renderer); });

        const double start = world.time().time();
        double last = world.clock().RealSeconds();
        bool running = true;
        while (running && !world.quitting()) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_QUIT) running = false;
                else FeedEvent(world, e, s.height, s.width);
            }
            double now = world.clock().RealSeconds();
            world.Step(s.fixedStep ? HeadlessRunner::FRAME_SECONDS : now - last);
            last = now;
            if (world.quitting()) break;
            SDL_RenderPresent(renderer);
            painter.EndFrame();
            if (s.seconds && Time::time() - start >= *s.seconds - 1e-9) running = false;
            if (s.fixedStep) continue;
            // About 60 frames a second without burning a core.
            double spent = world.clock().RealSeconds() - now;
            if (spent < 1.0 / 60) SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000));
        }
        // The last frame is still in the back buffer's predecessor: draw it once more to read it.
        if (!s.screenshot.empty()) {
            drawer.Draw(renderer);
            const bool written = SaveScreenshot(renderer, s.width, s.height, s.screenshot);
            if (screenshotWritten) *screenshotWritten = written;
        }
        world.SetRenderer({});
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
    return true;
}

}  // namespace engine
