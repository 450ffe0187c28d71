#pragma once

namespace tidewar {

/// The names the game gives itself to the platform: the engine has none of its own.
struct Product {
    static constexpr const char* NAME = "Tidewar";
    /// The bundle id.
    static constexpr const char* IDENTIFIER = "com.quillorn.tidewar";
    /// The folder under the user's data home that holds the save.
    static constexpr const char* DATA_FOLDER = "tidewar";
};

}  // namespace tidewar
