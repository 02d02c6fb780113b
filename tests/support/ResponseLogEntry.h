#pragma once

// A reply body as the transport hands it on, and its "Response JSON" entry as the log writes it.

#include "Library/BusinessLogic/Models/Decoding/JsonView.h"
#include "Library/BusinessLogic/Network/Base/NetworkTransport.h"
#include "Library/Logger/LogWorker.h"
#include "Library/Logger/PersonalValueMask.h"

#include <QByteArray>
#include <QUrl>

namespace replylog {

// The text grown piece by piece, with room for the parser after it.
inline QByteArray asReceived(const QByteArray& text)
{
    QByteArray body;
    ParsedJson::reserveWithPadding(body, text.size());
    return body += text;
}

// The entry of a reply body of status 200, redacted and cut.
inline QByteArray entryOf(const QUrl& url, const QByteArray& body)
{
    const Logger::MessageStart start = NetworkTransport::responseLogEntry(url, 200, body);
    return LogWorker::entryText(start.text, PersonalValueMask(), start.bytesAfter);
}

} // namespace replylog
