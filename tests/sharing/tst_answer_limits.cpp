// Answers of the sharing service, and the user's picture, that never end:
// sent in chunks, with no length, after a length that lies, or packed to
// unpack to hundreds of MB. Each is cut off at its cap as it arrives,
// whatever its framing, so the program's memory stays within a few MB of
// what it was and the GUI thread keeps turning to its events meanwhile; the
// log-in or the picture then simply fails.

#include "PrivateConfig.h"
#include "UploadFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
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

// The longest the GUI thread may spend of its own between two turns to its
// events while an answer comes and is cut off, in ms: about what a user
// notices. The answer is taken a piece at a time as it arrives (the longest
// turn here is a few tens of ms, some more where the network layer's thread
// ends); the bound fails when reading or refusing the answer holds the
// thread, until its end, its cap or a time limit. The machine's other work
// does not count against it (StallWatch), so it needs little room for a
// loaded machine.
constexpr qint64 MaxStallMs = 300;

// The longest gap between the turns of the GUI thread's event loop while it
// runs, less what the machine's other work made of it, as the kernel counts
// each thread's time: the time the thread waited for a processor, and of the
// time it slept, as much as another thread of the program waited for one
// meanwhile (the thread may have slept waiting for that one, as it does for
// the network layer's thread as that ends). Its time on a processor always
// counts.
class StallWatch
{
public:
    StallWatch()
        : m_self(QFileInfo(QStringLiteral("/proc/thread-self")).symLinkTarget().section(QLatin1Char('/'), -1))
    {
        m_tick.setTimerType(Qt::PreciseTimer);
        m_tick.setInterval(2);
        QObject::connect(&m_tick, &QTimer::timeout, [this] { Tick(); });
        m_times = ThreadTimes();
        m_since.start();
        m_tick.start();
    }
    qint64 Longest()
    {
        Tick();
        return m_longest;
    }

private:
    // A thread's time on a processor and its time waiting, runnable, for
    // one, in ns.
    struct Times {
        qint64 running = 0;
        qint64 waiting = 0;
    };
    // Each thread's of the program by its id; none where the kernel does not
    // count them.
    static QHash<QString, Times> ThreadTimes()
    {
        QHash<QString, Times> times;
        const QDir threads(QStringLiteral("/proc/self/task"));
        for (const QString& id : threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile stat(threads.filePath(id + QStringLiteral("/schedstat")));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QList<QByteArray> fields = stat.readAll().simplified().split(' ');
            if (fields.size() >= 2)
                times.insert(id, Times {fields.at(0).toLongLong(), fields.at(1).toLongLong()});
        }
        return times;
    }
    void Tick()
    {
        const QHash<QString, Times> times = ThreadTimes();
        const qint64 gap = m_since.nsecsElapsed();
        m_since.restart();
        const Times self = times.value(m_self);
        const qint64 running = self.running - m_times.value(m_self).running;
        const qint64 waiting = self.waiting - m_times.value(m_self).waiting;
        qint64 othersWaiting = 0;
        for (auto it = times.cbegin(); it != times.cend(); ++it) {
            if (it.key() != m_self)
                othersWaiting = qMax(othersWaiting, it.value().waiting - m_times.value(it.key()).waiting);
        }
        const qint64 slept = qMax<qint64>(0, gap - running - waiting - othersWaiting);
        m_longest = qMax(m_longest, (running + slept) / 1000000);
        m_times = times;
    }

    const QString m_self;
    QTimer m_tick;
    QElapsedTimer m_since;
    QHash<QString, Times> m_times;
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
        StallWatch watch;
        accepted = f.LogIn();
        if (picture)
            QVERIFY(Until([&] { return !f.engine.AvatarPending(); }, 30000));
        stall = watch.Longest();
    }
    const qint64 rise = StatusBytes("VmHWM") - before;

    QVERIFY2(rise < MaxRise, qPrintable(QStringLiteral("%1 MB more").arg(double(rise) / (1 << 20), 0, 'f', 1)));
    QVERIFY2(stall <= MaxStallMs,
        qPrintable(QStringLiteral("the GUI thread stalled for %1 ms of its own").arg(stall)));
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
