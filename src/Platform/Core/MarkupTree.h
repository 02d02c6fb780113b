#pragma once

// The HTML parser's part of ServerMarkup, without Qt, so that the parser's own small process
// (markup-parser, src/MarkupParser) starts quickly: a document parsed within a memory budget, its tree written
// in a serial form that ServerMarkup reads back (ServerMarkup::sanitizedTree).
//
// The serial form, in the machine's byte order, the tree in document order from the html element:
//   node    = type (1 byte: GumboNodeType), then
//             for an element or a template: tag (2 bytes: GumboTag), namespace (1 byte:
//             GumboNamespaceEnum), attribute count (4 bytes), each attribute's name and value
//             (texts), child count (4 bytes), the children (nodes);
//             for any other node: its text
//   text    = length (4 bytes), then that many bytes of UTF-8

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ui::markuptree {

// What the parser may hold at once: a document within ServerMarkup's limits needs a few MiB at
// most, while 32 KiB of formatting elements reopened in every paragraph would grow it to
// gigabytes.
inline constexpr std::size_t kMaxParseBytes = 16 * 1024 * 1024;
// The markup parser's exit status for a document past the budget (no tree, no fault).
inline constexpr int kExitPastTheBudget = 3;

// The document's tree in the serial form; none when parsing would take more than kMaxParseBytes.
std::optional<std::string> parsed(std::string_view utf8);

} // namespace ui::markuptree
