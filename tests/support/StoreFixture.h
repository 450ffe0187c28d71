#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SecureStoreSettings.h"
#include "engine/LogSinks.h"
#include "engine/Prefs.h"
#include "engine/World.h"

namespace storetest {

/// Fixed secrets, so what the tests check does not hang on the shipped file.
inline _DrovikModules::SecureStoreSettings TestSettings(const std::string& cipherPassPhrase =
                                                            "0123456789abcdef0123456789abcdef") {
    _DrovikModules::SecureStoreSettings s;
    s.salt = {1, 2, 3, 4, 5, 6, 7, 8};
    s.keyHashPassPhrase = "fedcba9876543210fedcba9876543210";
    s.cipherPassPhrase = cipherPassPhrase;
    return s;
}

/// The world's log lines, kept off standard error. Declare it after the world.
struct Lines {
    explicit Lines(engine::World& world) : sinks(world.logSinks()) {
        sinks.SetStderr(false);
        id = sinks.Subscribe([this](const std::string& text, const std::string&, engine::LogKind kind) {
            if (kind == engine::LogKind::Error || kind == engine::LogKind::Warning) texts.push_back(text);
        });
    }
    ~Lines() { sinks.Unsubscribe(id); }
    bool Any(const std::string& part) const {
        for (auto& t : texts)
            if (t.find(part) != std::string::npos) return true;
        return false;
    }
    engine::LogSinks& sinks;
    int id = 0;
    std::vector<std::string> texts;  // errors and warnings
};

/// A world with its in-memory store, and its warnings and errors kept.
class StoreFixture : public ::testing::Test {
protected:
    engine::World world;
    Lines lines{world};
    engine::Prefs& prefs = world.prefs();
};

}  // namespace storetest
