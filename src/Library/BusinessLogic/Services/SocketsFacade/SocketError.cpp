/*
 * Wraps a ZeroMQ error number in an ErrorBuilder under one domain, the mark by which isSocketError
 * later recognises it.
 */
#include "SocketError.h"

#include <zmq.h>

ErrorBuilder SocketError::make(int errorNumber)
{
    return ErrorBuilder::otherError(QString::fromLatin1(kDomain), errorNumber,
                                    QString::fromLocal8Bit(zmq_strerror(errorNumber)));
}

ErrorBuilder SocketError::last()
{
    return make(zmq_errno());
}

bool SocketError::isSocketError(const ErrorBuilder& error)
{
    return error.domain() == QLatin1String(kDomain);
}
