#include "Platform/Core/MarkupTree.h"

#include <gumbo.h>

#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace ui::markuptree {

namespace {

// Every block the parser takes, in a list, so that a parse given up half-way frees them all.
struct alignas(std::max_align_t) Block {
    Block* previous = nullptr;
    Block* next = nullptr;
    std::size_t size = 0;
};

class ParseMemory
{
public:
    ParseMemory() = default;
    ParseMemory(const ParseMemory&) = delete;
    ParseMemory& operator=(const ParseMemory&) = delete;
    ~ParseMemory()
    {
        while (blocks_) {
            Block* next = blocks_->next;
            std::free(blocks_);
            blocks_ = next;
        }
    }

    // Where a parse past the budget ends (the parser is C: nothing of it needs unwinding).
    std::jmp_buf overBudget {};

    static void* allocate(void* userdata, std::size_t size)
    {
        auto* memory = static_cast<ParseMemory*>(userdata);
        auto* block = size <= kMaxParseBytes - memory->used_ ? static_cast<Block*>(std::malloc(sizeof(Block) + size))
                                                             : nullptr;
        if (!block) {
            std::longjmp(memory->overBudget, 1);
        }
        block->previous = nullptr;
        block->next = memory->blocks_;
        block->size = size;
        if (memory->blocks_) {
            memory->blocks_->previous = block;
        }
        memory->blocks_ = block;
        memory->used_ += size;
        return block + 1;
    }

    static void deallocate(void* userdata, void* pointer)
    {
        if (!pointer) {
            return;
        }
        auto* memory = static_cast<ParseMemory*>(userdata);
        Block* block = static_cast<Block*>(pointer) - 1;
        (block->previous ? block->previous->next : memory->blocks_) = block->next;
        if (block->next) {
            block->next->previous = block->previous;
        }
        memory->used_ -= block->size;
        std::free(block);
    }

private:
    Block* blocks_ = nullptr;
    std::size_t used_ = 0;
};

// The parser's document; none when it would take more than the budget.
GumboOutput* parse(const GumboOptions& options, ParseMemory& memory, std::string_view utf8)
{
    // Only objects without destructors live in this frame and in the parser's between here and
    // the jump back.
    if (setjmp(memory.overBudget) != 0) {
        return nullptr;
    }
    return gumbo_parse_with_options(&options, utf8.data(), utf8.size());
}

template<typename T>
void put(std::string& out, T value)
{
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
}

void putText(std::string& out, const char* text)
{
    const std::size_t length = text ? std::strlen(text) : 0;
    put(out, std::uint32_t(length));
    out.append(text ? text : "", length);
}

// The tree under `root` in the serial form, without recursion (the parser's trees may be
// thousands of elements deep).
std::string serialized(const GumboNode* root)
{
    std::string out;
    std::vector<const GumboNode*> pending { root };
    while (!pending.empty()) {
        const GumboNode* node = pending.back();
        pending.pop_back();
        put(out, std::uint8_t(node->type));
        if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE) {
            putText(out, node->v.text.text);
            continue;
        }
        const GumboElement& element = node->v.element;
        put(out, std::uint16_t(element.tag));
        put(out, std::uint8_t(element.tag_namespace));
        put(out, std::uint32_t(element.attributes.length));
        for (unsigned int i = 0; i < element.attributes.length; ++i) {
            const auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[i]);
            putText(out, attribute->name);
            putText(out, attribute->value);
        }
        put(out, std::uint32_t(element.children.length));
        for (unsigned int i = element.children.length; i > 0; --i) {
            pending.push_back(static_cast<const GumboNode*>(element.children.data[i - 1]));
        }
    }
    return out;
}

} // namespace

std::optional<std::string> parsed(std::string_view utf8)
{
    ParseMemory memory;
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = &ParseMemory::allocate;
    options.deallocator = &ParseMemory::deallocate;
    options.userdata = &memory;
    options.max_errors = 0; // the parser's list of markup errors is not needed
    GumboOutput* output = parse(options, memory, utf8);
    if (!output) {
        return std::nullopt;
    }
    std::string tree = serialized(output->root);
    gumbo_destroy_output(&options, output);
    return tree;
}

} // namespace ui::markuptree
