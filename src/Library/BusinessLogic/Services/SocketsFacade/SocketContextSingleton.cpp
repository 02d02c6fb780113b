#include "SocketContextSingleton.h"

#include <cerrno>
#include <mutex>

SocketContextSingleton& SocketContextSingleton::shared()
{
    static SocketContextSingleton instance;
    return instance;
}

zmq::context_t* SocketContextSingleton::context()
{
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    if (!context_) {
        try {
            // Deliberately never deleted: sockets may still be closing on their queues at exit.
            context_ = new zmq::context_t();
        } catch (const zmq::error_t& error) {
            errno = error.num();
            return nullptr;
        }
    }
    return context_;
}
