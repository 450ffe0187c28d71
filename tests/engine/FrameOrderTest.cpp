#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/World.h"

using namespace engine;

namespace {

// Components with different sets of frame hooks; each hook it has writes "id:hook".
struct Hooks : Component {
    std::vector<std::string>* log = nullptr;
    std::string id;
    void Note(const char* hook) { log->push_back(id + ":" + hook); }
};
struct Every : Hooks {
    void FixedUpdate() override { Note("Fixed"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }
};
struct UpdateOnly : Hooks {
    void Update() override { Note("Update"); }
};
struct LateOnly : Hooks {
    void LateUpdate() override { Note("Late"); }
};
struct Silent : Hooks {};

// What a frame must call, by the plain definition: every enabled component of every active
// node, in hierarchy order, that has the hook.
void Expect(const Node& node, std::vector<std::string>& update, std::vector<std::string>& late) {
    if (!node.activeInHierarchy()) return;
    for (const auto& c : node.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<Hooks*>(c.get())) {
            if (dynamic_cast<Every*>(h) || dynamic_cast<UpdateOnly*>(h)) update.push_back(h->id + ":Update");
            if (dynamic_cast<Every*>(h) || dynamic_cast<LateOnly*>(h)) late.push_back(h->id + ":Late");
        }
    }
    for (const auto& child : node.children()) Expect(*child, update, late);
}

std::vector<std::string> Ending(const std::vector<std::string>& log, const std::string& hook) {
    std::vector<std::string> out;
    for (const auto& s : log)
        if (s.size() > hook.size() && s.compare(s.size() - hook.size(), hook.size(), hook) == 0) out.push_back(s);
    return out;
}

}  // namespace

// The world keeps the walk order between changes, per root, and leaves out components known to
// lack a hook; random scene changes between frames must never make a frame call a different set
// of hooks, or in a different order, than a walk of the hierarchy would.
TEST(FrameOrder, EveryFrameCallsTheHooksOfAFreshHierarchyWalkAfterRandomChanges) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        std::vector<std::string> log;  // outlives the world: teardown runs hooks
        World world;
        world.templates().Register("Pooled", [&log](Node& root) {
            auto* e = root.AddComponent<Every>();
            e->log = &log;
            e->id = "pooled";
            auto* l = root.AddChild("Child")->AddComponent<LateOnly>();
            l->log = &log;
            l->id = "pooledChild";
        });
        std::mt19937 rng(seed);
        auto pick = [&rng](size_t n) { return static_cast<size_t>(rng() % n); };
        std::vector<Ref<Node>> nodes;
        std::vector<Ref<Component>> components;
        int next = 0;
        auto add = [&](Node* n) {
            Hooks* h = nullptr;
            switch (pick(4)) {
                case 0: h = n->AddComponent<Every>(); break;
                case 1: h = n->AddComponent<UpdateOnly>(); break;
                case 2: h = n->AddComponent<LateOnly>(); break;
                default: h = n->AddComponent<Silent>(); break;
            }
            h->log = &log;
            h->id = std::to_string(next++);
            components.emplace_back(h);
        };
        auto live = [&nodes, &pick]() -> Node* {
            for (int tries = 0; tries < 8 && !nodes.empty(); ++tries)
                if (Node* n = nodes[pick(nodes.size())].get(); n && !n->destroying()) return n;
            return nullptr;
        };
        for (int frame = 0; frame < 150; ++frame) {
            for (int change = 0; change < 3; ++change) {
                Node* n = live();
                switch (pick(9)) {
                    case 0: {  // a new node, a root or under another
                        Node* made = (n && pick(3) != 0) ? n->AddChild("n") : world.CreateNode("r");
                        nodes.emplace_back(made);
                        add(made);
                        break;
                    }
                    case 1:
                        if (n) n->SetActive(!n->activeSelf());
                        break;
                    case 2:
                        if (Node* to = live(); n && to != n && !(to && to->IsChildOf(n)))
                            n->transform().SetParent(pick(4) == 0 ? nullptr : to);
                        break;
                    case 3:
                        if (n && pick(3) == 0) world.Destroy(n);
                        break;
                    case 4:
                        if (n) add(n);
                        break;
                    case 5:
                        if (!components.empty())
                            if (Component* c = components[pick(components.size())].get()) world.Destroy(c);
                        break;
                    case 6:
                        if (n) n->SetSiblingIndex(static_cast<int>(pick(4)));
                        break;
                    case 7:
                        if (!components.empty())
                            if (Component* c = components[pick(components.size())].get()) c->SetEnabled(!c->enabled());
                        break;
                    default:  // a pooled object comes and goes, as bullets do
                        if (Node* p = world.templates().Spawn("Pooled", nullptr, {}); p && pick(2) == 0)
                            world.templates().Recycle(p);
                        break;
                }
            }
            std::vector<std::string> update, late;
            for (const auto& root : world.roots()) Expect(*root, update, late);
            log.clear();
            world.Step(1.0 / 60.0);
            ASSERT_EQ(Ending(log, ":Update"), update) << "seed " << seed << ", frame " << frame;
            ASSERT_EQ(Ending(log, ":Late"), late) << "seed " << seed << ", frame " << frame;
        }
    }
}
