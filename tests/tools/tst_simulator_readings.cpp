// The readings the simulated loggers send of their own: per sensor a smooth
// wave with a little noise inside the range a real sensor of its kind
// delivers, the same for the same seed; and, seen from the host's side of the
// pseudo-terminal, a long fast run of either family that stays on the 12-bit
// scale without a jump.

#include "TestMetaType.h"
#include "loggers/CordaxTestCatalogue.h"
#include "loggers/SondrelTestCatalogue.h"
#include "tools/HostPort.h"
#include "tools/loggersim/CordaxSimulator.h"
#include "tools/loggersim/SimSignal.h"
#include "tools/loggersim/SondrelSimulator.h"

#include <QTest>

#include <cmath>

VELMO_TEST_METATYPE(SimSignalShape)

namespace {

constexpr double TwoPi = 6.283185307179586;

QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// The most a reading of this shape may move from one sample to the next at
// this rate: the wave's steepest slope over a sample, both noise draws, and
// one count of rounding.
double LargestStep(const SimSignalShape& shape, double perSecond)
{
    return shape.swing * TwoPi / shape.periodSeconds / perSecond + 2.0 * shape.noise + 1.0;
}

// The 12-bit readings of a stream of analog values, checked like a signal:
// on the scale, without a jump, and moving.
void CheckTwelveBitStream(const QVector<int>& values, double perSecond)
{
    QVERIFY(!values.isEmpty());
    const double step = LargestStep(SimShapeOf(SimReading::Analog12), perSecond);
    int low = 4095, high = 0;
    for (int k = 0; k < values.size(); ++k) {
        QVERIFY2(values[k] >= 0 && values[k] <= 4095, qPrintable(QString::number(values[k])));
        if (k > 0)
            QVERIFY2(std::abs(values[k] - values[k - 1]) <= step,
                qPrintable(QStringLiteral("%1 -> %2 at %3").arg(values[k - 1]).arg(values[k]).arg(k)));
        low = std::min(low, values[k]);
        high = std::max(high, values[k]);
    }
    QVERIFY2(high > low, "the readings never move");
}

} // namespace

class TestSimulatorReadings : public QObject
{
    Q_OBJECT

private slots:
    void aReadingFollowsItsSensorsWave_data()
    {
        QTest::addColumn<SimSignalShape>("shape");
        QTest::addColumn<double>("perSecond");
        const struct {
            const char* name;
            SimSignalShape shape;
        } shapes[] = {{"12-bit analog", SimShapeOf(SimReading::Analog12)},
            {"16-bit humidity", SimShapeOf(SimReading::Analog12, 166)},
            {"pulse period", SimShapeOf(SimReading::Ticks)}, {"counts", SimShapeOf(SimReading::Count)},
            {"echo time", SimShapeOf(SimReading::EchoTime)}};
        for (const auto& s : shapes)
            for (double rate : {1.0, 100.0, 100000.0})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2 per second").arg(s.name).arg(rate)))
                    << s.shape << rate;
    }

    void aReadingFollowsItsSensorsWave()
    {
        QFETCH(SimSignalShape, shape);
        QFETCH(double, perSecond);
        const CSimSignal signal(7);
        // One whole period of channel 0's wave (its period is the shape's own).
        const quint32 samples = quint32(std::ceil(shape.periodSeconds * perSecond)) + 1;
        const double lowest = std::max(0.0, shape.centre - shape.swing - shape.noise - 1.0);
        const double highest = std::min(double(shape.maximum), shape.centre + shape.swing + shape.noise + 1.0);
        const double step = LargestStep(shape, perSecond);
        double low = highest, high = lowest;
        quint32 previous = signal.Value(shape, 0, 0, perSecond);
        for (quint32 k = 0; k < samples; ++k) {
            const quint32 v = signal.Value(shape, 0, k, perSecond);
            if (v < lowest || v > highest || std::fabs(double(v) - double(previous)) > step)
                QFAIL(qPrintable(QStringLiteral("sample %1: %2 after %3").arg(k).arg(v).arg(previous)));
            low = std::min(low, double(v));
            high = std::max(high, double(v));
            previous = v;
        }
        // Over a period the wave goes through most of its swing.
        QVERIFY2(high - low >= 1.5 * shape.swing, qPrintable(QStringLiteral("%1 .. %2").arg(low).arg(high)));
    }

    void theSameSeedGivesTheSameReadings()
    {
        const SimSignalShape shape = SimShapeOf(SimReading::Analog12);
        QVector<quint32> runs[4];
        const CSimSignal a(1), b(1), c(2);
        for (quint32 k = 0; k < 500; ++k) {
            runs[0] << a.Value(shape, 0, k, 100.0);
            runs[1] << b.Value(shape, 0, k, 100.0);
            runs[2] << c.Value(shape, 0, k, 100.0);
            runs[3] << a.Value(shape, 1, k, 100.0);
        }
        QCOMPARE(runs[1], runs[0]);
        QVERIFY(runs[2] != runs[0]); // another seed
        QVERIFY(runs[3] != runs[0]); // another sensor
    }

    void aFastWirelessRunStaysOnTheTwelveBitScale()
    {
        // Surface temperature on port 1: 5000 samples at 1000 per second, 100 a
        // packet, as the README's simulator sends them when asked for no values.
        CSondrelSimulator sim;
        sim.SetSensors({SimSensorFromCatalogue(SondrelTestCatalogue(), 1, 101)});
        sim.SetFastStreaming(true);
        QVERIFY(sim.Open());
        HostPort host(sim.PortPath());
        QVERIFY(host.IsOpen());
        QByteArray request = Hex("BC9E0001 000003E8 00 001388 00000000 0064 01 0100");
        request[2] = char(request.size() - 3);
        QCOMPARE(host.Exchange(request, 4), Hex("3DB70101"));
        const int packetBytes = 4 + 6 + 100 * 2;
        const QByteArray packets = host.Read(50 * packetBytes, 10000);
        QCOMPARE(packets.size(), 50 * packetBytes);
        QVector<int> values;
        for (int p = 0; p < 50; ++p)
            for (int k = 0; k < 100; ++k) {
                const int at = p * packetBytes + 10 + 2 * k;
                values << (quint8(packets[at]) << 8 | quint8(packets[at + 1]));
            }
        CheckTwelveBitStream(values, 1000.0);
    }

    void aFastSensorLinkRunStaysOnTheTwelveBitScale()
    {
        // ±25 V on port 0: 5200 samples at 10000 per second, 13 a packet.
        CCordaxSimulator sim;
        sim.SetSensors({SimCordaxSensorFromCatalogue(CordaxTest::Catalogue(), 0, CordaxTest::Voltage25)});
        sim.SetFastStreaming(true);
        QVERIFY(sim.Open());
        HostPort host(sim.PortPath());
        QVERIFY(host.IsOpen());
        QByteArray setup = Hex("BC9E06 01 105F 0FFF 0FFF 0FFF 0FFF 0FFF 0FFF 0FFF 01 0B 0001 0D 1450 0A 000000");
        host.Write(setup);
        host.Read(64);
        host.Write(Hex("BC9E0100"));
        QCOMPARE(host.Read(3), Hex("3DB701"));
        const QByteArray packets = host.Read(400 * 32, 10000);
        QCOMPARE(packets.size(), 400 * 32);
        QVector<int> values;
        for (int p = 0; p < 400; ++p)
            for (int k = 0; k < 13; ++k) {
                const int at = p * 32 + 4 + 2 * k;
                values << (quint8(packets[at]) << 8 | quint8(packets[at + 1]));
            }
        CheckTwelveBitStream(values, 10000.0);
    }
};

QTEST_MAIN(TestSimulatorReadings)
#include "tst_simulator_readings.moc"
