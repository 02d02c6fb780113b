#pragma once

#include <zmq.hpp>

// The one ZeroMQ context that every price-feed socket shares. It is created by the first socket
// start that needs it (also when several start at once on their own queues), kept for the life
// of the process and never terminated.
class SocketContextSingleton
{
public:
    static SocketContextSingleton& shared();

    // The context, created on first use; null when it cannot be created (the ZeroMQ error number
    // is then left in errno).
    zmq::context_t* context();

private:
    SocketContextSingleton() = default;

    zmq::context_t* context_ = nullptr;
};
