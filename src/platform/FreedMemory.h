#pragma once

#include <QThreadPool>

#include <memory>

// Gives the memory the program has freed back to the system. A pass over many folders frees
// as much as it keeps (its copy of the rows, its hand-overs); the C library holds on to it
// otherwise, and the program would look twice its size. Each platform's folder implements it.
void ReturnFreedMemory();

// The same on a thread of the pool, a second after the last call and not while a pass runs:
// returning a large heap's memory holds the allocator's locks for up to a third of a second,
// which a window that allocates meanwhile (as a pass started at once does) waits for.
void ReturnFreedMemorySoon();

// While one lives, as a pass runs, freed memory is not given back: its worker and the window's
// hand-overs would wait for the allocator. The pass's end asks for it again.
class FreedMemoryKept
{
public:
    FreedMemoryKept();
    ~FreedMemoryKept();
    Q_DISABLE_COPY_MOVE(FreedMemoryKept)
};

// Lets go of what it is given on a thread of the pool, then gives the memory back soon: a
// million rows take a tenth of a second to free, which the windows' thread should not wait for.
template <typename T> void FreeSoon(T&& unwanted)
{
    auto held = std::make_shared<std::decay_t<T>>(std::forward<T>(unwanted));
    QThreadPool::globalInstance()->start([held] {
        // Moved out rather than released: the caller's reference may be the last one.
        {
            const std::decay_t<T> freed = std::move(*held);
        }
        ReturnFreedMemorySoon();
    });
}
