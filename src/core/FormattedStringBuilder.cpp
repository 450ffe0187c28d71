/*
 * Assembles the wrapped text without changing the builder, so one builder can be applied to
 * several values.
 */
#include "core/FormattedStringBuilder.h"

namespace Drovik::StringFormatter {

std::string FormattedStringBuilder::Apply(const std::string& value) const {
    std::string out = m_openingTagsBuilder + value;
    for (auto it = m_closingTagsStack.rbegin(); it != m_closingTagsStack.rend(); ++it) out += *it;
    return out;
}

}  // namespace Drovik::StringFormatter
