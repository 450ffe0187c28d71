/*
 * Evaluates a path through points by percent and converts between percent and world distance.
 * LocalAt finds the segment and interpolates in local space, and EvaluatePosition takes the result
 * to the world. The distance methods share a table of cumulative lengths that MeasureIfDirty
 * rebuilds on demand, so each of them calls it before reading m_lengths.
 */
#include "engine/SplineComputer.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"

namespace engine {
namespace {
constexpr int SAMPLES_PER_SEGMENT = 16;

// The curve passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend between
// them.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}
}  // namespace

int SplineComputer::SegmentCount() const {
    int n = pointCount();
    if (n < 2) return 0;
    // A closed path has one more segment, from the last point back to the first.
    return closed ? n : n - 1;
}

Vector3 SplineComputer::LocalAt(double percent) const {
    int n = pointCount();
    if (n == 0) return {};
    if (n == 1) return m_points[0];
    int segments = SegmentCount();
    double p = std::clamp(percent, 0.0, 1.0) * segments;
    // With 4 segments, 0.6 gives p = 2.4, so segment 2 at t = 0.4. At percent 1, p is 4 and the
    // cap selects segment 3 with t = 1 instead of a segment that does not exist.
    int i = std::min(static_cast<int>(p), segments - 1);
    float t = static_cast<float>(p - i);
    auto at = [&](int k) {
        // The remainder of a negative number is negative in C++, so n is added before the second
        // one: with 4 points, k = -1 becomes 3.
        if (closed) return m_points[static_cast<size_t>(((k % n) + n) % n)];
        // An open path repeats its end points where the curve asks for a neighbour beyond them.
        return m_points[static_cast<size_t>(std::clamp(k, 0, n - 1))];
    };
    if (type == Type::Linear) return Vector3::LerpUnclamped(at(i), at(i + 1), t);
    return CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t);
}

Vector3 SplineComputer::EvaluatePosition(double percent) const { return transform().TransformPoint(LocalAt(percent)); }

Vector3 SplineComputer::EvaluateDirection(double percent) const {
    int segments = SegmentCount();
    if (segments == 0) return {};
    double h = 0.5 / (segments * SAMPLES_PER_SEGMENT);
    // The direction is the chord between points half a sample before and after. At either end the
    // clamp makes it one-sided.
    double a = std::clamp(percent - h, 0.0, 1.0), b = std::clamp(percent + h, 0.0, 1.0);
    return (EvaluatePosition(b) - EvaluatePosition(a)).normalized();
}

void SplineComputer::MeasureIfDirty() const {
    // Moving or turning the node keeps lengths; scaling it does not.
    Vector3 scale = transform().lossyScale();
    if (!m_lengthsDirty && scale == m_measuredScale) return;
    m_measuredScale = scale;
    m_lengthsDirty = false;
    int samples = SegmentCount() * SAMPLES_PER_SEGMENT;
    // Without segments the table holds a single 0, which the distance methods recognise by its
    // size being below 2.
    m_lengths.assign(static_cast<size_t>(samples + 1), 0.0f);
    Vector3 prev = EvaluatePosition(0);
    for (int i = 1; i <= samples; ++i) {
        Vector3 p = EvaluatePosition(static_cast<double>(i) / samples);
        m_lengths[static_cast<size_t>(i)] = m_lengths[static_cast<size_t>(i - 1)] + Vector3::Distance(prev, p);
        prev = p;
    }
}

float SplineComputer::CalculateLength() const {
    MeasureIfDirty();
    return m_lengths.empty() ? 0 : m_lengths.back();
}

double SplineComputer::DistanceAt(double percent) const {
    MeasureIfDirty();
    if (m_lengths.size() < 2) return 0;
    const int samples = static_cast<int>(m_lengths.size()) - 1;
    double s = std::clamp(percent, 0.0, 1.0) * samples;
    int i = std::min(static_cast<int>(s), samples - 1);
    double f = s - i;
    double l0 = m_lengths[static_cast<size_t>(i)], l1 = m_lengths[static_cast<size_t>(i + 1)];
    // Lengths between two samples are interpolated linearly, matching the way Travel inverts them.
    return l0 + f * (l1 - l0);
}

double SplineComputer::Travel(double percent, float distance) const {
    MeasureIfDirty();
    // A path without length offers no distance to move along, so the percent comes back merely
    // clamped.
    if (m_lengths.size() < 2 || m_lengths.back() <= 0) return std::clamp(percent, 0.0, 1.0);
    const int samples = static_cast<int>(m_lengths.size()) - 1;
    double target = std::clamp(DistanceAt(percent) + distance, 0.0, static_cast<double>(m_lengths.back()));
    // Finds the first sample at or beyond the target. With lengths 0, 1, 3 and a target of 2, that
    // is i = 2, f = (2 - 1) / (3 - 1) = 0.5, and the result is (1 + 0.5) / 2 = 0.75.
    auto it = std::lower_bound(m_lengths.begin(), m_lengths.end(), static_cast<float>(target));
    if (it == m_lengths.begin()) return 0;
    if (it == m_lengths.end()) return 1;
    int i = static_cast<int>(it - m_lengths.begin());
    double l0 = m_lengths[static_cast<size_t>(i - 1)], l1 = m_lengths[static_cast<size_t>(i)];
    double f = l1 > l0 ? (target - l0) / (l1 - l0) : 0;
    return std::clamp((i - 1 + f) / samples, 0.0, 1.0);
}

}  // namespace engine
