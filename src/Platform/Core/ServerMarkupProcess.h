#pragma once

#include "Platform/Core/ServerMarkup.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <optional>

namespace ui {

// ServerMarkup::sanitized with the HTML parser in a short-lived process of its own (the program
// markup-parser, built beside the application), so that no fault of the parser reaches the
// application: Debian's gumbo is built with assertions that some documents fail (an abort), and a
// parser may read a null pointer, loop or allocate without end. The process gets the document on
// its standard input and writes the parser's tree on its standard output (markuptree::parsed),
// which is written again here from the allowlist (ServerMarkup::sanitizedTree); it runs under an
// address-space and a CPU time limit and is killed at a deadline. A process that ends any other
// way than with a tree, or with "past the budget", is a failed parse: there is no markup (the
// caller shows the plain text, which ServerMarkup::plainText reads without the parser), and a
// warning is logged. Of the application's descriptors, the process holds its standard input, output
// and error only. Blocks the calling thread for the process's life (a millisecond or two; the
// deadline at most): call it on a worker.
class ServerMarkupProcess
{
public:
    static constexpr std::chrono::milliseconds kDeadline { 5000 };
    static constexpr int kCpuSeconds = 2;
    // The parser holds at most ServerMarkup::kMaxParseBytes; the rest is the program's libraries.
    static constexpr quint64 kMaxAddressSpace = 256ULL * 1024 * 1024;
    // A tree within the parser's budget is smaller than the budget.
    static constexpr qsizetype kMaxOutputBytes = qsizetype(ServerMarkup::kMaxParseBytes);

    // As ServerMarkup::sanitized, but none when the parser fails too.
    static std::optional<QString> sanitized(const QString& html, const QUrl& base = QUrl());

    // The program that parses: markup-parser beside the application's executable, else where the
    // build put it; empty when neither is there.
    static QString program();
    // Runs `program` with `arguments` instead (tests: a stand-in that fails as a parser could); an
    // empty program goes back to the one found.
    static void setProgram(const QString& program, const QStringList& arguments = {});
};

} // namespace ui
