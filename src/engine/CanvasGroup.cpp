/*
 * Folds the enabled groups from a node upward into one effect: alpha 0.5 under alpha 0.5 gives
 * 0.25, and one false flag settles that flag.
 */
#include "engine/CanvasGroup.h"

#include "engine/Node.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::At(const Node* node) {
    Effect e;
    for (const Node* n = node; n; n = n->parent()) {
        bool stop = false;
        for (CanvasGroup* g : n->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            e.alpha *= g->alpha;
            e.interactable = e.interactable && g->interactable;
            e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
            stop = stop || g->ignoreParentGroups;
        }
        // Tested after the inner loop, so the node's other groups still count.
        if (stop) break;
    }
    return e;
}

}  // namespace engine
