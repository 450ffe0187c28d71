#pragma once
#include <cstdint>
#include <vector>

namespace engine {

/// Device vibrations. Headless they are only recorded: each world keeps its own list in
/// `world.Local<Haptics>()`, which tests read.
class Haptics {
public:
    enum class Kind { Light, Heavy };
    struct Played {
        Kind kind;
        int64_t frame;
    };

    /// One light (or heavy) impact, recorded in the current world; ignored without one.
    static void Light();
    static void Heavy();
    static void Play(Kind kind);

    const std::vector<Played>& played() const { return m_played; }
    int Count(Kind kind) const;
    void Clear() { m_played.clear(); }

private:
    std::vector<Played> m_played;
};

}  // namespace engine
