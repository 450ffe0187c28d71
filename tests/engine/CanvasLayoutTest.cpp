/*
 * Compares two copies of one UI scene that receive identical random changes: one canvas lays out
 * when it sees fit, the other is forced to do so in each frame. Apply turns one Change into the
 * same edit on either scene, and SamePlaces then compares hierarchy, positions and rectangles bit
 * by bit. Nodes are matched by their index in the scene's list, so both lists must grow and shrink
 * in step. The random stream is seeded, so a failure can be repeated from the seed and frame it
 * reports.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/AspectRatioFitter.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GridLayout.h"
#include "engine/LogSinks.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/World.h"

using namespace engine;


namespace {

// One UI scene: a camera canvas with a scaler, a tree of rectangles with a grid of cells and a
// fitter in it, and a root outside the canvas that nodes move to and back from.
struct LayoutScene {
    World world;
    Canvas* canvas = nullptr;
    Node* outside = nullptr;
    // Both scenes fill this in the same order, so equal indices mean corresponding nodes. The
    // camera is left out and therefore never changes. Pointers must leave the list when their node
    // is destroyed.
    std::vector<Node*> nodes;  // every node that may change, canvas and outside root included

    LayoutScene() {
        world.logSinks().SetStderr(false);
        Node* cam = world.CreateNode("Camera");
        cam->transform().SetPosition({3, 1, -10});
        auto* camera = cam->AddComponent<Camera>();
        camera->orthographicSize = 5;
        Node* root = world.CreateNode("Canvas");
        canvas = root->AddComponent<Canvas>();
        canvas->SetWorldCamera(camera);
        root->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
        outside = world.CreateNode("Outside");
        outside->AddComponent<RectTransform>();
        // The canvas gets index 0 and the outside root index 1. With the eleven nodes added below,
        // the list starts with thirteen.
        nodes = {root, outside};
        auto add = [&](Node* parent, const char* name) {
            Node* n = parent->AddChild(name);
            auto* rt = n->AddComponent<RectTransform>();
            rt->SetAnchors({0.1f, 0.2f}, {0.9f, 0.7f});
            rt->SetSizeDelta({-20, 30});
            nodes.push_back(n);
            return n;
        };
        Node* panel = add(root, "Panel");
        Node* grid = add(panel, "Grid");
        grid->AddComponent<GridLayout>()->fitContent = true;
        for (int i = 0; i < 5; ++i) add(grid, "Cell");
        Node* framed = add(panel, "Framed");
        auto* fitter = framed->AddComponent<AspectRatioFitter>();
        fitter->aspectMode = AspectRatioFitter::AspectMode::FitInParent;
        fitter->aspectRatio = 1.5f;
        // The inner call runs first, so Inner enters the list before Leaf.
        add(add(framed, "Inner"), "Leaf");
        add(root, "Side");
    }
};

// What a change draws from the random stream, so that both scenes get the very same one.
struct Change {
    // Selects the case in Apply, from 0 to 16.
    int kind;
    // Raw draws from 0 to 1000. Apply reduces them by the length of the list, which changes during
    // a run, so they cannot be settled when drawn.
    size_t target, other;
    // Each lies between -1 and 1; the cases scale and shift them into the range they need.
    float a, b, c, d;
    // Runs from 0 to 59. Sixty is divisible by 2, 3, 4 and 5, so each remainder taken below is
    // equally likely.
    int n;
};

template <class T>
bool Same(const T& x, const T& y) {
    // Compares bytes, so 0 and -0 count as different and a NaN equals one with the same bits. That
    // suits only types made of plain values without padding, such as the vectors and rectangles
    // passed here.
    return std::memcmp(&x, &y, sizeof(T)) == 0;
}

void Apply(LayoutScene& s, const Change& c) {
    // The list is never empty, because the canvas and the outside root are never removed from it.
    Node* n = s.nodes[c.target % s.nodes.size()];
    Node* other = s.nodes[c.other % s.nodes.size()];
    auto* rt = n->GetComponent<RectTransform>();
    auto* grid = n->GetComponent<GridLayout>();
    auto* fitter = n->GetComponent<AspectRatioFitter>();
    switch (c.kind) {
        case 0: if (rt) rt->SetSizeDelta({c.a * 300, c.b * 300}); break;
        // The minimum falls between 0 and 1 and the maximum between 0.5 and 1.5, so they may
        // cross: a = 0.8 with c = -0.8 gives 0.9 against 0.6. Both layouts have to agree on such
        // rectangles too.
        case 1: if (rt) rt->SetAnchors({c.a * 0.5f + 0.5f, c.b * 0.5f + 0.5f}, {c.c * 0.5f + 1, c.d * 0.5f + 1}); break;
        case 2: if (rt) rt->SetPivot({c.a + 0.5f, c.b + 0.5f}); break;
        case 3: if (rt) rt->SetAnchoredPosition({c.a * 200, c.b * 200}); break;
        // Cases 4 and 5 move the node through its transform, going round the RectTransform's own
        // setters.
        case 4: n->transform().SetLocalPosition({c.a * 200, c.b * 200, c.c}); break;
        case 5: n->transform().SetPosition({c.a * 5, c.b * 5, 0}); break;
        // The canvas itself stays an active root, so that every frame has a layout to compare.
        case 6: if (n != s.canvas->node()) n->SetActive(!n->activeSelf()); break;
        case 7:  // a cycle is refused
            if (n != s.canvas->node()) n->transform().SetParent(other, c.n % 2 == 0);
            break;
        case 8: n->SetSiblingIndex(c.n % 4); break;
        case 9:
            // These are plain fields with no setter to report the change, so the canvas has to
            // notice the new values by itself.
            if (grid) {
                grid->cellSize = {40 + c.a * 30, 40 + c.b * 30};
                grid->spacing = {c.c * 10, c.d * 10};
                grid->constraint = static_cast<GridLayout::Constraint>(c.n % 3);
                grid->constraintCount = 1 + c.n % 4;
                grid->paddingLeft = c.a * 12;
                grid->paddingTop = c.b * 12;
                grid->fitContent = c.n % 5 != 0;
            } else if (fitter) {
                fitter->aspectMode = static_cast<AspectRatioFitter::AspectMode>(c.n % 5);
                // Comes to 1 + a, so the ratio runs from 0 up to 2.
                fitter->aspectRatio = 0.5f + c.a + 0.5f;
            }
            break;
        case 10:
            if (grid) grid->SetEnabled(!grid->enabled());
            else if (fitter) fitter->SetEnabled(!fitter->enabled());
            break;
        case 11:
            // Removes the component if there is one. Otherwise it adds a grid or a fitter, so that
            // nodes which started without either can become layout parents during a run.
            if (grid) s.world.Destroy(grid);
            else if (fitter) s.world.Destroy(fitter);
            else if (c.n % 2 == 0) n->AddComponent<GridLayout>()->constraint = GridLayout::Constraint::FixedColumnCount;
            else n->AddComponent<AspectRatioFitter>()->aspectMode = AspectRatioFitter::AspectMode::EnvelopeParent;
            break;
        // Gives fifteen resolutions, five widths from 600 to 1080 by three heights from 1000 to
        // 1600. The one already set may be drawn again.
        case 12: s.world.screen().SetResolution(600 + c.n % 5 * 120, 1000 + c.n % 3 * 300); break;
        case 13: {
            Node* child = n->AddChild("Added");
            // One child in three stays without a rectangle, which puts plain nodes inside the UI
            // tree as well.
            if (c.n % 3 != 0) child->AddComponent<RectTransform>()->SetSizeDelta({c.a * 100, c.b * 100});
            s.nodes.push_back(child);
            break;
        }
        case 14:
            // Leaves only, so that the tree keeps its size; the outside root stays.
            if (n != s.canvas->node() && n != s.outside && n->childCount() == 0) {
                s.world.Destroy(n);
                // The node must leave the list now: a later change in the same frame could
                // otherwise pick it, or make it a parent, and its pointer is no good once it is
                // gone.
                std::erase_if(s.nodes, [&](Node* x) { return x == n || x->IsChildOf(n); });
            }
            break;
        case 15:
            // The canvas and the outside root are not spared here, so a node can lose its
            // rectangle while its children keep theirs.
            if (rt) s.world.Destroy(rt);
            else n->AddComponent<RectTransform>();
            break;
        case 16:  // a nested canvas, or a second root one outside
            if (n == s.canvas->node()) break;
            if (auto* canvas = n->GetComponent<Canvas>()) s.world.Destroy(canvas);
            else n->AddComponent<Canvas>()->renderMode = Canvas::RenderMode::ScreenSpaceOverlay;
            break;
    }
}

::testing::AssertionResult SamePlaces(LayoutScene& got, LayoutScene& want) {
    // Checked first because the loop uses one index for both lists.
    if (got.nodes.size() != want.nodes.size())
        return ::testing::AssertionFailure() << "node lists differ: " << got.nodes.size() << " against "
                                             << want.nodes.size();
    for (size_t i = 0; i < got.nodes.size(); ++i) {
        const Node& g = *got.nodes[i];
        const Node& w = *want.nodes[i];
        auto where = [](const LayoutScene& scene, const Node& n) {
            // The scenes hold different objects, so parents are compared by their index in the
            // list. A root has no parent to find and gets the end position, which is the same in
            // both.
            auto it = std::find(scene.nodes.begin(), scene.nodes.end(), n.parent());
            return std::pair{it - scene.nodes.begin(), n.GetSiblingIndex()};
        };
        if (where(got, g) != where(want, w) || g.activeInHierarchy() != w.activeInHierarchy())
            return ::testing::AssertionFailure() << "node " << i << " (" << g.name() << ") stands elsewhere";
        const Vector3 gl = g.transform().localPosition(), wl = w.transform().localPosition();
        if (!Same(gl, wl))
            return ::testing::AssertionFailure() << "node " << i << " (" << g.name() << ") local position "
                                                 << gl.x << "," << gl.y << " against " << wl.x << "," << wl.y;
        const auto* grt = g.GetComponent<RectTransform>();
        const auto* wrt = w.GetComponent<RectTransform>();
        // A rectangle missing on both sides counts as equal, and the local position has already
        // been compared. Missing on one side is a difference.
        if (!grt || !wrt) {
            if (grt != nullptr || wrt != nullptr) return ::testing::AssertionFailure() << "node " << i << " rect";
            continue;
        }
        const Rect gr = grt->rect(), wr = wrt->rect();
        const Vector2 ga = grt->anchoredPosition(), wa = wrt->anchoredPosition();
        if (!Same(grt->anchorMin(), wrt->anchorMin()) || !Same(grt->anchorMax(), wrt->anchorMax()) ||
            !Same(grt->pivot(), wrt->pivot()) || !Same(grt->sizeDelta(), wrt->sizeDelta()) || !Same(gr, wr) ||
            !Same(ga, wa))
            return ::testing::AssertionFailure()
                   << "node " << i << " (" << g.name() << ") rect " << gr.x << "," << gr.y << " " << gr.width
                   << "x" << gr.height << " against " << wr.x << "," << wr.y << " " << wr.width << "x"
                   << wr.height << ", anchored " << ga.x << "," << ga.y << " against " << wa.x << "," << wa.y;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

// A canvas lays out only after a change that decides its layout; the places it leaves must be
// those of a layout every frame, to the bit, through random changes of every kind it watches,
// some frames quiet and some with several changes.
TEST(CanvasLayout, LayingOutOnlyAfterChangesLeavesEveryPlaceAsALayoutEveryFrame) {
    for (unsigned seed = 1; seed <= 100; ++seed) {
        LayoutScene gated, everyFrame;
        // The seed is the only source of variety, so one seed replays the same 400 frames.
        std::mt19937 rng(seed);
        auto unit = [&] { return std::uniform_real_distribution<float>(-1, 1)(rng); };
        auto index = [&] { return std::uniform_int_distribution<size_t>(0, 1000)(rng); };
        for (int frame = 0; frame < 400; ++frame) {
            // Four of the seven outcomes, -3 to 0, leave the frame quiet. The canvas left to
            // itself may skip its layout then, while the other one still runs.
            const int changes = std::uniform_int_distribution<int>(-3, 3)(rng);  // quiet below one
            for (int k = 0; k < changes; ++k) {
                // Braces evaluate their elements from left to right, so the draws reach the fields
                // in a fixed order. The arguments of a function call would carry no such
                // guarantee.
                Change c{std::uniform_int_distribution<int>(0, 16)(rng), index(), index(), unit(), unit(),
                         unit(), unit(), std::uniform_int_distribution<int>(0, 59)(rng)};
                Apply(gated, c);
                Apply(everyFrame, c);
            }
            // Looked up anew in each frame because changes of kind 16 add and remove canvases. It
            // has to come after the changes and before the step, so that the step lays out every
            // canvas found.
            for (Canvas* canvas : everyFrame.world.FindObjectsOfType<Canvas>(true)) canvas->SetLayoutDirty();
            gated.world.Step(1.0 / 60);
            everyFrame.world.Step(1.0 / 60);
            // Compared after each frame, and the test ends at the first difference. The reported
            // frame is then the one where the scenes parted, not a later consequence.
            ASSERT_TRUE(SamePlaces(gated, everyFrame)) << "seed " << seed << ", frame " << frame;
        }
    }
}
