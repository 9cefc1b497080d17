#include "sharing/SecretMemory.h"

#include <QDir>
#include <QFile>
#include <QMutex>

#include <malloc.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>

namespace SecretMemory {

QString Copy(const QString& text)
{
    return text.isEmpty() ? QString() : QString(text.constData(), text.size());
}

void Wipe(QString& text)
{
    QString::DataPtr& d = text.data_ptr();
    // A constant's characters lie in the program's read-only data, and a raw
    // string's belong to whoever gave them (alloc 0): neither is ours to write.
    if (!d->ref.isStatic() && d->alloc > 0)
        explicit_bzero(d->data(), size_t(d->alloc) * sizeof(QChar));
    text = QString();
}

void Wipe(QByteArray& bytes)
{
    QByteArray::DataPtr& d = bytes.data_ptr();
    if (!d->ref.isStatic() && d->alloc > 0)
        explicit_bzero(d->data(), size_t(d->alloc));
    bytes = QByteArray();
}

void ScrubStack()
{
    // Below the caller's frame: where the calls it made kept their locals.
    char below[StackScrubBytes];
    explicit_bzero(below, sizeof below);
}

void RinseFreed(int size)
{
    // More than the C library keeps of one size for a thread (7).
    constexpr int Kept = 16;
    void* blocks[Kept];
    for (void*& block : blocks) {
        block = malloc(size_t(size));
        if (block)
            explicit_bzero(block, malloc_usable_size(block));
    }
    for (void* block : blocks)
        free(block);
}

QSet<int> ThreadsNamed(const QByteArray& name)
{
    QSet<int> ids;
    const QByteArray kept = name.left(15);
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task) + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == kept)
            ids.insert(task.toInt());
    }
    return ids;
}

} // namespace SecretMemory

namespace {

QMutex g_holdLock;
int g_holds = 0;
int g_handled = 0; // of the holds, those of a secret being handled
int g_dumpable = 1; // the process's setting before the first hold

// What the allocator writes over memory as it is freed (and, as the C library
// does, its complement over memory handed out). Memory the C library keeps
// for a thread's quick reuse is overwritten only when the thread ends, which
// is why the network layer's thread is ended after a secret was sent.
constexpr int FreedMemoryByte = 0xA5;

} // namespace

CSecretHold::CSecretHold(Use use)
    : m_Use(use)
{
    QMutexLocker lock(&g_holdLock);
    if (use == Use::Handled && g_handled++ == 0)
        mallopt(M_PERTURB, FreedMemoryByte);
    if (g_holds++ > 0)
        return;
    const int dumpable = prctl(PR_GET_DUMPABLE, 0, 0, 0, 0);
    g_dumpable = dumpable >= 0 ? dumpable : 1;
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

CSecretHold::~CSecretHold()
{
    QMutexLocker lock(&g_holdLock);
    if (m_Use == Use::Handled && --g_handled == 0)
        mallopt(M_PERTURB, 0);
    if (--g_holds > 0)
        return;
    prctl(PR_SET_DUMPABLE, g_dumpable, 0, 0, 0);
}

bool CSecretHold::Held()
{
    QMutexLocker lock(&g_holdLock);
    return g_holds > 0;
}

bool CSecretHold::Handled()
{
    QMutexLocker lock(&g_holdLock);
    return g_handled > 0;
}
