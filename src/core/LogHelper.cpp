/*
 * Writes vectors to the engine log or returns them as text, with every component formatted by
 * NumberFormatter.
 */
#include "core/LogHelper.h"

#include "core/NumberFormatter.h"
#include "engine/Log.h"

namespace Drovik {
namespace {

// Taking a float selects the float overload, so 0.1f reads "0.1"; widened to double first, it
// would read "0.10000000149011612".
std::string Text(float value) { return NumberFormatter::ToInvariantCultureString(value); }

}  // namespace

void LogHelper::Log(engine::Vector2 vector, const std::string& label) { Log(vector.x, vector.y, label); }

void LogHelper::Log(float x, float y, const std::string& label) {
    engine::Log::Info(label);
    engine::Log::Info("x: " + Text(x));
    engine::Log::Info("y: " + Text(y));
}

std::string LogHelper::Log(engine::Vector2 vector) {
    std::string text(1, '(');
    return text.append(Text(vector.x)).append(", ").append(Text(vector.y)).append(")");
}

std::string LogHelper::Log(engine::Vector3 vector) {
    std::string text(1, '(');
    return text.append(Text(vector.x)).append(", ").append(Text(vector.y)).append(", ").append(Text(vector.z)).append(")");
}

}  // namespace Drovik
