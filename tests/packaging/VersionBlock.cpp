/*
 * Turns the bytes of a version resource into a tree by recursive descent and offers typed views of
 * its values. ParseNode reads one node, copies its value and calls itself for the children until
 * the node's stated length is used up. Offsets count from the start of the whole block at every
 * depth, so alignment does too.
 */
#include "tests/packaging/VersionBlock.h"

#include <stdexcept>

namespace packaging {

namespace {

std::size_t AlignTo4(std::size_t offset) {
    return (offset + 3) & ~std::size_t{3};
}

// One node at `start`: wLength, wValueLength, wType, key, padding, value, padding, children.
VersionNode ParseNode(const Bytes& data, std::size_t start) {
    const std::uint16_t length = ReadU16(data, start);
    const std::uint16_t valueLength = ReadU16(data, start + 2);
    VersionNode node;
    node.textValue = ReadU16(data, start + 4) == 1;
    const std::size_t end = start + length;
    // The three header fields alone take 6 bytes. This minimum also keeps the parent's loop
    // moving, since it advances by the child's length.
    if (length < 6 || end > data.size()) throw std::runtime_error("version node out of bounds");
    std::size_t offset = start + 6;
    node.key = ReadUtf16z(data, offset);
    offset = AlignTo4(offset);
    // Text values count UTF-16 units, binary values count bytes.
    const std::size_t valueBytes = node.textValue ? valueLength * 2u : valueLength;
    if (offset + valueBytes > end) throw std::runtime_error("version value out of bounds");
    node.value.assign(data.begin() + static_cast<std::ptrdiff_t>(offset),
                      data.begin() + static_cast<std::ptrdiff_t>(offset + valueBytes));
    offset = AlignTo4(offset + valueBytes);
    while (offset < end) {
        node.children.push_back(ParseNode(data, offset));
        // The child's length is read again because ParseNode returns only the node. Padding
        // between siblings is added separately: a child of 30 bytes at 40 ends at 70, and the next
        // starts at 72.
        offset = AlignTo4(offset + ReadU16(data, offset));
    }
    return node;
}

}  // namespace

std::string VersionNode::Text() const {
    std::string text;
    for (std::size_t offset = 0; offset + 1 < value.size(); offset += 2) {
        const std::uint16_t unit = ReadU16(value, offset);
        if (unit == 0) break;
        text.push_back(static_cast<char>(unit));
    }
    return text;
}

// The first match wins, and the reference points into this node's children, so it must not outlive
// the node.
const VersionNode& VersionNode::Child(const std::string& childKey) const {
    for (const auto& child : children)
        if (child.key == childKey) return child;
    throw std::runtime_error("no version node " + childKey + " under " + key);
}

VersionNode ParseVersionBlock(const Bytes& data) {
    return ParseNode(data, 0);
}

FixedFileInfo ReadFixedFileInfo(const VersionNode& root) {
    if (root.value.size() != 13 * 4) throw std::runtime_error("fixed file info has wrong size");
    std::uint32_t fields[13];
    for (std::size_t i = 0; i < 13; ++i) fields[i] = ReadU32(root.value, i * 4);
    return FixedFileInfo{fields[0],  fields[1],  fields[2], fields[3], fields[4],
                         fields[5],  fields[6],  fields[7], fields[8], fields[9],
                         fields[10], fields[11], fields[12]};
}

}  // namespace packaging
