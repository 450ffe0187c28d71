/*
 * Hands out scene objects by template name and takes them back, through the current world's
 * template registry. The cloning methods differ in where they place an instance and what they copy
 * onto it, and all of them get it from Spawn. For a template without a prototype node, Spawn also
 * records the picture of a new build, in a table kept per world, and CloneRenderer reads it to
 * restore a reused instance. Destroy closes the circle by recycling, so a node handed to it may
 * later come back as somebody else's clone.
 */
#include "core/TemplateHelper.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/WorldStatic.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/World.h"

namespace Drovik {

namespace {

// The picture a fresh clone of each prototype-less template shows, noted at its first build:
// pooled instances keep whatever sprite an owner gave them.
struct Pictures {
    // A stored null means the first build had no sprite renderer or no sprite; a missing key means
    // Spawn saw no new build of that template.
    std::unordered_map<std::string, std::shared_ptr<const engine::Sprite>> byTemplate;
};

engine::World* CurrentWorld() {
    engine::World* world = engine::World::Current();
    if (!world) engine::Log::Error("TemplateHelper: no running world");
    return world;
}

engine::Node* Spawn(const std::string& name, engine::Node* parent, engine::Vector3 position,
                    engine::Quaternion rotation, bool activate = true) {
    engine::World* world = CurrentWorld();
    if (!world) return nullptr;
    engine::Templates& templates = world->templates();
    auto& pictures = WorldStatic<Pictures>().byTemplate;
    // With a prototype no record is needed, since CloneRenderer reads the prototype itself;
    // otherwise the first record is kept and not overwritten.
    const bool noted = pictures.count(name) > 0 || templates.Prototype(name) != nullptr;
    // Growth of the pool across the spawn marks a new build: 0 before and 1 after records the
    // picture, 1 and 1 is a reuse and does not.
    const size_t before = noted ? 0 : templates.PoolSize(name);
    engine::Node* instance = templates.Spawn(name, parent, position, rotation, activate);
    if (instance && !noted && templates.PoolSize(name) > before) {
        auto* renderer = instance->GetComponent<engine::SpriteRenderer>();
        pictures[name] = renderer ? renderer->sprite : nullptr;
    }
    return instance;
}

}  // namespace

void TemplateHelper::SetUpTemplate(const std::string& templateName) { SetUpTemplate(templateName, 0); }

void TemplateHelper::SetUpTemplate(const std::string& templateName, int32_t initNumber) {
    engine::World* world = CurrentWorld();
    if (!world) return;
    if (templateName.empty() || !world->templates().Has(templateName)) {
        engine::Log::Info("SetUpTemplate: the template is empty" +
                          (templateName.empty() ? std::string() : " (" + templateName + ")"));
        return;
    }
    // The pool itself comes with the template; made-ahead instances wait in it inactive.
    std::vector<engine::Node*> made;
    // All instances are taken out before any goes back. Recycling inside this loop would let the
    // next Spawn return the same object, so asking for 3 could leave just one waiting. Zero or a
    // negative count makes none.
    for (int32_t i = 0; i < initNumber; ++i)
        if (engine::Node* n = Spawn(templateName, nullptr, engine::Vector3::zero(), engine::Quaternion::identity(),
                                    false))
            made.push_back(n);
    for (engine::Node* n : made) world->templates().Recycle(n);
}

engine::Node* TemplateHelper::Clone(const std::string& templateName) { return Clone(templateName, nullptr); }

engine::Node* TemplateHelper::Clone(const std::string& templateName, engine::Node* parent) {
    return Spawn(templateName, parent, engine::Vector3::zero(), engine::Quaternion::identity());
}

engine::Node* TemplateHelper::CloneTransform(const std::string& templateName) {
    engine::World* world = CurrentWorld();
    if (!world) return nullptr;
    engine::Node* proto = world->templates().Prototype(templateName);
    // Without a prototype there is no place to copy, so the clone stands at the origin.
    if (!proto) return Clone(templateName);
    return Spawn(templateName, nullptr, proto->transform().position(), proto->transform().rotation());
}

engine::Node* TemplateHelper::CloneRectLayout(const std::string& templateName) {
    engine::World* world = CurrentWorld();
    if (!world) return nullptr;
    engine::Node* proto = world->templates().Prototype(templateName);
    if (!proto) return Clone(templateName);
    // Placed while inactive, so the instance wakes up where it belongs.
    engine::Node* instance = Spawn(templateName, proto->parent(), proto->transform().position(),
                                   proto->transform().rotation(), false);
    if (!instance) return nullptr;
    // Spawn sets position and rotation only, so the scale is copied separately.
    instance->transform().SetLocalScale(proto->transform().localScale());
    auto* from = proto->GetComponent<engine::RectTransform>();
    auto* to = instance->GetComponent<engine::RectTransform>();
    if (from && to) {
        to->SetSizeDelta(from->sizeDelta());
        to->SetAnchoredPosition(from->anchoredPosition());
        // Depth comes last: the local position is read after anchoring, so x and y keep the
        // anchored result and only z is replaced by the prototype's.
        engine::Vector3 local = instance->transform().localPosition();
        local.z = proto->transform().localPosition().z;
        instance->transform().SetLocalPosition(local);
    }
    // Needed on every path, since the instance was spawned inactive, with or without a rectangle.
    instance->SetActive(true);
    return instance;
}

engine::Node* TemplateHelper::CloneRenderer(const std::string& templateName) {
    engine::Node* instance = Clone(templateName);
    if (!instance) return nullptr;
    auto* renderer = instance->GetComponent<engine::SpriteRenderer>();
    if (!renderer) return instance;
    if (engine::Node* proto = instance->world().templates().Prototype(templateName)) {
        if (auto* from = proto->GetComponent<engine::SpriteRenderer>()) renderer->sprite = from->sprite;
    } else {
        auto& pictures = WorldStatic<Pictures>().byTemplate;
        // With no record the instance keeps the sprite it has.
        if (auto it = pictures.find(templateName); it != pictures.end()) renderer->sprite = it->second;
    }
    return instance;
}

void TemplateHelper::Destroy(engine::Node* obj) {
    // A node already being destroyed is left alone and must not enter the pool.
    if (!obj || obj->destroying()) return;
    if (engine::Templates::IsInstance(obj)) {
        obj->world().templates().Recycle(obj);
        return;
    }
    engine::Log::Info("TemplateHelper: " + obj->name() + " came from no pool; deactivated instead");
    obj->SetActive(false);
}

void TemplateHelper::Destroy(engine::Component* obj) {
    // Recycles the whole node, not just this component.
    if (obj) Destroy(obj->node());
}

}  // namespace Drovik
