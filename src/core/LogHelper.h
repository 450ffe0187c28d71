#pragma once
#include <string>

#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace Drovik {

/// Debugging aids for vectors.
class LogHelper {
public:
    /// Logs three lines: the label, "x: " + x, "y: " + y.
    static void Log(engine::Vector2 vector, const std::string& label);
    static void Log(float x, float y, const std::string& label);
    /// "(x, y)" and "(x, y, z)".
    static std::string Log(engine::Vector2 vector);
    static std::string Log(engine::Vector3 vector);
};

}  // namespace Drovik
