/*
 * Opens an SDL window, runs the world's frames in it and draws them. WindowRunner::Run feeds SDL
 * events to the world's input, steps it and presents; the world draws through a callback into
 * WindowView::Draw. That has SceneDrawer draw the camera's view and then the canvases, and puts
 * the ImGuiLayer widgets on top. SceneDrawer decides what goes where and in which order, while
 * Painter does the SDL drawing and caches textures, fonts and rendered text. World and input
 * positions have their origin at the bottom left and SDL's at the top left, so y is flipped on the
 * way in and out.
 */
#include "engine/window/WindowRunner.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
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
#include "engine/ScrollRect.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/TextMesh.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/RichText.h"
#include "engine/window/ImGuiLayer.h"

namespace engine {
namespace {

// Tried in order by WindowView::Open; the first that opens serves both the scene's texts and the
// widgets.
constexpr const char* FONT_PATHS[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
};
constexpr float PI = 3.14159265f;

SDL_Color ToSdl(Color c) {
    // Clamps first, since a float beyond the range of Uint8 has no defined conversion, then rounds
    // to nearest: 0.5 becomes 128, and 1.7 becomes 255.
    auto ch = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color Grey(Color c) {
    // The weights add up to 1, so white stays white; pure red becomes 0.3.
    float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return {l, l, l, c.a};
}

// Outline of a shape in a unit box centred on the origin.
struct UnitOutline {
    const Vector2* points;
    size_t count;
};

// The outlines are static, so the pointer handed back stays valid. In them y points up, and the
// callers turn it for the window. Each shape is the same seen left to right; only the triangle
// differs upside down.
UnitOutline UnitShape(Sprite::Shape shape) {
    static const Vector2 TRIANGLE[] = {{0, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
    static const Vector2 DIAMOND[] = {{0, 0.5f}, {0.5f, 0}, {0, -0.5f}, {-0.5f, 0}};
    static const Vector2 RECT[] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    static const auto CIRCLE = [] {
        // SceneDrawer::m_points has room for exactly these 24 points, the longest outline; a finer
        // circle needs a larger buffer there.
        std::array<Vector2, 24> pts{};
        for (size_t i = 0; i < pts.size(); ++i) {
            float a = 2 * PI * static_cast<float>(i) / static_cast<float>(pts.size());
            pts[i] = {0.5f * std::cos(a), 0.5f * std::sin(a)};
        }
        return pts;
    }();
    switch (shape) {
        case Sprite::Shape::Triangle: return {TRIANGLE, 3};
        case Sprite::Shape::Diamond: return {DIAMOND, 4};
        case Sprite::Shape::Circle: return {CIRCLE.data(), CIRCLE.size()};
        case Sprite::Shape::Rect:
        default: return {RECT, 4};
    }
}

// Draws and owns what SDL needs: the window, the renderer, fonts and cached text pictures.
class Painter {
public:
    Painter(SDL_Renderer* r, int w, int h) : m_renderer(r), m_width(w), m_height(h) {}
    // Textures must go before their renderer and fonts before TTF_Quit, so a Painter has to be
    // destroyed ahead of both; WindowView's destructor keeps that order.
    ~Painter() {
        for (auto& [key, entry] : m_texts) SDL_DestroyTexture(entry.texture);
        for (auto* cache : {&m_images, &m_greyImages})
            for (auto& [path, texture] : *cache)
                if (texture) SDL_DestroyTexture(texture);
        for (auto& [size, font] : m_fonts) TTF_CloseFont(font);
    }

    /// What is drawn from now on stays inside `r` (window pixels); nullptr: the whole window.
    void Clip(const SDL_Rect* r) { SDL_RenderSetClipRect(m_renderer, r); }

    /// Screen pixels (origin bottom left) to window pixels (origin top left).
    SDL_FPoint ToWindow(Vector2 screen) const {
        // In a window 600 high, screen y 100 becomes window y 500.
        return {screen.x, static_cast<float>(m_height) - screen.y};
    }

    /// A convex outline as a triangle fan; the vertex buffer is kept between calls.
    void Polygon(const SDL_FPoint* pts, size_t count, Color color) {
        // Fewer than three points enclose nothing, and a fully transparent colour would leave no
        // trace.
        if (count < 3 || color.a <= 0) return;
        SDL_Color c = ToSdl(color);
        m_vertices.clear();
        // Each triangle joins the first point to two neighbours: four points give (0, 1, 2) and
        // (0, 2, 3), six vertices in all.
        for (size_t i = 1; i + 1 < count; ++i)
            for (const SDL_FPoint& p : {pts[0], pts[i], pts[i + 1]}) m_vertices.push_back({p, c, {0, 0}});
        SDL_RenderGeometry(m_renderer, nullptr, m_vertices.data(), static_cast<int>(m_vertices.size()), nullptr, 0);
    }

    /// The picture of a data file, loaded on first use (its grey copy for `grey`); nullptr
    /// (logged once) when it cannot be loaded, and the caller draws something else.
    SDL_Texture* ImageTexture(const std::string& image, bool grey = false) {
        auto& cache = grey ? m_greyImages : m_images;
        auto it = cache.find(image);
        if (it != cache.end()) return it->second;
        // Puts a nullptr in the cache before loading, so a failure is remembered and neither
        // retried nor logged again. The reference fills that same entry later; map entries do not
        // move.
        SDL_Texture*& texture = cache[image];
        std::optional<std::filesystem::path> file = Resources::PathOf(image);
        if (!file) return texture;  // refused, and logged by Resources
        SDL_Surface* surface = IMG_Load(file->c_str());
        // Greyed frees the surface it is given, and a nullptr from it falls through to the error
        // below.
        if (surface && grey) surface = Greyed(surface);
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

    /// Part `src` (texture pixels; nullptr: all) of `texture` into `dst` (window pixels).
    void Blit(SDL_Texture* texture, const SDL_FRect* src, const SDL_FRect& dst, Color tint) {
        // An image filled to nothing, or a slice without width, ends here.
        if (dst.w <= 0 || dst.h <= 0 || tint.a <= 0) return;
        SDL_Color c = ToSdl(tint);
        // The tint is kept on the shared texture, so it is set before every copy; otherwise the
        // last user's colour would show.
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        if (!src) {
            SDL_RenderCopyF(m_renderer, texture, nullptr, &dst);
            return;
        }
        // Whole texture pixels: edges between slices neither gap nor overlap.
        SDL_Rect whole{static_cast<int>(std::lround(src->x)), static_cast<int>(std::lround(src->y)),
                       static_cast<int>(std::lround(src->w)), static_cast<int>(std::lround(src->h))};
        // A source part that rounds to no pixels is dropped, such as a border narrower than half a
        // texture pixel.
        if (whole.w > 0 && whole.h > 0) SDL_RenderCopyF(m_renderer, texture, &whole, &dst);
    }

    /// `texture` filling a box centred at `centre` (window pixels) whose x side runs along
    /// `xSide` and whose y side (the picture's up) along `ySide`.
    void DrawTexture(SDL_Texture* texture, SDL_FPoint centre, SDL_FPoint xSide, SDL_FPoint ySide, Color tint) {
        // The sides are whole edges, not halves, so their lengths are the width and height of the
        // box.
        const float w = std::hypot(xSide.x, xSide.y), h = std::hypot(ySide.x, ySide.y);
        if (w <= 0 || h <= 0 || tint.a <= 0) return;
        // Window y points down, so an unmirrored box has its up side turning counter-clockwise
        // from its x side; the other way round is a mirror, which SDL draws as a vertical flip.
        const bool mirrored = xSide.x * ySide.y - xSide.y * ySide.x > 0;
        // Only the x side sets the angle. A sprite flipped left to right has its x side pointing
        // left: it is turned by 180 degrees and flipped vertically, which together make the
        // horizontal mirror.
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
        // Measures by rendering: each run's picture is made in white, or found in the cache, and
        // its size read. With no usable font there are no pictures and the result is zero.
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
        // Every line counts as high as the tallest run of the whole text: two lines whose tallest
        // run is 20 make 40.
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
        // TextSize counts lines as they are split here, so dividing its height by their number
        // gives back the height of the tallest run.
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
                // A run with no picture is passed over, and the rest of its line closes up.
                if (!t) continue;
                SDL_FRect dst{x, y, static_cast<float>(t->w), static_cast<float>(t->h)};
                SDL_RenderCopyF(m_renderer, t->texture, nullptr, &dst);
                x += dst.w;
            }
            y += lineHeight;
        }
    }

    void EndFrame() {
        // Advances the clock that Picture stamps on what it hands out. It runs after the frame is
        // presented, so no picture is freed while one is being drawn.
        ++m_frame;
        // Below 512 pictures nothing is freed, however old; above that, whatever went unused for
        // more than 30 frames goes. If all are recent the cache keeps growing past 512.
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
    // Must come before the first text is drawn: Font remembers a failed size, so a path set later
    // would not bring those sizes back.
    void SetFontPath(std::string path) { m_fontPath = std::move(path); }

private:
    struct TextPicture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        // The value of m_frame when the picture was last asked for, whether to draw it or to
        // measure it.
        long lastUsed = 0;
    };

    // A run's own size wins over the size of the text around it.
    static int RunSize(const RichRun& run, int size) { return run.size > 0 ? run.size : size; }

    // The picture in grey, by the same weights as `Grey`; takes and answers ownership.
    static SDL_Surface* Greyed(SDL_Surface* surface) {
        // Converted first so that the loop can count on four bytes a pixel in the order red,
        // green, blue, alpha, whatever the file held.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!rgba) return nullptr;
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y) {
            // Each row is found by the pitch, which may be larger than the width times four.
            auto* p = static_cast<Uint8*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x, p += 4) {
                // Whole numbers suffice: the sum is at most 100 * 255, so the result fits a byte.
                // Pure red gives 76. Alpha, p[3], is left as it is.
                const auto l = static_cast<Uint8>((30 * p[0] + 59 * p[1] + 11 * p[2]) / 100);
                p[0] = p[1] = p[2] = l;
            }
        }
        SDL_UnlockSurface(rgba);
        return rgba;
    }

    TTF_Font* Font(int size) {
        // Sizes outside 6 to 128 share the nearest font, so larger text stops growing at 128.
        size = std::clamp(size, 6, 128);
        auto it = m_fonts.find(size);
        if (it != m_fonts.end()) return it->second;
        TTF_Font* f = m_fontPath.empty() ? nullptr : TTF_OpenFont(m_fontPath.c_str(), size);
        // Stores a nullptr as well, so a font that cannot be opened is tried once for each size.
        m_fonts[size] = f;
        return f;
    }

    // One run of text as a texture, rendered on first use. The cache keeps ownership; the pointer
    // holds until EndFrame drops the entry, and adding other texts does not move it. It answers
    // nullptr for empty text or when rendering fails, which callers skip, and a failure is tried
    // again next time.
    TextPicture* Picture(const std::string& text, int size, Color color) {
        if (text.empty()) return nullptr;
        SDL_Color c = ToSdl(color);
        // The text comes last, so colons and commas inside it cannot make two keys alike. A change
        // in size, colour or alpha is a new picture, so text that fades adds one for each step of
        // alpha.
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

    // Borrowed: WindowView destroys the renderer, after this object.
    SDL_Renderer* m_renderer;
    int m_width, m_height;
    std::string m_fontPath;
    std::map<int, TTF_Font*> m_fonts;
    std::map<std::string, TextPicture> m_texts;
    // By data path; nullptr for one that failed. Lookups take the sprite's own string: no copy.
    std::map<std::string, SDL_Texture*, std::less<>> m_images;
    std::map<std::string, SDL_Texture*, std::less<>> m_greyImages;
    // Keeps its capacity from call to call, so shapes drawn later need no new memory.
    std::vector<SDL_Vertex> m_vertices;
    long m_frame = 0;
};

// One frame's drawing of a world's state: the world through the main camera, then the UI. What
// a frame needs is kept between frames, so a frame of sprites and images allocates nothing.
class SceneDrawer {
public:
    explicit SceneDrawer(Painter& painter) : m_painter(painter) {}

    void Draw(World& world, SDL_Renderer* renderer) {
        Camera* cam = Camera::main(world);
        // Without a main camera the frame is cleared to a fixed colour and only the UI is drawn.
        SDL_Color bg = ToSdl(cam ? cam->backgroundColor : Color{0.05f, 0.22f, 0.38f, 1});
        SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, 255);
        SDL_RenderClear(renderer);
        if (cam) DrawWorld(world, *cam);
        DrawUi(world);
    }

private:
    enum class Kind { Sprite, Particles, Line, Text };
    struct Item {
        int order;
        // The item's place in the walk, which settles equal orders.
        size_t index;
        Kind kind;
        // Borrowed from the world for one DrawWorld call. The list is cleared at the start of the
        // next call, before any of these are read again.
        const Component* what;
    };

    SDL_FPoint ToWindow(const Camera& cam, Vector3 world) const {
        Vector3 s = cam.WorldToScreenPoint(world);
        return m_painter.ToWindow({s.x, s.y});
    }

    // Collects what is visible in the order of the walk, sorts it, then draws it from back to
    // front. Nothing is drawn during the walk itself, since a later node may have a lower sorting
    // order.
    void DrawWorld(World& world, const Camera& cam) {
        m_items.clear();
        world.Walk(false, [&](const Node& n) {
            for (const auto& c : n.components()) {
                const Component* component = c.get();
                if (!component->enabled()) continue;
                if (auto* sr = dynamic_cast<const SpriteRenderer*>(component)) {
                    if (sr->sprite) m_items.push_back({sr->sortingOrder, m_items.size(), Kind::Sprite, sr});
                } else if (auto* ps = dynamic_cast<const ParticleSystem*>(component)) {
                    if (ps->isPlaying()) m_items.push_back({ps->sortingOrder, m_items.size(), Kind::Particles, ps});
                } else if (auto* lr = dynamic_cast<const LineRenderer*>(component)) {
                    if (lr->positionCount() >= 2) m_items.push_back({lr->sortingOrder, m_items.size(), Kind::Line, lr});
                } else if (auto* tm = dynamic_cast<const TextMesh*>(component)) {
                    // The added 10000 lifts texts over everything else with ordinary orders: a
                    // text at order 0 comes after a sprite at 9999.
                    if (!tm->text.empty()) m_items.push_back({tm->sortingOrder + 10000, m_items.size(), Kind::Text, tm});
                }
            }
            return true;
        });
        // Indexes are unique, so the order is total and a plain sort is stable.
        std::sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
            return a.order != b.order ? a.order < b.order : a.index < b.index;
        });
        for (const Item& item : m_items) {
            switch (item.kind) {
                // The kind was recorded beside the successful dynamic_cast, so the static_cast
                // here goes back to the same type.
                case Kind::Sprite: DrawSprite(cam, *static_cast<const SpriteRenderer*>(item.what)); break;
                case Kind::Particles: DrawParticles(cam, *static_cast<const ParticleSystem*>(item.what)); break;
                case Kind::Line: DrawLine(cam, *static_cast<const LineRenderer*>(item.what)); break;
                case Kind::Text: DrawWorldText(cam, *static_cast<const TextMesh*>(item.what)); break;
            }
        }
    }

    // Takes no flipX because every unit shape is the same mirrored left to right; flipY matters
    // for the triangle.
    void DrawShape(const Camera& cam, const Transform& t, Vector2 size, Sprite::Shape shape, Color color,
                   bool flipY) {
        Vector3 scale = t.lossyScale();
        Quaternion rot = t.rotation();
        Vector3 centre = t.position();
        const UnitOutline outline = UnitShape(shape);
        for (size_t i = 0; i < outline.count; ++i) {
            const Vector2 p = outline.points[i];
            // Size and scale apply before the rotation and the position after it, so a stretched
            // shape is stretched along its own axes.
            Vector3 local{p.x * size.x * scale.x, (flipY ? -p.y : p.y) * size.y * scale.y, 0};
            m_points[i] = ToWindow(cam, centre + rot * local);
        }
        m_painter.Polygon(m_points.data(), outline.count, color);
    }

    void DrawSprite(const Camera& cam, const SpriteRenderer& sr) {
        if (!sr.sprite->image.empty())
            if (SDL_Texture* texture = m_painter.ImageTexture(sr.sprite->image)) {
                // A picture is tinted by the renderer's colour alone. The sprite's own colour
                // counts only for the shape below, which is also what shows when the image fails
                // to load.
                DrawPicture(cam, *texture, sr.node()->transform(), sr.size(), sr.flipX, sr.flipY, sr.color);
                return;
            }
        Color color = Multiply(sr.sprite->color, sr.color);
        DrawShape(cam, sr.node()->transform(), sr.size(), sr.sprite->shape, color, sr.flipY);
    }

    // Where the shape's box would be: the transform's position, rotation and scale as seen by
    // the camera, with the renderer's flips.
    void DrawPicture(const Camera& cam, SDL_Texture& texture, const Transform& t, Vector2 size, bool flipX,
                     bool flipY, Color tint) {
        const Vector3 scale = t.lossyScale();
        const Quaternion rot = t.rotation();
        const Vector3 centre = t.position();
        const SDL_FPoint at = ToWindow(cam, centre);
        // A side as the window sees it: the difference between two projected points, so the
        // camera's position drops out while its zoom stays in. The local vector is the full width
        // or height, as DrawTexture expects.
        auto side = [&](Vector3 local) {
            SDL_FPoint end = ToWindow(cam, centre + rot * local);
            return SDL_FPoint{end.x - at.x, end.y - at.y};
        };
        // A flip, or a negative scale, turns the side round; DrawTexture finds the mirroring from
        // the two directions.
        const SDL_FPoint xSide = side({(flipX ? -1.0f : 1.0f) * size.x * scale.x, 0, 0});
        const SDL_FPoint ySide = side({0, (flipY ? -1.0f : 1.0f) * size.y * scale.y, 0});
        m_painter.DrawTexture(&texture, at, xSide, ySide, tint);
    }

    void DrawParticles(const Camera& cam, const ParticleSystem& ps) {
        // A burst that grows and fades over the play: enough to see hits and deaths.
        float t = ps.duration > 0 ? std::clamp(ps.time() / ps.duration, 0.0f, 1.0f) : 1.0f;
        Color c = ps.startColor;
        // Halfway through, the alpha is halved and the size is 0.9 of the start size; at the end,
        // 1.4 times the size and invisible. A duration of zero counts as the end, so nothing is
        // drawn.
        c.a *= 1.0f - t;
        float size = std::max(ps.startSize, 0.05f) * (0.4f + t);
        if (ps.sprite && !ps.sprite->image.empty())
            if (SDL_Texture* texture = m_painter.ImageTexture(ps.sprite->image)) {
                DrawPicture(cam, *texture, ps.node()->transform(), {size, size}, false, false, c);
                return;
            }
        // The fallback is a circle whatever the sprite's own shape; the sprite gives only its
        // colour.
        if (ps.sprite) c = Multiply(c, ps.sprite->color);
        DrawShape(cam, ps.node()->transform(), {size, size}, Sprite::Shape::Circle, c, false);
    }

    void DrawLine(const Camera& cam, const LineRenderer& lr) {
        const auto& pts = lr.positions();
        // Neighbouring points are joined in pairs, all in the start colour. Points in local space
        // go through the node's transform first.
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            Vector3 a = lr.useWorldSpace ? pts[i] : lr.node()->transform().TransformPoint(pts[i]);
            Vector3 b = lr.useWorldSpace ? pts[i + 1] : lr.node()->transform().TransformPoint(pts[i + 1]);
            m_painter.Line(ToWindow(cam, a), ToWindow(cam, b), lr.startColor);
        }
    }

    void DrawWorldText(const Camera& cam, const TextMesh& tm) {
        // The size is in window pixels: the camera's zoom and the node's scale do not change it.
        // An unset font size counts as 22, so with characterSize 2 it is 44.
        int size = static_cast<int>(std::lround((tm.fontSize > 0 ? tm.fontSize : 22) * tm.characterSize));
        SDL_FPoint at = ToWindow(cam, tm.node()->transform().position());
        SDL_FPoint box = m_painter.TextSize(tm.text, size);
        // Centres the block on the node's position, and 0.5 centres each line within the block.
        m_painter.DrawText(tm.text, size, tm.color, {at.x - box.x / 2, at.y - box.y / 2}, 0.5f);
    }

    // Draws the root canvases from the lowest sorting order up, and each one's nodes in the order
    // of the walk, so later nodes cover earlier ones. Canvases of equal order keep the order in
    // which they were found.
    void DrawUi(World& world) {
        m_canvases.clear();
        world.Walk(false, [&](const Node& n) {
            for (const auto& c : n.components())
                if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->enabled() && canvas->isRootCanvas())
                    m_canvases.push_back(canvas);
            return true;
        });
        std::stable_sort(m_canvases.begin(), m_canvases.end(), [](Canvas* a, Canvas* b) {
            return a->effectiveSortingOrder() < b->effectiveSortingOrder();
        });
        // Comes before any drawing, because the rectangles read below depend on the layout being
        // up to date.
        Canvas::ForceUpdateCanvases(world);
        for (Canvas* canvas : m_canvases)
            canvas->node()->Walk(false, [&](const Node& n) {
                // The clip depends on the node, not the component, so it is worked out once, at
                // the first image or text, and nodes without either cost no search.
                bool clipped = false;
                for (const auto& c : n.components()) {
                    if (!c->enabled()) continue;
                    auto* img = dynamic_cast<const Image*>(c.get());
                    auto* txt = img ? nullptr : dynamic_cast<const Text*>(c.get());
                    if (!img && !txt) continue;
                    if (!clipped && !ClipToScrollViews(*canvas, n)) break;  // scrolled out of every view
                    clipped = true;
                    if (img) DrawImage(*canvas, *img);
                    else DrawUiText(*canvas, *txt);
                }
                // Clears the clip before the next node, which may lie outside the scroll view.
                // After a refusal no clip was set, so there is nothing to clear.
                if (clipped) m_painter.Clip(nullptr);
                return true;
            });
    }

    // Sets the clip to the scroll views' rectangles above `n`; false when nothing of them shows.
    bool ClipToScrollViews(const Canvas& canvas, const Node& n) {
        // Starts wider than any window and narrows with each scroll view, so nested views leave
        // what they share: 0 to 100 and 50 to 150 leave 50 to 100.
        float left = -1e9f, top = -1e9f, right = 1e9f, bottom = 1e9f;
        bool any = false;
        // Begins at the parent: a scroll view does not clip the images and texts on its own node.
        for (const Node* p = n.parent(); p; p = p->parent())
            if (auto* scroll = p->GetComponent<ScrollRect>(); scroll && scroll->isActiveAndEnabled())
                if (const RectTransform* view = scroll->viewRect()) {
                    const SDL_FRect r = WindowRect(canvas, *view);
                    left = std::max(left, r.x);
                    top = std::max(top, r.y);
                    right = std::min(right, r.x + r.w);
                    bottom = std::min(bottom, r.y + r.h);
                    any = true;
                }
        // With no scroll view above, the clip is left alone and the whole window stays open.
        if (!any) return true;
        if (right <= left || bottom <= top) return false;
        // Rounds outwards so that a partly covered pixel still shows: 10.4 to 20.2 becomes 10 to
        // 21, a width of 11.
        const SDL_Rect clip{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
                            static_cast<int>(std::ceil(right) - std::floor(left)),
                            static_cast<int>(std::ceil(bottom) - std::floor(top))};
        m_painter.Clip(&clip);
        return true;
    }

    // The rect's corners in window pixels: left, top, right, bottom.
    SDL_FRect WindowRect(const Canvas& canvas, const RectTransform& rt) const {
        // The result is the upright box around the four corners, held as x, y, width and height. A
        // rotated rectangle therefore draws as the larger upright box that contains it.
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
        // Replaces the alpha from the multiplication: EffectiveAlpha stands in for the image's own
        // alpha, which must not be counted as well.
        color.a = (img.sprite ? img.sprite->color.a : 1.0f) * img.EffectiveAlpha();
        if (img.sprite && !img.sprite->image.empty())
            if (SDL_Texture* texture = m_painter.ImageTexture(img.sprite->image, img.isGrey())) {
                // A picture carries its own colours: only the image's tint and alpha apply.
                Color tint = img.color;
                tint.a = img.EffectiveAlpha();
                // How many window pixels a canvas unit takes: a rect 100 units wide drawn over 150
                // pixels gives 1.5. An empty rect counts as 1 to avoid dividing by zero.
                const float pxPerUnit = rt->rect().width > 0 ? r.w / rt->rect().width : 1.0f;
                DrawImagePicture(*texture, img, r, pxPerUnit, tint);
                return;
            }
        // Pictures took their grey copy above; a plain shape has its colour turned grey instead.
        if (img.isGrey()) color = Grey(color);
        if (img.type == Image::Type::Filled) {
            float f = std::clamp(img.fillAmount(), 0.0f, 1.0f);
            if (img.fillMethod == Image::FillMethod::Vertical) {
                // The fill grows from the bottom edge. The top moves down before the height
                // shrinks, as it needs the full height: 40 high at 0.25 starts 30 lower and is 10
                // high.
                r.y += r.h * (1 - f);
                r.h *= f;
            } else {
                r.w *= f;
            }
        }
        // A shape is squeezed into the filled part, where a picture would be cut off at it.
        // Without a sprite the image is a plain rectangle.
        const UnitOutline outline = UnitShape(img.sprite ? img.sprite->shape : Sprite::Shape::Rect);
        for (size_t i = 0; i < outline.count; ++i) {
            const Vector2 p = outline.points[i];
            // Moves the unit box from -0.5..0.5 to 0..1 and turns y over, since the outline's top,
            // 0.5, belongs at r.y.
            m_points[i] = {r.x + (p.x + 0.5f) * r.w, r.y + (0.5f - p.y) * r.h};
        }
        m_painter.Polygon(m_points.data(), outline.count, color);
    }

    // An image's picture in its rect `r` (window pixels): whole, filled (cut at the fill), or
    // sliced (corners at their size, edges stretched along, the middle both ways).
    void DrawImagePicture(SDL_Texture& texture, const Image& img, SDL_FRect r, float windowPxPerUnit, Color tint) {
        int tw = 0, th = 0;
        SDL_QueryTexture(&texture, nullptr, nullptr, &tw, &th);
        const Sprite& sprite = *img.sprite;
        if (img.type == Image::Type::Filled) {
            const float f = std::clamp(img.fillAmount(), 0.0f, 1.0f);
            SDL_FRect src{0, 0, static_cast<float>(tw), static_cast<float>(th)};
            if (img.fillMethod == Image::FillMethod::Vertical) {
                // Source and target are cut by the same share, so the picture keeps its scale. At
                // 0.25 a texture 64 high gives its lowest 16 rows, from row 48; src.y must be set
                // before src.h changes.
                src.y = src.h * (1 - f);
                src.h *= f;
                r.y += r.h * (1 - f);
                r.h *= f;
            } else {
                src.w *= f;
                r.w *= f;
            }
            m_painter.Blit(&texture, &src, r, tint);
            return;
        }
        // Anything that cannot be sliced is stretched whole. The pixel size is a divisor below, so
        // zero must not pass.
        if (img.type != Image::Type::Sliced || !sprite.hasBorder() || sprite.pixelSize.x <= 0 ||
            sprite.pixelSize.y <= 0) {
            m_painter.Blit(&texture, nullptr, r, tint);
            return;
        }
        // Borders: sprite pixels -> texture pixels, and -> canvas units -> window pixels.
        const float toTexX = static_cast<float>(tw) / sprite.pixelSize.x;
        // The loaded texture may differ in size from the sprite's stated pixels: 128 texture
        // pixels for a stated 64 turn a border of 10 into 20.
        const float toTexY = static_cast<float>(th) / sprite.pixelSize.y;
        const float toWindow = windowPxPerUnit * (REFERENCE_PIXELS_PER_UNIT / sprite.pixelsPerUnit);
        // The border array runs left, bottom, right, top. At 1.5 pixels a unit and 50 sprite
        // pixels a unit, toWindow is 1.5 * (100 / 50) = 3, so a border of 10 takes 30 window
        // pixels.
        float left = sprite.border[0] * toWindow, bottom = sprite.border[1] * toWindow;
        float right = sprite.border[2] * toWindow, top = sprite.border[3] * toWindow;
        // A rect smaller than its borders shrinks them alike, as the corners would otherwise overlap.
        const float fitX = left + right > r.w ? r.w / (left + right) : 1.0f;
        // Borders of 30 and 30 in a height of 40 shrink by 40 / 60 to 20 each; the middle is then
        // empty and Blit skips it. Borders of zero never exceed the rect, so there is no division
        // by zero.
        const float fitY = top + bottom > r.h ? r.h / (top + bottom) : 1.0f;
        left *= fitX, right *= fitX, top *= fitY, bottom *= fitY;
        // Four cut lines bound three columns, and the target lines below match them one for one.
        // Only the target borders shrink to fit; the source still gives its whole corners.
        const float srcX[4] = {0, sprite.border[0] * toTexX, static_cast<float>(tw) - sprite.border[2] * toTexX,
                               static_cast<float>(tw)};
        // Texture rows run downwards, so the top border, index 3, comes first and the bottom one,
        // index 1, is taken off the end.
        const float srcY[4] = {0, sprite.border[3] * toTexY, static_cast<float>(th) - sprite.border[1] * toTexY,
                               static_cast<float>(th)};
        const float dstX[4] = {r.x, r.x + left, r.x + r.w - right, r.x + r.w};
        const float dstY[4] = {r.y, r.y + top, r.y + r.h - bottom, r.y + r.h};
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                SDL_FRect src{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
                SDL_FRect dst{dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
                m_painter.Blit(&texture, &src, dst, tint);
            }
    }

    void DrawUiText(const Canvas& canvas, const Text& txt) {
        auto* rt = txt.rectTransform();
        if (!rt || txt.text.empty()) return;
        SDL_FRect r = WindowRect(canvas, *rt);
        // Text size follows the canvas's scale from its own pixels to the window's.
        float scale = r.w > 0 && rt->rect().width > 0 ? r.w / rt->rect().width : 1.0f;
        // The font size is a whole number of pixels, at least 6, so text grows in steps as the
        // canvas scales.
        int size = std::max(6, static_cast<int>(std::lround(static_cast<float>(txt.fontSize) * scale)));
        Color color = txt.color;
        // Dividing by the text's own alpha keeps it from counting twice: 0.5 * (0.25 / 0.5) gives
        // the effective 0.25. The lower bound avoids dividing by zero, and an alpha of 0 stays 0.
        color.a *= txt.EffectiveAlpha() / std::max(txt.color.a, 1e-6f);
        SDL_FPoint box = m_painter.TextSize(txt.text, size);
        int a = static_cast<int>(txt.alignment);
        // The alignment's number is read as a 3 by 3 grid, row by row from the top left: 5 gives
        // column 2, so ax is 1, right, and row 1, so ay is 0.5, the middle.
        float ax = static_cast<float>(a % 3) / 2.0f;
        float ay = static_cast<float>(a / 3) / 2.0f;
        // Text larger than its rect makes the free space negative, so centred text runs over both
        // edges equally.
        SDL_FPoint at{r.x + (r.w - box.x) * ax, r.y + (r.h - box.y) * ay};
        m_painter.DrawText(txt.text, size, color, at, ax);
    }

    // Canvas units are sprite pixels at this many a unit, as `Image::SetNativeSize` has them.
    static constexpr float REFERENCE_PIXELS_PER_UNIT = 100;

    Painter& m_painter;
    std::vector<Item> m_items;
    std::vector<Canvas*> m_canvases;
    // Scratch for one outline at a time, filled and used up within a single shape or image.
    std::array<SDL_FPoint, 24> m_points{};
};

// Turns one SDL event into calls on the world's input; events of other kinds are ignored. The
// height comes before the width here, and with both being int a swap would compile.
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
            // Motion counts only while the left button is held, so the game hears of drags but not
            // of hovering.
            if ((e.motion.state & SDL_BUTTON_LMASK) && e.motion.which != SDL_TOUCH_MOUSEID)
                input.Move(screen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEWHEEL: {
            // SDL marks a wheel set to scroll the other way as flipped; the sign turns its values
            // back to the normal direction.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input.FeedScroll({e.wheel.preciseX * flip, e.wheel.preciseY * flip},
                             screen(static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY)));
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
            // Keeps the finger's number under ten: id 27 becomes 7.
            int finger = static_cast<int>(e.tfinger.fingerId % 10);
            // SDL gives finger positions as shares of the window, 0 to 1, so they are scaled to
            // pixels before y is turned over.
            input.FeedTouch(finger, phase, screen(e.tfinger.x * static_cast<float>(width),
                                                  e.tfinger.y * static_cast<float>(height)));
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // SDL's code for a printable key is its unshifted ASCII character, so the A key gives
            // a small a with or without shift. Keys outside the arrows and this range become None
            // and are dropped.
            const SDL_Keycode k = e.key.keysym.sym;
            KeyCode key = k == SDLK_RIGHT ? KeyCode::RightArrow : k == SDLK_LEFT ? KeyCode::LeftArrow
                          : k == SDLK_UP  ? KeyCode::UpArrow    : k == SDLK_DOWN ? KeyCode::DownArrow
                          : (k >= SDLK_SPACE && k < SDLK_DELETE) ? static_cast<KeyCode>(k)  // printable: ASCII
                                                                : KeyCode::None;
            // The system repeats key-down events while a key is held; dropping the repeats gives
            // one KeyDown a press.
            if (key != KeyCode::None && !e.key.repeat) e.type == SDL_KEYDOWN ? input.KeyDown(key) : input.KeyUp(key);
            break;
        }
        default: break;
    }
}

bool SaveScreenshot(SDL_Renderer* renderer, int w, int h, const std::string& path) {
    // Tightly packed, four bytes a pixel. The read takes the whole output, so w and h must be the
    // renderer's real size or it would not match the buffer.
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    // On a little-endian machine this format lies in memory as red, green, blue, alpha.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), w * 4) != 0) {
        Log::Error(std::string("screenshot: cannot read the frame: ") + SDL_GetError());
        return false;
    }
    return PngWriter::Write(path, w, h, pixels);
}

}  // namespace

// What the window holds. The drawer keeps a reference to the painter, and painter and gui both use
// the renderer, so the raw SDL handles must outlive all three.
struct WindowView::Parts {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    int width = 0, height = 0;
    std::unique_ptr<Painter> painter;
    std::unique_ptr<SceneDrawer> drawer;
    std::unique_ptr<ImGuiLayer> gui;
};

// Sets up SDL, window, renderer, fonts and widgets in the order they depend on each other. It
// answers nullptr after logging when there is no video, window or renderer. A missing font is no
// failure: the scene's texts are left out and the widgets use Dear ImGui's own font.
std::unique_ptr<WindowView> WindowView::Open(int width, int height, const std::string& title) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("no window: ") + SDL_GetError());
        return nullptr;
    }
    TTF_Init();
    IMG_Init(IMG_INIT_PNG);
    auto parts = std::make_unique<Parts>();
    parts->width = width;
    parts->height = height;
    parts->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_SHOWN);
    if (parts->window) parts->renderer = SDL_CreateRenderer(parts->window, -1, SDL_RENDERER_ACCELERATED);
    // A machine without accelerated graphics still gets a window, drawn in software.
    if (parts->window && !parts->renderer)
        parts->renderer = SDL_CreateRenderer(parts->window, -1, SDL_RENDERER_SOFTWARE);
    if (!parts->window || !parts->renderer) {
        // Logged first, before the clean-up calls can replace SDL's error text.
        Log::Error(std::string("no window: ") + SDL_GetError());
        if (parts->window) SDL_DestroyWindow(parts->window);
        IMG_Quit();
        TTF_Quit();
        SDL_Quit();
        return nullptr;
    }
    // Polygons without a texture and lines follow the renderer's own blend mode; without this
    // their alpha would have no effect.
    SDL_SetRenderDrawBlendMode(parts->renderer, SDL_BLENDMODE_BLEND);
    parts->painter = std::make_unique<Painter>(parts->renderer, width, height);
    std::string fontPath;
    for (const char* path : FONT_PATHS)
        if (std::FILE* f = std::fopen(path, "rb")) {
            std::fclose(f);
            parts->painter->SetFontPath(path);
            fontPath = path;
            break;
        }
    parts->gui = std::make_unique<ImGuiLayer>(parts->window, parts->renderer, fontPath);
    if (!parts->painter->fontsReady()) Log::Warning("no font found: texts are not drawn");
    parts->drawer = std::make_unique<SceneDrawer>(*parts->painter);
    return std::unique_ptr<WindowView>(new WindowView(std::move(parts)));
}

WindowView::WindowView(std::unique_ptr<Parts> parts) : m_parts(std::move(parts)) {}

WindowView::~WindowView() {
    // Done by hand because the members would otherwise outlive this body, and with it the renderer
    // and SDL that they use when they are destroyed.
    m_parts->gui.reset();
    m_parts->drawer.reset();
    m_parts->painter.reset();
    SDL_DestroyRenderer(m_parts->renderer);
    SDL_DestroyWindow(m_parts->window);
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

int WindowView::width() const { return m_parts->width; }
ImGuiLayer& WindowView::Gui() { return *m_parts->gui; }
int WindowView::height() const { return m_parts->height; }

void WindowView::Draw(World& world) {
    // The scene clears the frame, so the widgets have to come second to end up on top.
    m_parts->drawer->Draw(world, m_parts->renderer);
    m_parts->gui->Draw(world);
}

void WindowView::Present() {
    SDL_RenderPresent(m_parts->renderer);
    // Ages the text cache once for each frame shown, not for each draw.
    m_parts->painter->EndFrame();
}

bool WindowView::SaveScreenshot(const std::string& path) {
    return engine::SaveScreenshot(m_parts->renderer, m_parts->width, m_parts->height, path);
}

bool WindowRunner::Run(World& world, const Settings& s, bool* screenshotWritten) {
    // Set at once, so a window that fails to open also reports that no picture was written.
    if (screenshotWritten) *screenshotWritten = false;
    // Opened before the world is touched, so a failure leaves its screen size and renderer as they
    // were.
    std::unique_ptr<WindowView> view = WindowView::Open(s.width, s.height, s.title);
    if (!view) return false;
    world.screen().width = s.width;
    world.screen().height = s.height;
    // The loop below never draws by itself; the world calls this when a frame is due. It holds a
    // reference to the local view, so it must be taken back before this function returns.
    world.SetRenderer([&view](World& w) { view->Draw(w); });
    const double start = world.time().time();
    double last = world.clock().RealSeconds();
    bool running = true;
    bool minimised = false;
    while (running && !world.quitting()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) running = false;
            // The widgets see each event first, so WantsKeys below can already tell whether a text
            // field has the keyboard.
            view->Gui().ProcessEvent(e);
            // Minimised, the game is left as a phone leaves it: paused, and its frames stop.
            if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                                              e.window.event == SDL_WINDOWEVENT_RESTORED)) {
                const bool now = e.window.event == SDL_WINDOWEVENT_MINIMIZED;
                // Acts only on a change, since SDL also reports a restore for a window that was
                // maximised, not minimised.
                if (now != minimised) world.SetPaused(minimised = now);
            }
            // Holds back only keys: the mouse, wheel and touches reach the game even while a field
            // is being typed in.
            const bool typing = view->Gui().WantsKeys() && (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP);
            if (!typing) FeedEvent(world, e, s.height, s.width);
        }
        if (minimised) {
            SDL_Delay(16);
            // Moves the clock along, so the first step after restoring does not cover the whole
            // time spent minimised. Events are still polled, so the window can be restored or
            // closed.
            last = world.clock().RealSeconds();
            continue;
        }
        if (s.stop && s.stop()) break;
        double now = world.clock().RealSeconds();
        // A fixed step advances the world by the same amount however long the frame really took;
        // otherwise it gets the real time since the previous step began.
        world.Step(s.fixedStep ? HeadlessRunner::FRAME_SECONDS : now - last);
        last = now;
        // A world that quits during the step does not have that frame shown.
        if (world.quitting()) break;
        view->Present();
        // Counts the world's time, not the clock's. The small margin lets a sum of many steps that
        // falls just short through rounding still reach the limit.
        if (s.seconds && Time::time() - start >= *s.seconds - 1e-9) running = false;
        // Fixed steps are not tied to real time, so they run without waiting.
        if (s.fixedStep) continue;
        // About 60 frames a second without burning a core.
        double spent = world.clock().RealSeconds() - now;
        // A frame that took 4 ms leaves about 12.7, cut to 12 whole milliseconds; a slower one
        // than 1/60 s does not wait.
        if (spent < 1.0 / 60) SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000));
    }
    // The last frame is still in the back buffer's predecessor: draw it once more to read it.
    if (!s.screenshot.empty()) {
        // The time does not advance, so the picture shows the state after the last step. The
        // widget passes run once more as part of it.
        view->Draw(world);
        const bool written = view->SaveScreenshot(s.screenshot);
        if (screenshotWritten) *screenshotWritten = written;
    }
    // Drops the callback while the view still exists; the world may live on after it.
    world.SetRenderer({});
    // True means the window ran; whether the picture was saved is told by screenshotWritten alone.
    return true;
}

}  // namespace engine
