#pragma once
// Scripted shooting scenes: a battle scene with a battle camera, bullet templates, targets
// that ray casts can see, and shooters with hand-made records.
#include <memory>
#include <string>

#include "battle/ArcBulletController.h"
#include "battle/ArcMoveController.h"
#include "battle/AttackerController.h"
#include "battle/BulletController.h"
#include "battle/MoveController.h"
#include "battle/ShootController.h"
#include "battle/ShootInfo.h"
#include "core/AutoDestroy.h"
#include "core/Pool.h"
#include "core/Tags.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Layers.h"
#include "engine/ParticleSystem.h"
#include "engine/Templates.h"
#include "modes/GamePlayGroup.h"
#include "support/BattleScene.h"

/// A battle scene with an orthographic battle camera of size 5 at (0, 0, -10): the view spans
/// x ±2.8125 and y ±5. One physics step a frame.
class ShotScene : public BattleScene {
public:
    static constexpr double STEP = 0.02;
    static constexpr const char* BULLET = "Bullet/Straight";
    static constexpr const char* ARC = "Bullet/Arc";

    ShotScene() {
        engine::Node* cam = world.CreateNode("Battle Camera");
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<engine::Camera>();
        camera->orthographicSize = 5;
        camera->SetMain();
        group = world.CreateNode("GamePlay")->AddComponent<Drovik::GamePlayGroup>();
        group->mainCamera = camera;
        group->LocateGroup();
        RegisterBullet(BULLET, 5, false);
        RegisterBullet(ARC, 5, true);
    }

    /// A bullet template: attacker, bullet, mover of `speed`, self-recycling, an impact effect.
    void RegisterBullet(const std::string& name, float speed, bool arc) {
        world.templates().Register(name, [speed, arc](engine::Node& root) {
            root.AddComponent<AttackerController>();
            BulletController* bullet = arc ? root.AddComponent<ArcBulletController>() : root.AddComponent<BulletController>();
            MoveController* mover = arc ? root.AddComponent<ArcMoveController>() : root.AddComponent<MoveController>();
            mover->speed = speed;
            root.AddComponent<Drovik::AutoDestroy>();
            auto* impact = root.AddChild("Impact")->AddComponent<engine::ParticleSystem>();
            impact->playOnAwake = false;
            impact->duration = 0.5f;
            bullet->impactEffect = impact;
        });
    }

    /// An entity that ray casts see: a 1 × 1 box on the layer named after its side.
    EntityController* Target(const std::string& name, const std::string& tag, engine::Vector3 at,
                             Drovik::BigInteger hp = 1000) {
        EntityController* entity = AddEntity(name, tag == Drovik::Tags::Enemy ? TypeShip::Enemy : TypeShip::MainShip,
                                             tag, at, hp);
        entity->node()->SetLayer(engine::Layers::NameToLayer(tag == Drovik::Tags::Enemy ? "Enemy" : "Player"));
        entity->node()->AddComponent<engine::BoxCollider2D>();
        return entity;
    }

    /// A shooter of `tag` with a record of `physic` damage and `speed` attacks a second, firing
    /// `bullet`, on an entity of its own.
    template <class Shooter = ShootController>
    Shooter* AddShooter(const std::string& name, const std::string& tag, engine::Vector3 at, int physic = 10,
                        float speed = 1, const std::string& bullet = BULLET) {
        EntityController* entity = AddEntity(name, TypeShip::MergeShip, tag, at);
        auto* shooter = entity->node()->AddComponent<Shooter>();
        shooter->SetBulletPrefab(bullet);
        auto record = std::make_shared<ShootInfo>();
        record->attackSpeed = speed;
        record->damage->physicDamage = physic;
        record->bulletInfo->timeDestroy = 0.1f;
        shooter->SetInfo(record);
        return shooter;
    }

    /// Live bullets of a template (spawned and not back in the pool).
    int LiveBullets(const std::string& name) {
        int n = 0;
        for (BaseBulletController* b : world.FindObjectsOfType<BaseBulletController>())
            n += b->node()->name() == name;
        return n;
    }

    /// Impact effects played as stand-ins of their own (root particle systems that play).
    int PlayedEffects() {
        int n = 0;
        for (auto* p : world.FindObjectsOfType<engine::ParticleSystem>())
            n += !p->node()->parent() && p->isPlaying();
        return n;
    }

    void Run(int steps) {
        for (int i = 0; i < steps; ++i) world.Step(STEP);
    }

    engine::Camera* camera = nullptr;
    Drovik::GamePlayGroup* group = nullptr;
};
