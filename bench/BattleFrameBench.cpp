/*
 * Times one 60 Hz step of a crowded battle. BattleFrame sets up the controllers, camera and group,
 * registers the bullet template, then places enemies and ships and runs six seconds before any
 * timing. While the world steps, AutoTargetController feeds a target to FireAtNearest, which
 * passes it to the ShootController on the same ship, and that fires bullets made from the
 * template. The bullet count is reported before and after the loop to show whether the load held
 * steady.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "battle/AttackerController.h"
#include "battle/AutoTargetController.h"
#include "battle/BulletController.h"
#include "battle/EntityController.h"
#include "battle/EntityInfo.h"
#include "battle/HPBar.h"
#include "battle/IGetTargetAuto.h"
#include "battle/MoveController.h"
#include "battle/ShootController.h"
#include "battle/ShootInfo.h"
#include "core/AutoDestroy.h"
#include "core/BigInteger.h"
#include "core/EventController.h"
#include "core/Tags.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Layers.h"
#include "engine/LogSinks.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "modes/GamePlayGroup.h"
#include "modes/WaveController.h"

namespace {

using Drovik::Tags;

constexpr double FRAME = 1.0 / 60.0;
// The template is registered under this name and the shooters ask for it by the same name, so both
// uses must stay in step.
constexpr const char* BULLET = "Bullet/Bench";

// The merge ships' behaviour in short: fire at the nearest enemy the finder feeds.
struct FireAtNearest : engine::Component, IGetTargetAuto {
    engine::Ref<ShootController> shooter;
    float MinTargetRange() override { return 0; }
    // Covers the whole field: the farthest pair, a ship in one bottom corner and an enemy in the
    // opposite top corner, is about 24 units apart.
    float MaxTargetRange() override { return 40; }
    void GetTarget(EntityController* entity) override {
        // The reference yields null once the shooter is gone, and the target is then ignored.
        if (ShootController* s = shooter.get()) s->Attack(&entity->transform());
    }
};

EntityController* AddEntity(engine::World& world, const std::string& tag, TypeShip type, engine::Vector3 at) {
    engine::Node* n = world.CreateNode(tag);
    n->SetTag(tag);
    n->transform().SetPosition(at);
    auto* entity = n->AddComponent<EntityController>();
    entity->typeShip = type;
    // The health bar is attached before SetInfo, so it is in place when the record arrives.
    entity->hpController = n->AddChild("HP")->AddComponent<HPBar>();
    auto record = std::make_shared<EntityInfo>();
    record->HP = Drovik::BigInteger::Parse("1000000000000000");  // nobody dies: the scene stays the same
    entity->SetInfo(record);
    return entity;
}

// 100 enemies in rows at the top of a 24-unit-high view, 20 merge ships along its bottom
// firing at them: with these speeds about 300 bullets are in flight at any time.
struct BattleFrame {
    engine::World world;

    BattleFrame() {
        world.logSinks().SetStderr(false);
        world.LoadScene([](engine::World& w) {
            engine::Node* root = w.CreateNode("EventController");
            root->AddComponent<Drovik::EventController>();
            root->AddChild("Waves")->AddComponent<Drovik::WaveController>();
        });
        engine::Node* cam = world.CreateNode("Battle Camera");
        cam->transform().SetPosition({0, 0, -10});
        auto* camera = cam->AddComponent<engine::Camera>();
        // This is half the view height: 12 shows y from -12 to 12, which holds the ships at -10
        // and the top enemy row at 11.4.
        camera->orthographicSize = 12;
        camera->SetMain();
        auto* group = world.CreateNode("GamePlay")->AddComponent<Drovik::GamePlayGroup>();
        group->mainCamera = camera;
        // Comes after the camera is assigned, so the group has it when it is located.
        group->LocateGroup();

        world.templates().Register(BULLET, [](engine::Node& root) {
            root.AddComponent<AttackerController>();
            auto* bullet = root.AddComponent<BulletController>();
            root.AddComponent<MoveController>()->speed = 5.5f;
            root.AddComponent<Drovik::AutoDestroy>();
            auto* impact = root.AddChild("Impact")->AddComponent<engine::ParticleSystem>();
            // Without this the impact effect would play as soon as a bullet appears.
            impact->playOnAwake = false;
            impact->duration = 0.3f;
            bullet->impactEffect = impact;
        });

        const int enemyLayer = engine::Layers::NameToLayer("Enemy");
        for (int i = 0; i < 100; ++i) {
            // Ten columns and ten rows: i = 37 is column 7 in row 3, at x = 3.0 and y = 7.8.
            EntityController* enemy =
                AddEntity(world, Tags::Enemy, TypeShip::Enemy, {-5.4f + 1.2f * (i % 10), 6.0f + 0.6f * (i / 10), 0});
            enemy->node()->SetLayer(enemyLayer);
            // Half a unit square is smaller than the 1.2 by 0.6 spacing, so neighbouring enemies
            // do not overlap.
            enemy->node()->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        }
        for (int i = 0; i < 20; ++i) {
            EntityController* ship = AddEntity(world, Tags::MergeShip, TypeShip::MergeShip, {-5.7f + 0.6f * i, -10, 0});
            auto* shooter = ship->node()->AddComponent<ShootController>();
            shooter->SetBulletPrefab(BULLET);
            // Each ship gets a record of its own, so changing one ship's values leaves the others
            // alone.
            auto record = std::make_shared<ShootInfo>();
            record->attackSpeed = 6;
            record->damage->physicDamage = 1;
            record->bulletInfo->timeDestroy = 0.2f;
            shooter->SetInfo(record);
            // The shooter is linked before AutoTargetController is added, so the finder never
            // meets a FireAtNearest that has nothing to fire with.
            ship->node()->AddComponent<FireAtNearest>()->shooter = shooter;
            ship->node()->AddComponent<AutoTargetController>();
        }
        // At speed 5.5 a bullet needs about 2.9 seconds for the 16 units to the nearest row, so
        // six seconds let the first bullets land and the number in flight level off.
        for (int i = 0; i < 6 * 60; ++i) world.Step(FRAME);  // into the steady state
    }

    int BulletsInFlight() const { return static_cast<int>(world.FindObjectsOfType<BulletController>().size()); }
};

void BM_BattleFrame(benchmark::State& state) {
    BattleFrame scene;
    const int before = scene.BulletsInFlight();
    for (auto _ : state) scene.world.Step(FRAME);
    state.counters["bulletsAtStart"] = before;
    state.counters["bulletsAtEnd"] = scene.BulletsInFlight();
    // The list is static and not tied to this world; the scene itself contributes 120 entities,
    // 100 enemies and 20 ships.
    state.counters["entities"] = static_cast<double>(EntityController::entities().size());
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
