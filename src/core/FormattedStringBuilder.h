#pragma once
#include <string>
#include <vector>

namespace Drovik::StringFormatter {

/// Wraps a text in rich-text tags that close in the reverse order of opening.
class FormattedStringBuilder {
public:
    FormattedStringBuilder() = default;
    /// A text converts to a builder wrapping it. (No conversion from a character array: the
    /// rich-text operations would then find two equal ways to take a literal.)
    FormattedStringBuilder(std::string text) : m_string(std::move(text)) {}  // NOLINT

    /// The wrapped text.
    const std::string& String() const { return m_string; }

    /// Adds to the opening tags.
    void Append(const std::string& value) { m_openingTagsBuilder += value; }
    /// Pushes a closing tag.
    void PushToEnd(const std::string& value) { m_closingTagsStack.push_back(value); }
    /// The opening tags in the order added, `value`, then the closing tags, last pushed first.
    std::string Apply(const std::string& value) const;
    std::string ToString() const { return Apply(m_string); }
    operator std::string() const { return ToString(); }  // NOLINT

private:
    std::string m_openingTagsBuilder;
    std::vector<std::string> m_closingTagsStack;
    std::string m_string;
};

}  // namespace Drovik::StringFormatter
