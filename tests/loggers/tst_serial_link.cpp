// The serial link end to end on a pseudo-terminal: a receive thread moving the
// port's bytes into the ring while a consumer cuts them out, as a logger family
// does; plus the byte formatting used in its traces.

#include "core/ThreadWorker.h"
#include "loggers/Bytes2String.h"
#include "loggers/CyclicBuffer.h"
#include "loggers/PseudoTerminal.h"
#include "loggers/SerialPort.h"

#include "loggers/serialport/RfcommAccess.h"

#include <QTest>
#include <atomic>
#include <memory>
#include <thread>

namespace {
// A family's protocol object is at once its ring and its port.
CNoRfcommAccess g_noBluetooth;

class Link : public CCyclicBuffer, public CSerialPort
{
public:
    Link()
        : CSerialPort(g_noBluetooth)
    { }
    void placeRingIndices(int index)
    {
        m_readIndex = index;
        m_writeIndex = index;
    }
    int ringWriteIndex() const { return m_writeIndex; }
};

struct ReceiveThread {
    explicit ReceiveThread(Link& link)
        : link(link)
    {
        worker.InitProc(&ReceiveThread::poll, this);
    }
    ~ReceiveThread()
    {
        worker.StopWork();
        worker.Exit();
        worker.wait(2000);
    }
    static void poll(void* self)
    {
        auto* t = static_cast<ReceiveThread*>(self);
        if (t->link.ReceiveIntoRing(t->link, [t] { ++t->chunks; }) < 0)
            ++t->failures;
    }
    Link& link;
    CThreadWorker worker;
    std::atomic<int> chunks {0};
    std::atomic<int> failures {0};
};

QByteArray pattern(int n)
{
    QByteArray bytes(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i)
        bytes[i] = char((i * 131 + i / 256) & 0xFF);
    return bytes;
}

// Takes what the ring holds, in pieces of at most `piece` bytes, until `expected`
// bytes came or the time ran out.
QByteArray consume(CCyclicBuffer& ring, int expected, int piece, int timeoutMs = 10000)
{
    QByteArray out;
    QElapsedTimer timer;
    timer.start();
    while (out.size() < expected && timer.elapsed() < timeoutMs) {
        const int n = qMin(ring.numAvailableBytes(), piece);
        long sum = 0;
        const uchar* p = n > 0 ? ring.ReadCycliceBuffer(n, sum) : nullptr;
        if (p)
            out.append(reinterpret_cast<const char*>(p), n);
        else
            QThread::msleep(1);
    }
    return out;
}
} // namespace

class TestSerialLink : public QObject
{
    Q_OBJECT

private slots:
    void peerBytesArriveInOrderThroughTheRingAcrossItsWrapPoint();
    void receiveTakesNoMoreThanTheRingHoldsAndLosesNothing();
    void unpluggedPortIsReportedByTheReceiveStep();
    void hexDumpShowsEachByteAsTwoUpperCaseDigits_data();
    void hexDumpShowsEachByteAsTwoUpperCaseDigits();
    void hexAndDecimalDigitConversions_data();
    void hexAndDecimalDigitConversions();
};

void TestSerialLink::peerBytesArriveInOrderThroughTheRingAcrossItsWrapPoint()
{
    PseudoTerminal pty;
    QVERIFY(pty.isValid());
    auto link = std::make_unique<Link>();
    link->SetPortName(pty.slavePath());
    QVERIFY(link->OpenPort(115200));
    // Start just before the end of the ring so the stream wraps early on.
    link->placeRingIndices(CCyclicBuffer::RingSize - 3000);

    ReceiveThread rx(*link);
    rx.worker.StartWork(10);

    const QByteArray sent = pattern(300000);
    std::thread peer([&] {
        for (int i = 0; i < sent.size(); i += 1000)
            pty.write(sent.mid(i, 1000));
    });
    // Odd piece sizes, like frames, so reads straddle the wrap point too.
    const QByteArray received = consume(*link, sent.size(), 77);
    peer.join();

    QCOMPARE(received.size(), sent.size());
    QVERIFY2(received == sent, "bytes lost, changed or reordered");
    QVERIFY(link->ringWriteIndex() < CCyclicBuffer::RingSize - 3000); // it did wrap
    QVERIFY(rx.chunks > 0);
    QCOMPARE(rx.failures.load(), 0);
}

void TestSerialLink::receiveTakesNoMoreThanTheRingHoldsAndLosesNothing()
{
    PseudoTerminal pty;
    QVERIFY(pty.isValid());
    auto link = std::make_unique<Link>();
    link->SetPortName(pty.slavePath());
    QVERIFY(link->OpenPort(115200));

    // A stalled consumer: the ring has room for 1000 bytes only.
    const QByteArray filler(CCyclicBuffer::RingSize - 1 - 1000, 'x');
    link->WriteCycliceBuffer(filler.size(), reinterpret_cast<const uchar*>(filler.constData()));
    const QByteArray sent = pattern(5000);
    QVERIFY(pty.write(sent));
    QTRY_VERIFY(link->bytesAvailable() >= 1000);

    QCOMPARE(link->ReceiveIntoRing(*link), qint64(1000));
    QCOMPARE(link->FreeBytes(), 0);
    // A full ring takes nothing more, and the receive step does not wait for room.
    QCOMPARE(link->ReceiveIntoRing(*link), qint64(0));
    QVERIFY(link->bytesAvailable() > 0); // the rest waits in the port

    link->MoveSerialBufferIndex(filler.size()); // the consumer catches up
    qint64 moved = 1000;
    QElapsedTimer timer;
    timer.start();
    while (moved < sent.size() && timer.elapsed() < 2000) {
        const qint64 n = link->ReceiveIntoRing(*link);
        QVERIFY(n >= 0);
        moved += n;
        if (n == 0)
            QThread::msleep(10);
    }
    QCOMPARE(moved, qint64(sent.size()));
    QCOMPARE(consume(*link, sent.size(), 4096, 1000), sent);
}

void TestSerialLink::unpluggedPortIsReportedByTheReceiveStep()
{
    PseudoTerminal pty;
    QVERIFY(pty.isValid());
    auto link = std::make_unique<Link>();
    link->SetPortName(pty.slavePath());
    QVERIFY(link->OpenPort(115200));
    QVERIFY(pty.write("abc"));
    QTRY_COMPARE(link->bytesAvailable(), qint64(3));
    QCOMPARE(link->ReceiveIntoRing(*link), qint64(3));

    pty.closeMaster();
    QCOMPARE(link->ReceiveIntoRing(*link), qint64(-1));
    QCOMPARE(link->numAvailableBytes(), 3); // what came before stays for the parser
    QVERIFY(link->ClosePort());
    QCOMPARE(link->ReceiveIntoRing(*link), qint64(-1));
}

void TestSerialLink::hexDumpShowsEachByteAsTwoUpperCaseDigits_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("hello frame") << "WRITE:" << QByteArray::fromHex("bc9e0104") << "WRITE:BC 9E 01 04 ";
    QTest::newRow("no prefix") << QString() << QByteArray::fromHex("000aff") << "00 0A FF ";
    QTest::newRow("nothing") << "WRITE:" << QByteArray() << "WRITE:";
}

void TestSerialLink::hexDumpShowsEachByteAsTwoUpperCaseDigits()
{
    QFETCH(QString, prefix);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    CBytes2String dump;
    QCOMPARE(dump.Convert(prefix, reinterpret_cast<uchar*>(bytes.data()), bytes.size()), text);
    QCOMPARE(dump.Convert(prefix, bytes.data(), bytes.size()), text);
    if (prefix.isEmpty())
        QCOMPARE(dump.Convert(reinterpret_cast<uchar*>(bytes.data()), bytes.size()), text);
    uchar one = 0x3D;
    QCOMPARE(dump.Convert(&one), QString(" 3D "));
}

void TestSerialLink::hexAndDecimalDigitConversions_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("hexDigitsAsDecimal");
    QTest::addColumn<int>("decimalDigitsAsHex");
    QTest::newRow("26") << 26 << 20 << 0x26; // 0x1A -> 1*10 + 10
    QTest::newRow("12") << 12 << 12 << 18; // 0x0C -> 12; decimal 12 -> 0x12
    QTest::newRow("0x99") << 0x99 << 99 << 0x153; // 153 decimal -> 0x153
    QTest::newRow("0") << 0 << 0 << 0;
}

void TestSerialLink::hexAndDecimalDigitConversions()
{
    QFETCH(int, value);
    QFETCH(int, hexDigitsAsDecimal);
    QFETCH(int, decimalDigitsAsHex);
    QCOMPARE(int(CHex2Dec::DecimalToHex(value)), hexDigitsAsDecimal & 0xFF);
    QCOMPARE(CHex2Dec::HexToDecimal(short(value)), decimalDigitsAsHex);
}

QTEST_GUILESS_MAIN(TestSerialLink)
#include "tst_serial_link.moc"
