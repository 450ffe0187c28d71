#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SecureStoreSettings.h"
#include "engine/LogSinks.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "support/LogCapture.h"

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

/// A world with its in-memory store, and its log kept off standard error.
class StoreFixture : public ::testing::Test {
protected:
    /// The errors and warnings logged so far.
    std::vector<std::string> Problems() const { return log.Texts({engine::LogKind::Error, engine::LogKind::Warning}); }

    engine::World world;
    LogCapture log{world};
    engine::Prefs& prefs = world.prefs();
};

}  // namespace storetest
