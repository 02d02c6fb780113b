#pragma once

// The heap's peak over a stretch of work, read from the address sanitizer's allocator: its hooks
// see every allocation and release of every thread, so the count is exact. The C library keeps no
// peak of its own; without the sanitizer available() is false and a test that bounds a peak
// skips.

#include <atomic>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define HEAP_PEAK_FROM_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HEAP_PEAK_FROM_SANITIZER 1
#endif
#endif

#ifdef HEAP_PEAK_FROM_SANITIZER
// The sanitizer's allocator interface (its header is not installed everywhere).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*allocation)(const volatile void*, std::size_t),
                                                         void (*release)(const volatile void*));
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* block);
#endif

class HeapPeak
{
public:
    static bool available()
    {
#ifdef HEAP_PEAK_FROM_SANITIZER
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(&onAllocation, &onRelease) != 0;
        return installed;
#else
        return false;
#endif
    }

    // Counts from the heap's present use.
    HeapPeak()
    {
        available();
        inUse() = 0;
        peak() = 0;
    }

    // The most bytes allocated since the start and not yet released at one moment.
    long long bytes() const
    {
        return peak().load();
    }

private:
    static std::atomic<long long>& inUse()
    {
        static std::atomic<long long> value { 0 };
        return value;
    }
    static std::atomic<long long>& peak()
    {
        static std::atomic<long long> value { 0 };
        return value;
    }

#ifdef HEAP_PEAK_FROM_SANITIZER
    static void onAllocation(const volatile void*, std::size_t size)
    {
        const long long now = inUse() += static_cast<long long>(size);
        long long seen = peak().load();
        while (now > seen && !peak().compare_exchange_weak(seen, now)) { }
    }
    static void onRelease(const volatile void* block)
    {
        inUse() -= static_cast<long long>(__sanitizer_get_allocated_size(block));
    }
#endif
};
