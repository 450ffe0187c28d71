/*
 * Reports the members that a record and its JSON text do not share, and logs stored values that
 * were moved into range. A check walks both sides together, lengthening one path string on the way
 * down and cutting it back afterwards, so a report names the place in full. Record walks mark the
 * text members they match in one vector, and what stays unmarked is unknown to the record.
 * `CompareRecord` uses such a walk; `CompareWritten` writes the value first and compares two
 * trees.
 */
#include "core/JsonFields.h"

#include <mutex>
#include <set>

#include "engine/Log.h"
#include "engine/World.h"

namespace Drovik::JsonFields {

namespace {

// The index of the member of `object` named `key`, or `members.size()`. Both sides of a check
// usually list a record's members in the same order, so the member at `position` is tried
// before the search; keys of a tree are unique, so the answer is the search's.
size_t MemberIndex(const Tree::object_t& members, size_t position, std::string_view key) {
    // For the key b at position 1, the text members a, b, c answer at once; if the text has only
    // b, c, the guess meets c and the search returns 0.
    if (position < members.size() && (members.begin() + static_cast<std::ptrdiff_t>(position))->first == key)
        return position;
    size_t i = 0;
    for (const auto& member : members) {
        if (member.first == key) return i;
        ++i;
    }
    return i;
}

}  // namespace

namespace {
// The members already reported in a world's run.
struct LimitedMembers {
    std::set<std::string> names;
};
}  // namespace

void ReportLimited(const Limit& limit, const char* name, const std::string& was, const std::string& now) {
    std::string member = std::string(limit.record) + "." + name;
    if (engine::World* world = engine::World::Current()) {
        // `insert` tells whether the name is new, so a repeat returns before anything is logged.
        if (!world->Local<LimitedMembers>().names.insert(member).second) return;
    } else {
        // A loader's worker thread has no world: once per process there.
        static std::mutex guard;
        static LimitedMembers reported;
        std::lock_guard lock(guard);
        if (!reported.names.insert(member).second) return;
    }
    engine::Log::Warning("Stored record member " + member + ": " + was + " is out of range; it is now " + now +
                         " (later ones of this member are not logged)");
}

const Tree* MemberCheck::Find(const char* name) {
    const auto& members = m_object->get_ref<const Tree::object_t&>();
    // The position advances even when the member is missing, which costs the later members a
    // search but never a wrong match.
    const size_t i = MemberIndex(members, m_position++, name);
    if (i == members.size()) return nullptr;
    // Nested objects keep their marks behind those of the outer object, hence the offset.
    m_seen[m_seenFrom + i] = 1;
    return &(members.begin() + static_cast<std::ptrdiff_t>(i))->second;
}

void MemberCheck::Enter(std::string_view key) {
    // As ReadError::Join, with an empty outer path giving the inner one.
    if (m_path.empty() || key.empty() || key.front() == '[') m_path += key;
    else {
        m_path += '.';
        m_path += key;
    }
}

void MemberCheck::Unknown(const Tree& text, size_t seenFrom) {
    const size_t outer = m_path.size();
    size_t i = seenFrom;
    for (auto it = text.begin(); it != text.end(); ++it, ++i)
        if (!m_seen[i]) {
            Enter(it.key());
            m_report(false, m_path);
            m_path.resize(outer);
        }
}

// A pair of different kinds, such as an object against a list, passes both branches and reports
// nothing.
void MemberCheck::CompareTrees(const Tree& written, const Tree& text) {
    const size_t outer = m_path.size();
    if (written.is_object() && text.is_object()) {
        const auto& ours = written.get_ref<const Tree::object_t&>();
        const auto& theirs = text.get_ref<const Tree::object_t&>();
        size_t position = 0;
        for (auto it = ours.begin(); it != ours.end(); ++it, ++position) {
            const size_t found = MemberIndex(theirs, position, it->first);
            Enter(it->first);
            if (found == theirs.size()) m_report(true, m_path);
            else if (it->second.is_structured())
                CompareTrees(it->second, (theirs.begin() + static_cast<std::ptrdiff_t>(found))->second);
            m_path.resize(outer);
        }
        position = 0;
        // The first pass cannot see members that only the text has, so this second one looks from
        // the other side.
        for (auto it = theirs.begin(); it != theirs.end(); ++it, ++position)
            if (MemberIndex(ours, position, it->first) == ours.size()) {
                Enter(it->first);
                m_report(false, m_path);
                m_path.resize(outer);
            }
    } else if (written.is_array() && text.is_array()) {
        // Lengths may differ without a report: with 3 entries written and 5 in the text, positions
        // 0 to 2 are compared.
        for (size_t i = 0; i < std::min(written.size(), text.size()); ++i) {
            if (!written[i].is_structured()) continue;
            m_path += '[';
            m_path += std::to_string(i);
            m_path += ']';
            CompareTrees(written[i], text[i]);
            m_path.resize(outer);
        }
    }
}

void CompareRecord(const Tree& text, const std::function<void(MemberCheck&)>& members,
                   const std::function<void(bool missing, const std::string& path)>& report) {
    MemberCheck check(report);
    // Text that is not an object returns from `Object` at once, with no report.
    check.Object(text, members);
}

void CompareWritten(const Tree& text, const std::function<void(Tree&)>& write,
                    const std::function<void(bool missing, const std::string& path)>& report) {
    Tree written;
    write(written);
    MemberCheck(report).CompareTrees(written, text);
}

}  // namespace Drovik::JsonFields
