// Answers of the sharing service, and the user's picture, that never end:
// sent in chunks, with no length, after a length that lies, or packed to
// unpack to hundreds of MB. Each is cut off at its cap as it arrives,
// whatever its framing, so the program's memory stays within a few MB of
// what it was and the GUI thread keeps turning to its events meanwhile; the
// log-in or the picture then simply fails.

#include "PrivateConfig.h"
#include "UploadFixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

using namespace Upload;

namespace {

// A field of /proc/self/status, in bytes.
qint64 StatusBytes(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// The peak of resident memory starts again from what is resident now.
bool ResetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// How far resident memory may rise over the fetch: the cap (4 MiB for the
// picture, far less for a call) and the pieces of it on their way.
constexpr qint64 MaxRise = 16 << 20;

// The longest the GUI thread may go without turning to its events while an
// answer comes and is cut off, in ms. The answer is taken a piece at a time
// as it arrives (the longest turn here is a few tens of ms); the bound leaves
// room for a loaded machine and fails when reading or refusing the answer
// holds the thread, until its end, its cap or a time limit.
constexpr qint64 MaxStallMs = 1000;

// The longest gap between the turns of the GUI thread's event loop while it
// runs.
class StallWatch
{
public:
    StallWatch()
    {
        m_tick.setInterval(2);
        QObject::connect(&m_tick, &QTimer::timeout, [this] { m_longest = qMax(m_longest, m_since.restart()); });
        m_since.start();
        m_tick.start();
    }
    qint64 Longest() const { return qMax(m_longest, m_since.elapsed()); }

private:
    QTimer m_tick;
    QElapsedTimer m_since;
    qint64 m_longest = 0;
};

} // namespace

class TestAnswerLimits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void anAnswerWithoutEndIsCutOffAtItsCap_data();
    void anAnswerWithoutEndIsCutOffAtItsCap();

private:
    SharingSim m_sim;
};

void TestAnswerLimits::initTestCase()
{
    UsePrivateConfigFolder();
    const QString why = SharingSim::Unavailable();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    if (!ResetPeak() || StatusBytes("VmHWM") <= 0)
        QSKIP("the peak of resident memory cannot be read here");
    QVERIFY2(m_sim.Start({Account}), m_sim.Errors().constData());
}

void TestAnswerLimits::init()
{
    QVERIFY(m_sim.SetMode("normal"));
    QVERIFY(m_sim.SetAvatar("picture"));
}

void TestAnswerLimits::anAnswerWithoutEndIsCutOffAtItsCap_data()
{
    QTest::addColumn<bool>("picture"); // the user's picture, or the answer to the log-in
    QTest::addColumn<QString>("framing");
    for (const char* framing : {"chunked", "unframed", "lying", "compressed"}) {
        QTest::addRow("the picture, %s", framing) << true << QString::fromLatin1(framing);
        QTest::addRow("the log-in's answer, %s", framing) << false << QString::fromLatin1(framing);
    }
}

void TestAnswerLimits::anAnswerWithoutEndIsCutOffAtItsCap()
{
    QFETCH(bool, picture);
    QFETCH(QString, framing);
    Fixture f(m_sim.Url());
    // The network layer is loaded, and the picture fetched, once before.
    QVERIFY(f.LogIn());
    QVERIFY(Until([&] { return !f.engine.AvatarPending(); }));
    f.engine.DisableKelvora();

    if (picture)
        QVERIFY(m_sim.SetAvatar(framing));
    else
        QVERIFY(m_sim.SetMode(framing + QStringLiteral(" ValidateUser")));
    const qint64 before = StatusBytes("VmRSS");
    QVERIFY(ResetPeak());
    bool accepted = false;
    qint64 stall = 0;
    {
        const StallWatch watch;
        accepted = f.LogIn();
        if (picture)
            QVERIFY(Until([&] { return !f.engine.AvatarPending(); }, 30000));
        stall = watch.Longest();
    }
    const qint64 rise = StatusBytes("VmHWM") - before;

    QVERIFY2(rise < MaxRise, qPrintable(QStringLiteral("%1 MB more").arg(double(rise) / (1 << 20), 0, 'f', 1)));
    QVERIFY2(stall < MaxStallMs, qPrintable(QStringLiteral("the GUI thread stalled for %1 ms").arg(stall)));
    if (picture) {
        QVERIFY(accepted);
        QVERIFY(f.engine.AvatarPicture().isNull());
    } else {
        QVERIFY(!accepted);
        QVERIFY(!f.engine.HoldsPassword());
    }
}

QTEST_MAIN(TestAnswerLimits)
#include "tst_answer_limits.moc"
