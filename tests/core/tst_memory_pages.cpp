// Pages put in ahead change no value, also of memory freed meanwhile.
#include "core/MemoryPages.h"

#include <QTest>
#include <QThreadPool>
#include <QtGlobal>

#include <cstring>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

class MemoryPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void pagesPutInAheadChangeNoValue();
};

void MemoryPagesTest::pagesPutInAheadChangeNoValue()
{
#ifdef Q_OS_LINUX
    // The writer is halfway through when the pages come in; another block
    // is freed before its pages can come in, and the one after it still does.
    const size_t bytes = size_t(2) << 20;
    auto* values
        = static_cast<unsigned char*>(mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    void* gone = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    QVERIFY(values != MAP_FAILED && gone != MAP_FAILED);
    std::memset(values, 0xA5, bytes / 4);
    MemoryPages::PutInAhead(gone, bytes);
    munmap(gone, bytes);
    MemoryPages::PutInAhead(values, bytes);
    QThreadPool::globalInstance()->waitForDone();
    for (size_t i = 0; i < bytes; ++i)
        QCOMPARE(int(values[i]), i < bytes / 4 ? 0xA5 : 0);
    munmap(values, bytes);
#else
    QSKIP("pages are put in ahead on Linux only");
#endif
}

QTEST_GUILESS_MAIN(MemoryPagesTest)
#include "tst_memory_pages.moc"
