#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <optional>

namespace ui {

// ServerMarkup::sanitized in a short-lived process of its own (the program markup-sanitizer, built
// beside the application), so that no fault of the HTML parser reaches the application: Debian's
// gumbo is built with assertions that some documents fail (an abort), and a parser may read a
// null pointer, loop or allocate without end. The process gets the document on its standard
// input and writes the markup on its standard output; it runs under an address-space and a CPU
// time limit and is killed at a deadline. A process that ends any other way than with the
// markup, or with "past the limits", is a failed parse: there is no markup (the caller shows the
// plain text, which ServerMarkup::plainText reads without the parser), and a warning is logged.
// Blocks the calling thread for the process's life (a few milliseconds; the deadline at most):
// call it on a worker.
class ServerMarkupProcess
{
public:
    static constexpr std::chrono::milliseconds kDeadline { 5000 };
    static constexpr int kCpuSeconds = 2;
    // A document within the limits takes the parser a few MiB (ServerMarkup::kMaxParseBytes is its
    // budget); the rest is the program's libraries.
    static constexpr quint64 kMaxAddressSpace = 512ULL * 1024 * 1024;
    // Markup written again is a few times its document at most.
    static constexpr qsizetype kMaxOutputBytes = 4 * 1024 * 1024;
    // The program's exit status for a document past the limits (no markup, no fault).
    static constexpr int kExitPastTheLimits = 3;

    // As ServerMarkup::sanitized, but none when the parser fails too.
    static std::optional<QString> sanitized(const QString& html, const QUrl& base = QUrl());

    // The program that parses: markup-sanitizer beside the application's executable, else where the
    // build put it; empty when neither is there.
    static QString program();
    // Runs `program` with `arguments` instead (tests: a stand-in that fails as a parser could); an
    // empty program goes back to the one found.
    static void setProgram(const QString& program, const QStringList& arguments = {});
};

} // namespace ui
