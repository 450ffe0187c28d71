/*
 * Runs the framework modules inside a live World: a plain record finds the shared objects through
 * IDataExt and Pool, a record goes to JSON and back, and pictures load by catalogue name or from
 * image files. Lookups that fail give null, not an exception. The World is built first in both
 * tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/EngineJsonModule.h"
#include "core/IDataExt.h"
#include "core/ILoadResourceService.h"
#include "core/Pool.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/SpriteCatalog.h"
#include "engine/World.h"
#include "modes/Game.h"
#include "state/PlayerSecret.h"
#include "support/TempFolder.h"

using namespace _DrovikModules;

TEST(FrameworkModules, ARecordReachesTheSharedObjectsAsTheBehavioursDo) {
    engine::World world;
    Drovik::PlayerSecret record;
    // The pooled player is a different object from the record passed in, so the pointer comparison
    // proves that the pool was asked.
    const auto player = std::make_shared<Drovik::PlayerSecret>();
    Drovik::Pool::Set<Drovik::PlayerSecret>(player);
    EXPECT_EQ(Drovik::IDataExt::PlayerData(record), player);
    EXPECT_EQ(Drovik::IDataExt::Game(record), Drovik::Pool::Get<Drovik::Game>());
    EXPECT_EQ(Drovik::IDataExt::UI(record), nullptr) << "no interface group in an empty scene";

    const EngineJsonModule json;
    const auto back = json.FromJson<Drovik::PlayerSecret>(json.ToJson(*player));
    // The round trip is compared as text, which covers the written members without naming them.
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(json.ToJson(*back), json.ToJson(*player));
    EXPECT_EQ(json.FromJson<Drovik::PlayerSecret>("{broken"), nullptr);
}

TEST(FrameworkModules, PicturesLoadByCatalogueNameOrAsImageFiles) {
    engine::World world;
    world.logSinks().SetStderr(false);
    world.Local<engine::SpriteCatalog>().Load(R"({"ship": {"size": [4, 2]}})", "sprites.json");
    const PictureLoadResource byName;
    ASSERT_NE(byName.LoadPicture("ship"), nullptr);
    EXPECT_EQ(byName.LoadPicture("ship")->pixelSize, (engine::Vector2{4, 2}));
    EXPECT_EQ(byName.LoadPicture("none"), nullptr);
    EXPECT_EQ(byName.LoadPicture(""), nullptr);

    TempFolder data;
    // A 3 × 5 image's signature and header chunk are all the reader looks at.
    const std::string png("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x03\0\0\0\x05\x08\x06\0\0\0", 29);
    // The string above needs its explicit length because its bytes contain zeros, at which a plain
    // C string would end: 8 bytes of signature, 8 of chunk length and type and 13 of header data
    // make 29.
    data.Write("sprites/x.png", png);
    data.Write("sprites/not.png", "just text, no picture at all");
    engine::Resources::SetRoot(data.path());
    const BinaryLoadResource byFile;
    const auto picture = byFile.LoadPicture("sprites/x.png");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pixelSize, (engine::Vector2{3, 5}));
    EXPECT_EQ(byFile.LoadPicture("sprites/not.png"), nullptr);
    EXPECT_EQ(byFile.LoadPicture("sprites/missing.png"), nullptr);
    EXPECT_EQ(byFile.LoadPicture("../outside.png"), nullptr);
    EXPECT_EQ(byFile.LoadPicture(""), nullptr);
    // Put back to empty so that the root does not go on pointing at this test's folder.
    engine::Resources::SetRoot({});
}
