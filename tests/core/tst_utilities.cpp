// Number texts, prefix and time factors, scale rounding, the shared colour
// sequence, series icons and the shared constants, against the values the
// program's displays and files rely on.
#include "PrivateConfig.h"
#include "core/GlobalColors.h"
#include "core/GlobalConstants.h"
#include "core/Utilities.h"

#include <QImage>
#include <QLocale>
#include <QMutex>
#include <QTest>
#include <QThread>
#include <QVector>

class UtilitiesTest : public QObject
{
    Q_OBJECT

private slots:
    void double2String_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<bool>("forceExp");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << 3 << false << false << "0";
        QTest::newRow("trailing zero dropped") << 12.5 << 2 << false << false << "12.5";
        QTest::newRow("negative whole") << -3.0 << 2 << false << false << "-3";
        QTest::newRow("plus sign") << 3.0 << 2 << true << false << "+3";
        QTest::newRow("tiny, 2 decimals") << 0.0004 << 2 << false << false << "4.00E-04";
        QTest::newRow("not tiny for 3 decimals") << 0.0004 << 3 << false << false << "0";
        QTest::newRow("tiny, 3 decimals") << 0.00004 << 3 << false << false << "4.000E-05";
        QTest::newRow("tiny negative") << -0.0005 << 2 << false << false << "-5.00E-04";
        QTest::newRow("forced exponent") << 150.0 << 1 << false << true << "1.5E+02";
        QTest::newRow("forced exponent of zero") << 0.0 << 2 << false << true << "0.00E+00";
        QTest::newRow("forced exponent with plus") << 3.0 << 2 << true << true << "+3.00E+00";
        QTest::newRow("no limit from 7 decimals") << 0.00000001 << 7 << false << false << "0";
        QTest::newRow("decimals follow the scaled value") << 0.95 << 1 << false << false << "1";
        QTest::newRow("all decimals kept") << 30000.12345 << 5 << false << false << "30000.12345";
        QTest::newRow("tiny, 6 decimals") << 0.00000005 << 6 << false << false << "5.000000E-08";
        QTest::newRow("huge value keeps its digits") << 1e20 << 0 << false << false << "100000000000000000000";
    }

    void double2String()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(bool, plus);
        QFETCH(bool, forceExp);
        QFETCH(QString, text);
        QCOMPARE(Double2String(value, decimals, plus, forceExp), text);
    }

    // Read-outs and fitted coefficients: at least three significant digits
    // (a slope of 0.0122 read as 0.01 is 18 % off), the decimals asked for
    // where a larger value has them, in every language with a full stop.
    void double2Significant_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<QString>("text");
        QTest::newRow("a small slope") << 0.0122 << 2 << false << "0.0122";
        QTest::newRow("a small negative coefficient") << -0.0122 << 2 << false << "-0.0122";
        QTest::newRow("with its sign") << 0.0122 << 2 << true << "+0.0122";
        QTest::newRow("three digits of a tenth") << 0.12345 << 2 << false << "0.123";
        QTest::newRow("a thousandth") << 0.00123456 << 2 << false << "0.00123";
        QTest::newRow("below a thousandth") << 0.000412 << 2 << false << "4.12E-04";
        QTest::newRow("rounded up to a round value") << 0.0099996 << 2 << false << "0.01";
        QTest::newRow("trailing zeros dropped") << 0.5 << 2 << false << "0.5";
        QTest::newRow("one and more: the decimals asked for") << 12.3456 << 2 << false << "12.35";
        QTest::newRow("fewer decimals asked for") << 1.2345 << 0 << false << "1.23";
        QTest::newRow("more decimals asked for") << 0.0122 << 5 << false << "0.0122";
        QTest::newRow("large, no group separator") << 1234567.891 << 2 << false << "1234567.89";
        QTest::newRow("zero") << 0.0 << 2 << false << "0";
    }
    void double2Significant()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(bool, plus);
        QFETCH(QString, text);
        QCOMPARE(Double2Significant(value, decimals, plus), text);
        // The same in a language whose numbers have a decimal comma and
        // group separators.
        ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(Double2Significant(value, decimals, plus), text);
    }

    void multiplier_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<double>("factor");
        QTest::newRow("kilo to kilo") << 1 << 1 << 1.0;
        QTest::newRow("none to -1") << 0 << -1 << 0.25;
        QTest::newRow("unknown from-code") << 4 << 0 << 1.0;
        QTest::newRow("micro to kilo") << 3 << 1 << 0.000000001;
        QTest::newRow("kilo to none") << 1 << 0 << 1000.0;
        QTest::newRow("none to milli") << 0 << 2 << 1000.0;
        QTest::newRow("milli to none") << 2 << 0 << 0.001;
        QTest::newRow("kilo to micro") << 1 << 3 << 1000000000.0;
        QTest::newRow("unknown to-code") << 0 << 4 << 1.0;
        QTest::newRow("negative from-code") << -1 << 0 << 1.0;
    }

    void multiplier()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(double, factor);
        QCOMPARE(GetMultiplier(short(from), short(to)), factor);
    }

    void unitPrefix_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << QString();
        QTest::newRow("kilo") << 1 << "k";
        QTest::newRow("milli") << 2 << "m";
        QTest::newRow("micro") << 3 << QString(QChar(0x03BC));
        QTest::newRow("unknown") << 4 << QString();
        QTest::newRow("negative") << -1 << QString();
    }

    void unitPrefix()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(GetUnitPrefix(short(code)), text);
    }

    void timeMultiplier_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("factor");
        QTest::newRow("ms per ms") << 0 << 0 << 1.0;
        QTest::newRow("ms per hour") << 3 << 0 << 3600000.0;
        QTest::newRow("s per ms") << 0 << 1 << 0.001;
        QTest::newRow("s per minute") << 2 << 1 << 60.0;
        QTest::newRow("unknown mode") << 1 << 2 << 1.0;
        QTest::newRow("unknown unit") << 7 << 1 << 1.0;
    }

    void timeMultiplier()
    {
        QFETCH(int, unit);
        QFETCH(int, mode);
        QFETCH(double, factor);
        QCOMPARE(GetTimeMultiplier(short(unit), short(mode)), factor);
    }

    void roundVal_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<float>("step");
        QTest::addColumn<float>("result");
        QTest::newRow("up to next multiple") << 7.0f << 5.0f << 10.0f;
        QTest::newRow("a multiple moves a full step") << 10.0f << 5.0f << 15.0f;
        QTest::newRow("negative goes away from zero") << -7.0f << 5.0f << -10.0f;
        QTest::newRow("zero unchanged") << 0.0f << 5.0f << 0.0f;
        QTest::newRow("fraction step") << 0.23f << 0.1f << 0.3f;
        QTest::newRow("zero step keeps the value") << 3.0f << 0.0f << 3.0f;
    }

    void roundVal()
    {
        QFETCH(float, value);
        QFETCH(float, step);
        QFETCH(float, result);
        QCOMPARE(GetRoundVal(value, step), result);
    }

    void colourSequenceWrapsAfter35AndIsSharedAcrossThreads()
    {
        QCOMPARE(colorTableSize, 35);
        QCOMPARE(colorsTable[0], QColor(0, 158, 152));
        QCOMPARE(colorsTable[34], QColor(72, 28, 27));
        globalColorIndex = 0;
        QVector<QColor> seen;
        for (int i = 0; i < 36; ++i)
            seen << GetNextGlobalColor();
        QCOMPARE(seen[0], colorsTable[0]);
        QCOMPARE(seen[34], colorsTable[34]);
        QCOMPARE(seen[35], seen[0]);
        QCOMPARE(GetCurrentGlobalColor(), colorsTable[1]);
        QCOMPARE(GetColorAtIndex(36), colorsTable[1]);

        // Two threads drawing at once take every position exactly once.
        globalColorIndex = 0;
        QVector<int> counts(35, 0);
        QMutex m;
        auto draw = [&] {
            for (int i = 0; i < 35 * 100; ++i) {
                const QColor* c = &GetNextGlobalColor();
                QMutexLocker lock(&m);
                ++counts[int(c - colorsTable)];
            }
        };
        QThread* a = QThread::create(draw);
        QThread* b = QThread::create(draw);
        a->start();
        b->start();
        QVERIFY(a->wait(10000) && b->wait(10000));
        delete a;
        delete b;
        for (int n : counts)
            QCOMPARE(n, 200);
    }

    void fixedColoursAndTexts()
    {
        QCOMPARE(gridBlue, QColor(168, 211, 231));
        QCOMPARE(gridOrange, QColor(233, 211, 135));
        QCOMPARE(table_toolbarBackColor, QColor(192, 192, 192));
        QCOMPARE(pv_majorVer + "." + pv_minorVer + "." + pv_build, QString("v4.20.06"));
        QCOMPARE(s_fileFormat, QString("PRADOVAL4 FILE"));
        QVERIFY(QString("Pradoval4 File") != s_fileFormat);
        QCOMPARE(s_dataFileSuffix, QString("pvw"));
        QCOMPARE(s_VelmoDataFileSuffix, QString("vmo"));
    }

    void connectionTypeFromPort_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<int>("type");
        QTest::newRow("both bthle and usb") << "BTHLE-USB" << 3;
        QTest::newRow("lower-case usb") << "ttyusb0" << 1;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("halvoric") << "Halvoric port" << 2;
        QTest::newRow("plain") << "/dev/ttyS0" << 0;
    }

    void connectionTypeFromPort()
    {
        QFETCH(QString, port);
        QFETCH(int, type);
        QCOMPARE(GetConnectionTypeFromPort(port), type);
    }
};

QTEST_MAIN(UtilitiesTest)
#include "tst_utilities.moc"
