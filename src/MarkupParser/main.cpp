// The markup parser: the HTML parser in a process of its own, one document per run
// (ServerMarkupProcess starts it), so that whatever the parser does wrong ends this process only.
// Standard input: the document as UTF-8. Standard output: its tree in the serial form of
// MarkupTree.h, with exit status 0; exit status markuptree::kExitPastTheBudget when parsing would
// take more than markuptree::kMaxParseBytes, 2 when the input is unreadable. No Qt: the process
// starts in about a millisecond.

#include "Platform/Core/MarkupTree.h"

#include <array>
#include <cerrno>
#include <string>

#include <unistd.h>

namespace {

// Far more than a document the application hands over (ServerMarkup::kMaxCharacters).
constexpr std::size_t kMaxInputBytes = 4 * 1024 * 1024;

bool readInput(std::string& input)
{
    std::array<char, 64 * 1024> buffer {};
    for (;;) {
        const ssize_t count = read(STDIN_FILENO, buffer.data(), buffer.size());
        if (count == 0) {
            return true;
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        input.append(buffer.data(), std::size_t(count));
        if (input.size() > kMaxInputBytes) {
            return false;
        }
    }
}

bool writeOutput(const std::string& output)
{
    std::size_t written = 0;
    while (written < output.size()) {
        const ssize_t count = write(STDOUT_FILENO, output.data() + written, output.size() - written);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        written += std::size_t(count);
    }
    return true;
}

} // namespace

int main()
{
    std::string input;
    if (!readInput(input)) {
        return 2;
    }
    const std::optional<std::string> tree = ui::markuptree::parsed(input);
    if (!tree) {
        return ui::markuptree::kExitPastTheBudget;
    }
    return writeOutput(*tree) ? 0 : 2;
}
