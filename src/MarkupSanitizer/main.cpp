// The markup sanitizer: ServerMarkup::sanitized in a process of its own, one document per run
// (ServerMarkupProcess starts it). Standard input: the document's address (encoded, possibly
// empty) on the first line, then the document as UTF-8. Standard output: the markup written again,
// as UTF-8, with exit status 0; exit status ServerMarkupProcess::kExitPastTheLimits when the
// document is past the limits, 2 when the input is unreadable. Whatever the parser does wrong ends
// this process only.

#include "Platform/Core/ServerMarkup.h"
#include "Platform/Core/ServerMarkupProcess.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <array>
#include <cerrno>

#include <unistd.h>

namespace {

// A document within ServerMarkup::kMaxCharacters is at most three bytes a unit; its address a few
// KiB.
constexpr qsizetype kMaxInputBytes = 3 * ui::ServerMarkup::kMaxCharacters + 64 * 1024;

bool readInput(QByteArray& input)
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
        input.append(buffer.data(), count);
        if (input.size() > kMaxInputBytes) {
            return false;
        }
    }
}

bool writeOutput(const QByteArray& output)
{
    qsizetype written = 0;
    while (written < output.size()) {
        const ssize_t count = write(STDOUT_FILENO, output.constData() + written, std::size_t(output.size() - written));
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        written += count;
    }
    return true;
}

} // namespace

int main()
{
    QByteArray input;
    if (!readInput(input)) {
        return 2;
    }
    const qsizetype line = input.indexOf('\n');
    if (line < 0) {
        return 2;
    }
    const QUrl base = QUrl::fromEncoded(input.left(line));
    const std::optional<QString> markup = ui::ServerMarkup::sanitized(QString::fromUtf8(input.mid(line + 1)), base);
    if (!markup) {
        return ui::ServerMarkupProcess::kExitPastTheLimits;
    }
    return writeOutput(markup->toUtf8()) ? 0 : 2;
}
