// In the ThreadSanitizer build only (VELMO_SANITIZE=thread), linked into every
// test program: tells ThreadSanitizer what Qt's locks and event queues order. Debian's Qt is
// not built with the sanitizer, and its QMutex, QReadWriteLock and QSemaphore
// wait on futexes it cannot see, so every value handed over under such a lock
// would be reported as a race. The program's own calls of their exported
// functions are routed through here (a definition in the program comes before
// the library's), each calling Qt's and marking the lock released before it is
// let go and acquired once it is held; Qt's calls inside its own library are
// not, and their reports are suppressed with reasons in tests/tsan.supp.
// Signals and posted events cross threads through Qt's event queues: every
// signal emitted (before and after Qt copies its arguments for a queued call),
// event posted and call invoked from the program's code releases one common
// mark, which every event's delivery acquires, on whichever thread (an
// ordering wider than Qt's own, which may hide a race between an emission and
// an unrelated later event, never invent one). Tasks handed to a thread pool
// (QtConcurrent::run) release it too, and acquire it when they first look at
// their future. A thread's end is released as
// Qt emits its finished() (VelmoTsanThreadFinished, called from the signal hook
// of TestProgramChecks.cpp) and acquired when QThread::wait, isFinished or
// isRunning tells the program it has ended.

#include <QDeadlineTimer>
#include <QtCore/qnamespace.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

extern "C" {
void __tsan_acquire(void* address);
void __tsan_release(void* address);
}

namespace {

// Qt's own definition of a function this file stands in for, by its symbol.
template <typename Function> Function QtOwn(const char* symbol)
{
    void* function = dlvsym(RTLD_NEXT, symbol, "Qt_5");
    if (!function) {
        std::fprintf(stderr, "TsanQtLocks: Qt has no %s\n", symbol);
        std::abort();
    }
    return reinterpret_cast<Function>(function);
}

// What every emission and posted event releases and every delivery acquires.
char eventQueues;

bool EventDelivered(void**)
{
    __tsan_acquire(&eventQueues);
    return false;
}

const bool deliveriesWatched = QInternal::registerCallback(QInternal::EventNotifyCallback, EventDelivered);

} // namespace

extern "C" {

// A QThread's run() has returned: what it did is handed to whoever learns so.
void VelmoTsanThreadFinished(void* thread)
{
    __tsan_release(thread);
}

bool _ZN7QThread4waitE14QDeadlineTimer(void* thread, QDeadlineTimer deadline)
{
    static const auto qt = QtOwn<bool (*)(void*, QDeadlineTimer)>("_ZN7QThread4waitE14QDeadlineTimer");
    const bool ended = qt(thread, deadline);
    if (ended)
        __tsan_acquire(thread);
    return ended;
}
bool _ZN7QThread4waitEm(void* thread, unsigned long time)
{
    static const auto qt = QtOwn<bool (*)(void*, unsigned long)>("_ZN7QThread4waitEm");
    const bool ended = qt(thread, time);
    if (ended)
        __tsan_acquire(thread);
    return ended;
}
bool _ZNK7QThread10isFinishedEv(void* thread)
{
    static const auto qt = QtOwn<bool (*)(void*)>("_ZNK7QThread10isFinishedEv");
    const bool finished = qt(thread);
    if (finished)
        __tsan_acquire(thread);
    return finished;
}
bool _ZNK7QThread9isRunningEv(void* thread)
{
    static const auto qt = QtOwn<bool (*)(void*)>("_ZNK7QThread9isRunningEv");
    const bool running = qt(thread);
    if (!running)
        __tsan_acquire(thread);
    return running;
}

// QObject::connect for member functions and functors: Qt hands the new
// connection to the threads that emit the sender's signals through the
// sender's connection list, which the sanitizer cannot see; what the slot
// holds (a functor's captures) is ordered before every later emission of the
// sender (VelmoTsanSignalBegins, called from the signal hook of
// TestProgramChecks.cpp). The connection is returned in memory the caller
// gives (a class with a destructor).
void* _ZN7QObject11connectImplEPKS_PPvS1_S3_PN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPKiPK11QMetaObject(
    void* connection, const void* sender, void** signal, const void* receiver, void** slot, void* slotObject, int type,
    const int* types, const void* senderMeta)
{
    static const auto qt = QtOwn<void* (*)(void*, const void*, void**, const void*, void**, void*, int, const int*,
        const void*)>(
        "_ZN7QObject11connectImplEPKS_PPvS1_S3_PN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPKiPK11QMetaObject");
    __tsan_release(const_cast<void*>(sender));
    return qt(connection, sender, signal, receiver, slot, slotObject, type, types, senderMeta);
}

// A signal's emission begins: what its sender's connections hold was made before.
void VelmoTsanSignalBegins(void* sender)
{
    __tsan_acquire(sender);
}

// QMetaObject::activate, which moc's signal functions call, and
// QCoreApplication::postEvent.
void _ZN11QMetaObject8activateEP7QObjectPKS_iPPv(void* sender, const void* meta, int index, void** arguments)
{
    static const auto qt
        = QtOwn<void (*)(void*, const void*, int, void**)>("_ZN11QMetaObject8activateEP7QObjectPKS_iPPv");
    __tsan_release(&eventQueues);
    qt(sender, meta, index, arguments);
    __tsan_release(&eventQueues);
}
void _ZN11QMetaObject8activateEP7QObjectiPPv(void* sender, int index, void** arguments)
{
    static const auto qt = QtOwn<void (*)(void*, int, void**)>("_ZN11QMetaObject8activateEP7QObjectiPPv");
    __tsan_release(&eventQueues);
    qt(sender, index, arguments);
    __tsan_release(&eventQueues);
}
void _ZN11QMetaObject8activateEP7QObjectiiPPv(void* sender, int offset, int index, void** arguments)
{
    static const auto qt = QtOwn<void (*)(void*, int, int, void**)>("_ZN11QMetaObject8activateEP7QObjectiiPPv");
    __tsan_release(&eventQueues);
    qt(sender, offset, index, arguments);
    __tsan_release(&eventQueues);
}
bool _ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv(
    void* object, void* slot, int type, void* result)
{
    static const auto qt = QtOwn<bool (*)(void*, void*, int, void*)>(
        "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
    __tsan_release(&eventQueues);
    return qt(object, slot, type, result);
}
void _ZN11QThreadPool5startEP9QRunnablei(void* pool, void* runnable, int priority)
{
    static const auto qt = QtOwn<void (*)(void*, void*, int)>("_ZN11QThreadPool5startEP9QRunnablei");
    __tsan_release(&eventQueues);
    qt(pool, runnable, priority);
}
bool _ZNK20QFutureInterfaceBase10isCanceledEv(const void* future)
{
    static const auto qt = QtOwn<bool (*)(const void*)>("_ZNK20QFutureInterfaceBase10isCanceledEv");
    __tsan_acquire(&eventQueues);
    return qt(future);
}
void _ZN16QCoreApplication9postEventEP7QObjectP6QEventi(void* receiver, void* event, int priority)
{
    static const auto qt = QtOwn<void (*)(void*, void*, int)>("_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
    __tsan_release(&eventQueues);
    qt(receiver, event, priority);
}

// QMutex::lock(), tryLock(int), unlock(); QBasicMutex's contended paths, which
// its inline lock() and unlock() call.
void _ZN6QMutex4lockEv(void* mutex)
{
    static const auto qt = QtOwn<void (*)(void*)>("_ZN6QMutex4lockEv");
    qt(mutex);
    __tsan_acquire(mutex);
}
bool _ZN6QMutex7tryLockEi(void* mutex, int timeout)
{
    static const auto qt = QtOwn<bool (*)(void*, int)>("_ZN6QMutex7tryLockEi");
    const bool locked = qt(mutex, timeout);
    if (locked)
        __tsan_acquire(mutex);
    return locked;
}
void _ZN6QMutex6unlockEv(void* mutex)
{
    static const auto qt = QtOwn<void (*)(void*)>("_ZN6QMutex6unlockEv");
    __tsan_release(mutex);
    qt(mutex);
}
void _ZN11QBasicMutex12lockInternalEv(void* mutex)
{
    static const auto qt = QtOwn<void (*)(void*)>("_ZN11QBasicMutex12lockInternalEv");
    qt(mutex);
    __tsan_acquire(mutex);
}
bool _ZN11QBasicMutex12lockInternalEi(void* mutex, int timeout)
{
    static const auto qt = QtOwn<bool (*)(void*, int)>("_ZN11QBasicMutex12lockInternalEi");
    const bool locked = qt(mutex, timeout);
    if (locked)
        __tsan_acquire(mutex);
    return locked;
}
void _ZN11QBasicMutex14unlockInternalEv(void* mutex)
{
    static const auto qt = QtOwn<void (*)(void*)>("_ZN11QBasicMutex14unlockInternalEv");
    __tsan_release(mutex);
    qt(mutex);
}

// QReadWriteLock: readers and writers alike take and hand over.
void _ZN14QReadWriteLock11lockForReadEv(void* lock)
{
    static const auto qt = QtOwn<void (*)(void*)>("_ZN14QReadWriteLock11lockForReadEv");
    qt(lock);
    __tsan_acquire(lock);
}
void _ZN14QReadWriteLock12lockForWriteEv(void* lock)
{
    static const auto qt = QtOwn<void (*)(void*)>("_ZN14QReadWriteLock12lockForWriteEv");
    qt(lock);
    __tsan_acquire(lock);
}
bool _ZN14QReadWriteLock14tryLockForReadEv(void* lock)
{
    static const auto qt = QtOwn<bool (*)(void*)>("_ZN14QReadWriteLock14tryLockForReadEv");
    const bool locked = qt(lock);
    if (locked)
        __tsan_acquire(lock);
    return locked;
}
bool _ZN14QReadWriteLock14tryLockForReadEi(void* lock, int timeout)
{
    static const auto qt = QtOwn<bool (*)(void*, int)>("_ZN14QReadWriteLock14tryLockForReadEi");
    const bool locked = qt(lock, timeout);
    if (locked)
        __tsan_acquire(lock);
    return locked;
}
bool _ZN14QReadWriteLock15tryLockForWriteEv(void* lock)
{
    static const auto qt = QtOwn<bool (*)(void*)>("_ZN14QReadWriteLock15tryLockForWriteEv");
    const bool locked = qt(lock);
    if (locked)
        __tsan_acquire(lock);
    return locked;
}
bool _ZN14QReadWriteLock15tryLockForWriteEi(void* lock, int timeout)
{
    static const auto qt = QtOwn<bool (*)(void*, int)>("_ZN14QReadWriteLock15tryLockForWriteEi");
    const bool locked = qt(lock, timeout);
    if (locked)
        __tsan_acquire(lock);
    return locked;
}
void _ZN14QReadWriteLock6unlockEv(void* lock)
{
    static const auto qt = QtOwn<void (*)(void*)>("_ZN14QReadWriteLock6unlockEv");
    __tsan_release(lock);
    qt(lock);
}

// QSemaphore: a release hands over to the acquire that takes its count.
void _ZN10QSemaphore7acquireEi(void* semaphore, int n)
{
    static const auto qt = QtOwn<void (*)(void*, int)>("_ZN10QSemaphore7acquireEi");
    qt(semaphore, n);
    __tsan_acquire(semaphore);
}
bool _ZN10QSemaphore10tryAcquireEi(void* semaphore, int n)
{
    static const auto qt = QtOwn<bool (*)(void*, int)>("_ZN10QSemaphore10tryAcquireEi");
    const bool acquired = qt(semaphore, n);
    if (acquired)
        __tsan_acquire(semaphore);
    return acquired;
}
bool _ZN10QSemaphore10tryAcquireEii(void* semaphore, int n, int timeout)
{
    static const auto qt = QtOwn<bool (*)(void*, int, int)>("_ZN10QSemaphore10tryAcquireEii");
    const bool acquired = qt(semaphore, n, timeout);
    if (acquired)
        __tsan_acquire(semaphore);
    return acquired;
}
void _ZN10QSemaphore7releaseEi(void* semaphore, int n)
{
    static const auto qt = QtOwn<void (*)(void*, int)>("_ZN10QSemaphore7releaseEi");
    __tsan_release(semaphore);
    qt(semaphore, n);
}

// QWaitCondition::wait lets the lock go while it waits and takes it again.
bool _ZN14QWaitCondition4waitEP6QMutexm(void* condition, void* mutex, unsigned long time)
{
    static const auto qt = QtOwn<bool (*)(void*, void*, unsigned long)>("_ZN14QWaitCondition4waitEP6QMutexm");
    __tsan_release(mutex);
    const bool woken = qt(condition, mutex, time);
    __tsan_acquire(mutex);
    return woken;
}
bool _ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer(void* condition, void* mutex, QDeadlineTimer deadline)
{
    static const auto qt
        = QtOwn<bool (*)(void*, void*, QDeadlineTimer)>("_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    __tsan_release(mutex);
    const bool woken = qt(condition, mutex, deadline);
    __tsan_acquire(mutex);
    return woken;
}
bool _ZN14QWaitCondition4waitEP14QReadWriteLockm(void* condition, void* lock, unsigned long time)
{
    static const auto qt = QtOwn<bool (*)(void*, void*, unsigned long)>("_ZN14QWaitCondition4waitEP14QReadWriteLockm");
    __tsan_release(lock);
    const bool woken = qt(condition, lock, time);
    __tsan_acquire(lock);
    return woken;
}
bool _ZN14QWaitCondition4waitEP14QReadWriteLock14QDeadlineTimer(void* condition, void* lock, QDeadlineTimer deadline)
{
    static const auto qt
        = QtOwn<bool (*)(void*, void*, QDeadlineTimer)>("_ZN14QWaitCondition4waitEP14QReadWriteLock14QDeadlineTimer");
    __tsan_release(lock);
    const bool woken = qt(condition, lock, deadline);
    __tsan_acquire(lock);
    return woken;
}

} // extern "C"
