// What an upload is built from, each on its own: the service's rate, sensor
// and error codes, the status texts, the progress, the sample texts, the trace
// of a call, the packets, and the samples an upload takes from the store.

#include "sharing/Queue.h"
#include "sharing/UploadSamples.h"
#include "sharing/XMLRPC.h"

#include "core/GlobalConstants.h"

#include <QTest>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <locale.h>
#include <random>

namespace {

// Samples of series i numbered from `from` on, as a run stores them.
bool FeedNumbered(CUploadSamples& samples, int i, int from, const QVector<double>& y)
{
    // The x values are only the sample indices: with from = 2 and one value in y, x is {2}. Feed
    // gets the same start index on its own, so the two must agree.
    QVector<double> x(y.size());
    for (int k = 0; k < x.size(); ++k)
        x[k] = from + k;
    return samples.Feed(i, from, x, y);
}

} // namespace

// The tests share no members: each builds its own packets or samples, so they can run alone or in
// any order. A slot ending in _data fills the table for the slot of the same name, which then runs
// once for each row.
class TestUploadPackets : public QObject
{
    Q_OBJECT

private slots:
    void rateCodesFollowTheServiceTable_data();
    void rateCodesFollowTheServiceTable();
    void sensorCodesFollowTheServiceTable_data();
    void sensorCodesFollowTheServiceTable();
    void serviceErrorCodesHaveTheirTexts_data();
    void serviceErrorCodesHaveTheirTexts();
    void statusTexts_data();
    void statusTexts();
    void progressNeverDividesByZeroNorPasses100_data();
    void progressNeverDividesByZeroNorPasses100();
    void samplesAreWrittenLikePrintfG_data();
    void samplesAreWrittenLikePrintfG();
    void samplesAreWrittenAsTheCLibraryWritesThem();
    void callTracesNeverHoldThePassword_data();
    void callTracesNeverHoldThePassword();
    void dataPacketValueSetsAreMadeOnceAndEmptied();
    void packetCopiesCarryEveryField();
    void shorterSeriesArePaddedWithMissingSamples();
    void liveSamplesAreReadyWhenEverySeriesHasThem();
    void aSampleIsCompleteWhenEverySeriesHoldsAValue();
    void takenSamplesAreLetGoAndFeedingStaysAhead();
};

void TestUploadPackets::rateCodesFollowTheServiceTable_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<QString>("code");
    // The position in this array is the rate, and the letters break the run of digits: rate 1 is
    // "1", 2 is "B", 3 is "C", and 4 goes on with "2". Rate 9 is "D" and 10 is "7", so a code
    // cannot be computed from its rate.
    const char* const codes[] = {"0", "1", "B", "C", "2", "3", "4", "5", "6", "D", "7", "8", "9"};
    for (int rate = 0; rate <= 12; ++rate)
        QTest::addRow("UiRateCode %d", rate) << rate << QString::fromLatin1(codes[rate]);
    QTest::newRow("the logger's maximum") << 15 << "A";
    // The service has no code for these.
    QTest::newRow("10000 per second") << 13 << "";
    QTest::newRow("100000 per second") << 14 << "";
    QTest::newRow("clock steps") << 16 << "";
    QTest::newRow("20800 per second") << 66 << "";
    // A rate below the table has to give an empty text like the gaps above it, not be used as an
    // index.
    QTest::newRow("negative") << -1 << "";
}

void TestUploadPackets::rateCodesFollowTheServiceTable()
{
    QFETCH(int, rate);
    QFETCH(QString, code);
    QCOMPARE(XMLRPC::FixRateCode(rate), code);
}

void TestUploadPackets::sensorCodesFollowTheServiceTable_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");
    // The rows sit on the edges of the ranges. Kinds 0 to 50 and 54 to 56 keep their number, the
    // tested kinds between and after them up to 71 give -1, and from 72 on the code is the kind
    // plus 300: 72 gives 372 and 20480 gives 20780.
    QTest::newRow("slot 0") << 0 << 0;
    QTest::newRow("slot 50") << 50 << 50;
    QTest::newRow("slot 51") << 51 << -1;
    QTest::newRow("slot 53") << 53 << -1;
    QTest::newRow("slot 54") << 54 << 54;
    QTest::newRow("slot 55") << 55 << 55;
    QTest::newRow("slot 56") << 56 << 56;
    QTest::newRow("slot 57") << 57 << -1;
    QTest::newRow("slot 60") << 60 << -1;
    QTest::newRow("slot 71") << 71 << -1;
    QTest::newRow("slot 72") << 72 << 372;
    QTest::newRow("slot 179") << 179 << 479;
    QTest::newRow("function result") << 20480 << 20780;
    QTest::newRow("manual X") << 20484 << 20784;
    QTest::newRow("no kind") << -1 << -1;
}

void TestUploadPackets::sensorCodesFollowTheServiceTable()
{
    QFETCH(int, kind);
    QFETCH(int, code);
    // The column is an int because the rows are written with plain int numbers. The largest kind,
    // 20484, is below 32767, so the cast to short loses nothing.
    QCOMPARE(XMLRPC::FixSensorCode(short(kind)), code);
}

void TestUploadPackets::serviceErrorCodesHaveTheirTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // The texts are compared character by character, so the trailing space here and in row 4 is
    // part of what is expected.
    QTest::newRow("1") << 1 << "Unqualified error ";
    QTest::newRow("2") << 2 << "Authentification failed";
    QTest::newRow("3") << 3 << "There is no started experiment with such an experiment identifier";
    QTest::newRow("4") << 4 << "Experiment has been already stopped ";
    QTest::newRow("8") << 8 << "Error while processing XML-RPC message.";
    QTest::newRow("11") << 11
                        << "The number of data sets in SendReading message doesn't correspond to number of sensors "
                           "declared in StartExperiment.";
    QTest::newRow("12") << 12 << "The number of samples in set doesn't correspond to declared number of samples";
    QTest::newRow("13") << 13 << "Bad rate code";
    // Codes outside the table give an empty text, not the unqualified error of code 1. That holds
    // below it, just past its last code 13, and for the negative codes the XML-RPC client makes
    // itself.
    QTest::newRow("0") << 0 << "";
    QTest::newRow("14") << 14 << "";
    QTest::newRow("transport") << -32300 << "";
}

void TestUploadPackets::serviceErrorCodesHaveTheirTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(XMLRPC::ServiceErrorText(code), text);
}

void TestUploadPackets::statusTexts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("text");
    QTest::newRow("progress") << 1 << 37 << "Uploading to Kelvora in progress: 37%";
    QTest::newRow("progress done") << 1 << 100 << "Uploading to Kelvora in progress: 100%";
    // A percentage of 101 lies outside 0 to 100, so the number and its percent sign are left out
    // while the words before them stay, trailing space included. The row above shows that 100 is
    // still written.
    QTest::newRow("progress without a percentage") << 1 << 101 << "Uploading to Kelvora in progress: ";
    QTest::newRow("completed") << 2 << 101 << "Upload to Kelvora completed.";
    QTest::newRow("stopped") << 3 << 101 << "Uploading to Kelvora stopped.";
    QTest::newRow("other kind") << 4 << 50 << "";
}

void TestUploadPackets::statusTexts()
{
    QFETCH(int, kind);
    QFETCH(int, percent);
    QFETCH(QString, text);
    QCOMPARE(XMLRPC::StatusText(XMLRPC::StatusType(kind), percent), text);
}

void TestUploadPackets::progressNeverDividesByZeroNorPasses100_data()
{
    QTest::addColumn<qint64>("index");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("percent");
    QTest::newRow("no samples") << qint64(0) << qint64(0) << 100;
    // A total of -1 is what CUploadSamples::Total gives while a series is still open. It must
    // neither be divided by nor give a negative percentage.
    QTest::newRow("a live run's open total") << qint64(5000) << qint64(-1) << 100;
    QTest::newRow("start") << qint64(0) << qint64(25000) << 0;
    // 10001 * 100 / 25000 is 40.004 and gives 40. The next row has 200 / 3 = 66.67 and gives 66,
    // so the result is cut off, not rounded, and 100 appears only when everything has gone.
    QTest::newRow("first chunk") << qint64(10001) << qint64(25000) << 40;
    QTest::newRow("whole part") << qint64(2) << qint64(3) << 66;
    QTest::newRow("done") << qint64(25000) << qint64(25000) << 100;
    // index * 100 passes 32 bits.
    QTest::newRow("long run") << qint64(30000000) << qint64(40000000) << 75;
}

void TestUploadPackets::progressNeverDividesByZeroNorPasses100()
{
    QFETCH(qint64, index);
    QFETCH(qint64, total);
    QFETCH(int, percent);
    QCOMPARE(UploadPercent(index, total), percent);
}

void TestUploadPackets::samplesAreWrittenLikePrintfG_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("1.5") << 1.5 << "1.5";
    QTest::newRow("2") << 2.0 << "2";
    // The %g format changes to exponent form when the decimal exponent is below -4 or at least 6.
    // This value has exponent -5, and 1234567 further down has exponent 6.
    QTest::newRow("small") << 0.0000125 << "1.25e-05";
    QTest::newRow("negative") << -0.25 << "-0.25";
    QTest::newRow("six digits") << 3.14159265 << "3.14159";
    QTest::newRow("large") << 1234567.0 << "1.23457e+06";
    QTest::newRow("zero") << 0.0 << "0";
    // An exact tie at the sixth digit goes to the even digit.
    QTest::newRow("tie kept even") << 1000.125 << "1000.12";
    // Eighths are exact in binary, so these are true ties. 1000.375 lies midway between 1000.37
    // and 1000.38 and goes to the even 8, while 1000.125 keeps its even 2. Rounding half up would
    // pass this row but fail the one above.
    QTest::newRow("tie up to even") << 1000.375 << "1000.38";
    QTest::newRow("negative tie") << -1000.625 << "-1000.62";
    QTest::newRow("tie of a whole number") << 123456.5 << "123456";
    QTest::newRow("tie up of a whole number") << 123457.5 << "123458";
    QTest::newRow("tie in exponent form") << 1234565.0 << "1.23456e+06";
    QTest::newRow("tie below one") << 0.5078125 << "0.507812";
    // Just above a tie is no tie.
    QTest::newRow("past a tie") << 1000.1250001 << "1000.13";
    // A sample without a finite value becomes an empty text, so it still takes its place in a
    // comma-separated set, as in "1.5,,1.25e-05".
    QTest::newRow("missing sample") << NoSampleValue << "";
    QTest::newRow("no number") << std::numeric_limits<double>::quiet_NaN() << "";
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "";
}

void TestUploadPackets::samplesAreWrittenLikePrintfG()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(SampleText(value), text);
}

void TestUploadPackets::samplesAreWrittenAsTheCLibraryWritesThem()
{
    // The C library's own %g, in the C locale whatever this process's is.
    const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    // This check has to come before uselocale: given a null locale, uselocale only reports the
    // current one and changes nothing, and the comparison would then run in whatever locale the
    // process has.
    QVERIFY(c != locale_t(0));
    // uselocale changes the locale of this thread alone and returns the one it replaces, which is
    // kept to be put back after the loop.
    const locale_t before = uselocale(c);
    // snprintf follows the thread's current locale, so this helper gives the C form only until
    // uselocale(before) below. In another locale the decimal point could be a comma.
    auto printfG = [](double value) {
        char text[64];
        std::snprintf(text, sizeof text, "%g", value);
        return QString::fromLatin1(text);
    };

    // The loops fill this with 6400 values around the ties in eighths, 1000 ties at one half and
    // 200000 random ones. Multiplying or dividing by 1024 changes only the binary exponent, so it
    // is exact: 1000.125 * 1024 is 1024128, which needs the exponent form.
    QVector<double> values;
    // Every exact tie at the sixth digit in a few decades, where rounding
    // half up and half to even part.
    for (int whole = 1000; whole < 1400; ++whole)
        for (double eighth : {0.125, 0.375, 0.625, 0.875})
            values << whole + eighth << -(whole + eighth) << (whole + eighth) * 1024 << (whole + eighth) / 1024;
    // Here the tie falls on the last digit of the whole number: 100000.5 stays at 100000, and
    // 100001.5 goes up to 100002.
    for (int whole = 100000; whole < 101000; ++whole)
        values << whole + 0.5;
    // And values of every size.
    std::mt19937_64 random(20240517);
    // The exponent is a power of two, so the sizes run from about 1e-9 to 1e10, past both points
    // where %g changes its form. The fixed seed makes the engine give the same sequence on every
    // run.
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 200000; ++i)
        values << std::ldexp(mantissa(random), exponent(random)) * (i % 2 ? -1 : 1);

    // Differences are counted and only the first is described. A QCOMPARE that fails returns from
    // the function at once, which inside this loop would leave the thread in the C locale and the
    // locale object unfreed.
    int mismatches = 0;
    QString first;
    for (double value : values) {
        const QString expected = printfG(value);
        const QString text = SampleText(value);
        if (text != expected && mismatches++ == 0)
            first = QStringLiteral("%1: %2, not %3").arg(value, 0, 'r', 17).arg(text, expected);
    }
    // The old locale goes back first, because a locale must not be freed while the thread still
    // uses it. The verdict comes after both calls, so a failure leaves the thread as it was found.
    uselocale(before);
    freelocale(c);
    QVERIFY2(mismatches == 0,
        qPrintable(QStringLiteral("%1 of %2 differ, first %3").arg(mismatches).arg(values.size()).arg(first)));
}

void TestUploadPackets::callTracesNeverHoldThePassword_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<QString>("trace");
    // The password is the second argument here and in StartExperiment, and it shows as three
    // asterisks whatever its length. The login before it stays readable.
    QTest::newRow("log-in") << "ValidateUser" << QVariantList {"mira", "s3cr3t!"} << "ValidateUser(\"mira\", \"***\")";
    QTest::newRow("start") << "StartExperiment" << QVariantList {"mira", "s3cr3t!", "5", QVariantList {388, 389}}
                           << "StartExperiment(\"mira\", \"***\", \"5\", [388, 389])";
    // Twenty sets are written only as their number, while the two sensor codes of the row above
    // are written out one by one. A trace of readings therefore stays short.
    QVariantList sets;
    for (int i = 0; i < 20; ++i)
        sets << QStringLiteral("1,2,3");
    QTest::newRow("readings") << "SendReading" << QVariantList {"E1001", 3, sets}
                              << "SendReading(\"E1001\", 3, [20 values])";
    QTest::newRow("end") << "StopExperiment" << QVariantList {"E1001"} << "StopExperiment(\"E1001\")";
}

void TestUploadPackets::callTracesNeverHoldThePassword()
{
    QFETCH(QString, method);
    QFETCH(QVariantList, args);
    QFETCH(QString, trace);
    QCOMPARE(SharingCallTrace(method, args), trace);
    // This does not rest on the expected text: a row whose own trace held the password by mistake
    // would pass the comparison above but fail here.
    QVERIFY(!SharingCallTrace(method, args).contains(QStringLiteral("s3cr3t")));
}

void TestUploadPackets::dataPacketValueSetsAreMadeOnceAndEmptied()
{
    XMLDataPacket packet;
    packet.ResetDataPacket(); // nothing to empty yet
    // ValueSets is null until CreateDataPacketWithSize has run, so code that reads a packet has to
    // check for that first.
    QVERIFY(!packet.ValueSets());

    QCOMPARE(packet.CreateDataPacketWithSize(3), 1);
    QCOMPARE(packet.ValueSets()->size(), 3);
    packet.ValueSet(0) << "1"
                       << "2";
    packet.ValueSet(2) << "5";

    // The sets it has are emptied and keep their number, whatever is asked.
    QCOMPARE(packet.CreateDataPacketWithSize(5), 1);
    // Five sets were asked for and three remain, so the first call settles the number. The return
    // value is 1 both times and does not tell that the size was not followed.
    QCOMPARE(packet.ValueSets()->size(), 3);
    for (const QStringList& set : *packet.ValueSets())
        QVERIFY(set.isEmpty());
}

void TestUploadPackets::packetCopiesCarryEveryField()
{
    XMLStartPacket start;
    start.m_Upload = 4;
    start.m_RateCode = 12;
    start.m_NumberOfSamples = 25000;
    start.m_NumberOfSensors = 16;
    // Each slot gets a different code, so a copy that stopped early or shifted the array would
    // show. All MaxUploadSeries slots are filled, whatever m_NumberOfSensors says.
    for (int i = 0; i < MaxUploadSeries; ++i)
        start.m_SensorCodes[i] = qint16(100 + i);
    // Going into a QVariant and out again copies the packet by way of its registered type. The
    // test never sets m_PacketType, so the comparison below also shows that the constructor's
    // value survives.
    const XMLStartPacket startCopy = QVariant::fromValue(start).value<XMLStartPacket>();
    QCOMPARE(startCopy.m_PacketType, quint32(XMLPacketStart));
    QCOMPARE(startCopy.m_Upload, 4);
    QCOMPARE(startCopy.m_RateCode, 12);
    QCOMPARE(startCopy.m_NumberOfSamples, 25000);
    QCOMPARE(startCopy.m_NumberOfSensors, qint16(16));
    for (int i = 0; i < MaxUploadSeries; ++i)
        QCOMPARE(startCopy.m_SensorCodes[i], qint16(100 + i));

    XMLDataPacket data(0, {7, 9}, nullptr);
    data.SetNumberOfSamples(3);
    data.CreateDataPacketWithSize(2);
    data.ValueSet(1) << "4.5";
    // The copy must have value sets of its own. Were they shared, the "6" appended next would show
    // in it as {"4.5", "6"}, and the assignment after that replaces the source's sets altogether.
    XMLDataPacket copy(data);
    data.ValueSet(1) << "6";
    data = XMLDataPacket(0, {7, 9, 11}, nullptr);
    QCOMPARE(copy.m_PacketType, quint32(XMLPacketData));
    QCOMPARE(copy.NumberOfSeries(), qint16(2));
    QCOMPARE(copy.NumberOfSamples(), 3);
    QCOMPARE(copy.SeriesKeys(), QList<int>({7, 9}));
    QCOMPARE(copy.ValueSets()->at(1), QStringList {"4.5"});
}

void TestUploadPackets::shorterSeriesArePaddedWithMissingSamples()
{
    CUploadSamples samples({1, 2, 3});
    const int lengths[] = {2, 5, 0};
    // The calls name a series by its position, 0 to 2, not by its key, 1 to 3. Closing comes
    // before feeding here, so the lengths are known while nothing has been copied.
    for (int i = 0; i < 3; ++i)
        samples.Close(i, lengths[i], lengths[i]);
    QCOMPARE(samples.Total(), 5);
    QCOMPARE(samples.Ready(0), 0); // nothing copied yet

    FeedNumbered(samples, 0, 0, {1.0, 2.0});
    FeedNumbered(samples, 1, 0, {10.0, 11.0, 12.0, 13.0, 14.0});
    // The third series was never fed, but it was closed with length 0 and so has nothing
    // outstanding.
    QVERIFY(samples.FullyFed());
    QCOMPARE(samples.Ready(0), 5);
    // Ready counts from the given index to the end of the longest series: 5 - 3 = 2. The closed
    // shorter series do not hold it back, since their places are padded.
    QCOMPARE(samples.Ready(3), 2);

    QVector<QVector<double>> values;
    samples.Take(0, 5, values);
    QCOMPARE(values.size(), 3);
    // NaN is not equal to itself, so only the two real values are compared as a vector and the
    // padding is tested with isnan.
    QCOMPARE(values[0].mid(0, 2), QVector<double>({1.0, 2.0}));
    for (int j = 2; j < 5; ++j)
        QVERIFY(std::isnan(values[0][j]));
    QCOMPARE(values[1], QVector<double>({10.0, 11.0, 12.0, 13.0, 14.0}));
    for (double v : values[2])
        QVERIFY(std::isnan(v));
}

void TestUploadPackets::liveSamplesAreReadyWhenEverySeriesHasThem()
{
    CUploadSamples samples({1, 2});
    QCOMPARE(samples.Total(), -1);
    FeedNumbered(samples, 0, 0, {1, 2, 3, 4});
    FeedNumbered(samples, 1, 0, {5, 6});
    // The second series' next samples are still to come, and while the run
    // goes on the last sample both hold stays back.
    QCOMPARE(samples.Ready(0), 1);
    // The series hold 4 and 2 samples, so both have indices 0 and 1, and index 1 is kept back.
    // That leaves one from index 0 and none from index 1. Past that point the answer is 0, not a
    // negative count.
    QCOMPARE(samples.Ready(1), 0);
    QCOMPARE(samples.Ready(2), 0);
    // A range fed already is not fed twice.
    FeedNumbered(samples, 1, 0, {5, 6});
    // Had the repeated range been appended, both series would hold 4 samples and this would be 3.
    QCOMPARE(samples.Ready(0), 1);

    // The run ends with the second series one sample short: the sample kept
    // back goes with the rest.
    FeedNumbered(samples, 1, 2, {7});
    samples.Close(0, 4, 4);
    samples.Close(1, 3, 3);
    QCOMPARE(samples.Total(), 4);
    // The lengths are 4 and 3, so the total is the longer one and 4 - 1 = 3 samples are left.
    // Index 3 counts although the second series has to be padded there.
    QCOMPARE(samples.Ready(1), 3);

    // A series deleted while the run went on ends with what was copied.
    CUploadSamples gone({1, 2});
    FeedNumbered(gone, 0, 0, {1, 2, 3});
    FeedNumbered(gone, 1, 0, {4});
    gone.Gone(1);
    // The deleted series no longer sets the limit. The first holds 3 samples and is still running,
    // so its last one stays back and the total stays open until Close.
    QCOMPARE(gone.Ready(0), 2);
    QCOMPARE(gone.Total(), -1);
    gone.Close(0, 3, 3);
    QCOMPARE(gone.Total(), 3);
    QCOMPARE(gone.Ready(0), 3);
}

void TestUploadPackets::aSampleIsCompleteWhenEverySeriesHoldsAValue()
{
    CUploadSamples samples({1, 2});
    samples.Close(0, 4, 4);
    samples.Close(1, 3, 3);
    FeedNumbered(samples, 0, 0, {1, NoSampleValue, 3});
    FeedNumbered(samples, 1, 0, {5, 6, 7});
    QVERIFY(samples.Complete(0));
    QVERIFY(!samples.Complete(1)); // the store's missing mark
    QVERIFY(samples.Complete(2));
    QVERIFY(!samples.Complete(3)); // not copied yet
    // Index 3 now has a value in the first series, but the second ends at 3 samples. Complete asks
    // for a real value from each series, whereas Ready also counts places that will be padded.
    FeedNumbered(samples, 0, 3, {4});
    QVERIFY(!samples.Complete(3)); // past the second series' end
    QVERIFY(!samples.Complete(-1));

    // What was let go is no longer known.
    samples.Release(1);
    // Release(1) lets go what lies below index 1, so index 0 is forgotten and index 2 keeps its
    // values.
    QVERIFY(!samples.Complete(0));
    QVERIFY(samples.Complete(2));
}

void TestUploadPackets::takenSamplesAreLetGoAndFeedingStaysAhead()
{
    CUploadSamples samples({1});
    samples.Close(0, 100000, 100000);
    int from = -1;
    int count = -1;
    QVERIFY(samples.Wants(0, &from, &count));
    QCOMPARE(from, 0);
    QCOMPARE(count, CUploadSamples::FeedAhead);
    FeedNumbered(samples, 0, 0, QVector<double>(count, 1.0));
    // Nothing has been released, so with FeedAhead samples held the buffer is full and no more are
    // asked for, although the series is far from its end.
    QVERIFY(!samples.Wants(0, &from, &count));

    QVector<QVector<double>> values;
    samples.Take(0, MaxChunkSamples, values);
    // Release takes the index of the first sample still needed, not a further count. It makes room
    // for as many samples as it lets go, so the next request starts where the last feed ended and
    // asks for exactly MaxChunkSamples.
    samples.Release(MaxChunkSamples);
    QVERIFY(samples.Wants(0, &from, &count));
    QCOMPARE(from, CUploadSamples::FeedAhead);
    QCOMPARE(count, MaxChunkSamples);

    // Near the end only the rest is asked for.
    FeedNumbered(samples, 0, from, QVector<double>(count, 2.0));
    samples.Release(90000);
    QVERIFY(samples.Wants(0, &from, &count));
    QCOMPARE(from + count, 100000);

    // An upload that ended asks for nothing more.
    samples.Drop();
    // The series still has samples up to 100000 that were never fed, yet after Drop none of them
    // is wanted.
    QVERIFY(!samples.Wants(0, &from, &count));
}

// This main makes a QCoreApplication, so the tests run without a display. The moc include after it
// is needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestUploadPackets)
#include "tst_upload_packets.moc"
