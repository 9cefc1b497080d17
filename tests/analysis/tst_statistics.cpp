// The statistics of a range: the figures for small tables of values, the
// dialog's labels as the graph shows the values, samples taken by hand, and
// a computation that outlives its dialog. Rows marked "differs" give the
// mended result and say what the original rule gave.
#include "AnalysisFixture.h"
#include "HubSpy.h"
#include "analysis/StatisticsDialog.h"
#include "windowbase/PromptService.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <cmath>
#include <cstring>

namespace {

using V = QVector<double>;

// A label that is not found gives "(no averageLabel)" or the like instead of a null pointer, so a
// comparison fails with the label's name in its message.
QString Text(const QDialog& dialog, const char* label)
{
    const QLabel* widget = dialog.findChild<QLabel*>(QLatin1String(label));
    return widget ? widget->text() : QStringLiteral("(no %1)").arg(QLatin1String(label));
}

// isHidden() is asked rather than isVisible(), as several tests never show their dialog: a child
// of an unshown window is not visible, but it is hidden only if it was hidden explicitly. A name
// that is not found counts as not shown.
bool Shown(const QDialog& dialog, const char* name)
{
    const QWidget* widget = dialog.findChild<QWidget*>(QLatin1String(name));
    return widget && !widget->isHidden();
}

} // namespace

// Qt Test runs a slot ending in _data first, then the slot of the same name once per row. The
// tests that open a dialog wait with QTRY_VERIFY, which turns the event loop until the figures
// have come back from the computation.
class StatisticsTest : public QObject
{
    Q_OBJECT

private slots:
    void figuresOfSmallTables_data();
    void figuresOfSmallTables();
    void keepAliveIsStoppedOnlyForARealRange();
    void dialogLabelsShowTheValuesWithTheirUnit_data();
    void dialogLabelsShowTheValuesWithTheirUnit();
    void theDialogIsCentredOnItsWindowOnceItsFiguresAreIn_data();
    void theDialogIsCentredOnItsWindowOnceItsFiguresAreIn();
    void samplesTakenByHandShowNoRateAndNoArea();
    void closingEndsTheDialogAtOnce();
    void computationOutlivingItsDialogIsHarmless();
    void longRangesGiveTheFiguresOfTheirPresentSamples_data();
    void longRangesGiveTheFiguresOfTheirPresentSamples();
    void theRangeIsReadByTheComputationNotWhenTheDialogStarts();
};

// The expected figures stand in the order in which the test gathers the actual ones, so a new
// figure needs its place in both. A start and end of -1 mean the whole series.
void StatisticsTest::figuresOfSmallTables_data()
{
    QTest::addColumn<V>("y");
    QTest::addColumn<double>("interval");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    // sum, mean, median, min, max, standard deviation, area, count, rate
    QTest::addColumn<V>("expected");

    // The area is made of trapezoids: 0.5 * (1.5 + 2.5 + 3.5) = 3.75. The squared distances from
    // the mean 2.5 add up to 5, and divided by the 4 samples they give the variance 1.25.
    QTest::newRow("1 to 4 at 0.5 s (differs: the area was the right rectangles, 4.5)")
        << V {1, 2, 3, 4} << 0.5 << -1 << -1 << V {10, 2.5, 2.5, 1, 4, std::sqrt(1.25), 3.75, 4, 2};
    // Sorting is for the median alone. The area keeps the stored order: (3 + 1) / 2 + (1 + 2) / 2
    // = 3.5.
    QTest::newRow("odd count: all values sorted for the median")
        << V {3, 1, 2} << 1.0 << -1 << -1 << V {6, 2, 2, 1, 3, std::sqrt(2.0 / 3.0), 3.5, 3, 1};
    // A maximum that started its search at zero would give 0 here instead of -2. The area is
    // negative too: -3.5 - 5.5 = -9.
    QTest::newRow("all negative") << V {-5, -2, -9} << 1.0 << -1 << -1
                                  << V {-16, -16.0 / 3, -5, -9, -2, std::sqrt(74.0 / 9), -9, 3, 1};
    // One sample spans no time, so its area is 0, while the rate still follows from the interval:
    // 1 / 2.0 = 0.5.
    QTest::newRow("one sample") << V {7} << 2.0 << -1 << -1 << V {7, 7, 7, 7, 7, 0, 0, 1, 0.5};
    // Start 3 and end 1 are taken as 1 to 3, both included. The nines on either side would change
    // the sum at once if the range were one sample too wide.
    QTest::newRow("cursors in reverse order")
        << V {9, 1, 2, 3, 9} << 1.0 << 3 << 1 << V {6, 2, 2, 1, 3, std::sqrt(2.0 / 3.0), 4, 3, 1};
    // The gap is bridged, not cut out of the time: the samples at X 0 and 2 are two intervals
    // apart, so the area is (1 + 3) / 2 * 2 = 4.
    QTest::newRow("a missing sample takes no part")
        << V {1, Gap, 3} << 1.0 << -1 << -1 << V {4, 2, 2, 1, 3, 1, 4, 2, 1};
    QTest::newRow("taken by hand (differs: the rate divided by zero)")
        << V {1, 2, 3, 4} << 0.0 << -1 << -1 << V {10, 2.5, 2.5, 1, 4, std::sqrt(1.25), 0, 4, 0};
    QTest::newRow("empty series") << V {} << 1.0 << -1 << -1 << V {0, 0, 0, 0, 0, 0, 0, 0, 0};
}

// The count is turned into a double so that the nine figures can be compared as one list, with a
// single message saying what differs.
void StatisticsTest::figuresOfSmallTables()
{
    QFETCH(V, y);
    QFETCH(double, interval);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(V, expected);
    AnalysisFixture f;
    const CDataBranch* series = f.AddSeries(y, interval);
    const CStatisticsInfo info = f.functions.FunctionStatistics(series->Key(), start, end);
    const V actual {info.sum, info.mean, info.median, info.min, info.max, info.standardDeviation, info.area,
        double(info.count), info.rate};
    QString why;
    QVERIFY2(SameValues(actual, expected, 1e-15, &why), qPrintable(why));
}

// The signal is counted over three calls on one spy: an unknown key and an empty series leave it
// at 0, and the series with two samples brings it to 1. The order matters, as the counts add up.
void StatisticsTest::keepAliveIsStoppedOnlyForARealRange()
{
    AnalysisFixture f;
    HubSpy keepAlive(&f.hub, &CPradovalSignals::UserStopKeepAliveTimer);
    const CDataBranch* empty = f.AddSeries({});
    const CDataBranch* series = f.AddSeries({1, 2});

    const CStatisticsInfo gone = f.functions.FunctionStatistics(999, -1, -1);
    QCOMPARE(gone.count, 0);
    QCOMPARE(gone.sum, 0.0);
    f.functions.FunctionStatistics(empty->Key(), -1, -1);
    QCOMPARE(keepAlive.count(), 0);
    f.functions.FunctionStatistics(series->Key(), -1, -1);
    QCOMPARE(keepAlive.count(), 1);
}

// The same four samples at 0.5 s are used by the test for each row, so the rows differ only in how
// the figures are written: the unit, its prefix and the multiplier of the display.
void StatisticsTest::dialogLabelsShowTheValuesWithTheirUnit_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<short>("prefix");
    QTest::addColumn<double>("multiplier"); // the graph's display, as the graph passes it
    QTest::addColumn<QString>("displayUnit");
    QTest::addColumn<QStringList>("labels"); // average, median, stdev, min, max, sum, area, samples, rate

    const QString population = QStringLiteral(" (population: divided by n)");
    QTest::newRow("stored values in their unit") << "m" << short(UnitPrefixNone) << 1.0 << QString()
                                                 << QStringList {"2.5 m", "2.5 m", "1.11803 m" + population, "1 m",
                                                        "4 m", "10 m", "3.75 m*s", "4", "2 Samples per second"};
    // The samples are already in millivolts, so the prefix must not scale them again: a mean of
    // 2.5 stays "2.5 mV".
    QTest::newRow("milli prefix shown as stored (differs: values times 1000, no unit)")
        << "mV" << short(UnitPrefixMilli) << 1.0 << QString()
        << QStringList {"2.5 mV", "2.5 mV", "1.11803 mV" + population, "1 mV", "4 mV", "10 mV", "3.75 mV*s", "4",
               "2 Samples per second"};
    // The multiplier scales what is measured in the unit, the area included: 2.5 becomes 2500 and
    // 3.75 becomes 3750. The number of samples and the rate do not depend on the unit and stay as
    // they are.
    QTest::newRow("shown by the graph in milli of the stored unit")
        << "V" << short(UnitPrefixNone) << 1000.0 << "mV"
        << QStringList {"2500 mV", "2500 mV", "1118.03 mV" + population, "1000 mV", "4000 mV", "10000 mV", "3750 mV*s",
               "4", "2 Samples per second"};
    // Without a unit the area still carries the seconds of its time axis.
    QTest::newRow("no unit") << "" << short(UnitPrefixNone) << 1.0 << QString()
                             << QStringList {"2.5", "2.5", "1.11803" + population, "1", "4", "10", "3.75 s", "4",
                                    "2 Samples per second"};
}

void StatisticsTest::dialogLabelsShowTheValuesWithTheirUnit()
{
    QFETCH(QString, unit);
    QFETCH(short, prefix);
    QFETCH(double, multiplier);
    QFETCH(QString, displayUnit);
    QFETCH(QStringList, labels);
    AnalysisFixture f;
    CDataBranch* series = f.AddSeries({1, 2, 3, 4}, 0.5);
    series->SetUnit(unit);
    series->SetUnitPrefix(prefix);

    StatisticsDialog dialog(f.functions);
    dialog.init(series->Key(), -1, -1, multiplier, displayUnit);
    // init() returns before the figures are there. The grid is shown when they are in, so the
    // labels may be read only after this wait.
    QTRY_VERIFY(Shown(dialog, "resultGrid"));
    QVERIFY(!Shown(dialog, "progressBar"));
    const QStringList shown {Text(dialog, "averageLabel"), Text(dialog, "medianLabel"), Text(dialog, "stdevLabel"),
        Text(dialog, "minLabel"), Text(dialog, "maxLabel"), Text(dialog, "sumLabel"), Text(dialog, "areaLabel"),
        Text(dialog, "samplesLabel"), Text(dialog, "rateLabel")};
    QCOMPARE(shown, labels);
    QVERIFY(Shown(dialog, "rateLabel"));
    QVERIFY(Shown(dialog, "areaLabel"));
}

void StatisticsTest::theDialogIsCentredOnItsWindowOnceItsFiguresAreIn_data()
{
    QTest::addColumn<QString>("unit");
    QTest::newRow("a short unit") << "m";
    // As wide as the figures of a language with long words and a long unit.
    QTest::newRow("figures wider than the dialog") << "Spannung zwischen den Elektroden in Millivolt";
}

// The dialog is first centred at the size it has without figures, and may grow when they arrive.
// Growing to the right and downwards alone would leave it off centre, so the position is measured
// again after the layouts have settled.
void StatisticsTest::theDialogIsCentredOnItsWindowOnceItsFiguresAreIn()
{
    QFETCH(QString, unit);
    AnalysisFixture f;
    CDataBranch* series = f.AddSeries({1, 2, 3, 4}, 0.5);
    series->SetUnit(unit);
    QWidget window;
    window.setGeometry(40, 60, 700, 500);
    window.show();
    StatisticsDialog dialog(f.functions, &window);
    dialog.init(series->Key(), -1, -1);
    // Opened as the prompt service opens it: centred on its window.
    CPromptService::CentreOnWindow(dialog);
    const QSize opened = dialog.size();
    dialog.show();
    QTRY_VERIFY(Shown(dialog, "resultGrid"));
    // Laid out as it is then shown: each layout asks the one around it for room.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
    // The long unit must really have widened the dialog, or its row would say nothing about
    // centring after growth. The one-letter unit is exempt, as its figures may fit the first size.
    if (unit.size() > 1)
        QVERIFY(dialog.width() > opened.width());
    // One pixel is allowed because QRect::center() rounds to whole pixels: a rectangle 700 wide
    // from x 40 ends at 739, and its centre is given as 389.
    const QPoint offset = dialog.frameGeometry().center() - window.frameGeometry().center();
    QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
        qPrintable(QStringLiteral("%1,%2 off").arg(offset.x()).arg(offset.y())));
}

void StatisticsTest::samplesTakenByHandShowNoRateAndNoArea()
{
    AnalysisFixture f;
    CDataBranch* series = f.AddSeries({3, 1, 2}, 0.0);
    StatisticsDialog dialog(f.functions);
    dialog.init(series->Key(), -1, -1);
    QTRY_VERIFY(Shown(dialog, "resultGrid"));
    QCOMPARE(Text(dialog, "averageLabel"), QStringLiteral("2 m"));
    QCOMPARE(Text(dialog, "samplesLabel"), QStringLiteral("3"));
    // The titles are hidden along with their figures, so no heading is left without a value.
    for (const char* hidden : {"rateTitleLabel", "rateLabel", "areaTitleLabel", "areaLabel"})
        QVERIFY2(!Shown(dialog, hidden), hidden);
    // The hidden label's text is checked as well, since dividing by the interval of 0 would have
    // written an infinite rate into it.
    QVERIFY(!Text(dialog, "rateLabel").contains(QStringLiteral("inf")));
}

void StatisticsTest::closingEndsTheDialogAtOnce()
{
    AnalysisFixture f;
    CDataBranch* series = f.AddSeries({1, 2, 3});
    StatisticsDialog dialog(f.functions);
    // The progress bar is a busy indicator until the figures are there.
    const QProgressBar* bar = dialog.findChild<QProgressBar*>(QStringLiteral("progressBar"));
    QVERIFY(bar);
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 0);
    dialog.init(series->Key(), -1, -1);
    // The spy must exist before the click, because finished() is emitted during it. No event loop
    // runs between init() and the click, so closing cannot depend on the figures having arrived.
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.findChild<QPushButton*>(QStringLiteral("closeButton"))->click();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), 0);
}

void StatisticsTest::computationOutlivingItsDialogIsHarmless()
{
    AnalysisFixture f;
    // Four million samples make the computation long enough to be still running, as a rule, when
    // the dialog is deleted a few lines below.
    V y(4000000);
    // The product needs 64 bits: the last index gives 3,999,999 * 7919 = 31,675,992,081, far
    // beyond an int. As 7919 shares no factor with 1000, a thousand samples in a row take the
    // values 0 to 999 once each, in mixed order.
    for (int i = 0; i < y.size(); ++i)
        y[i] = double((qint64(i) * 7919) % 1000);
    CDataBranch* series = f.AddSeries(y, 0.001);
    const int key = series->Key();
    {
        auto* dialog = new StatisticsDialog(f.functions);
        dialog->init(key, -1, -1);
        QVERIFY(Shown(*dialog, "progressBar"));
        delete dialog; // closed while the computation runs
    }
    // The user deletes the series at once; the computation works on its own copy.
    f.store.DeleteDataBranch(key);
    QVERIFY(!f.store.GetDataBranch(key));
    // The pool is emptied first and the events are handled afterwards, so that a result posted at
    // the very end of the computation is also delivered while the fixture still exists.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents(); // a late result has nowhere to go
    QVERIFY(f.prompts.messages.isEmpty());
}

void StatisticsTest::longRangesGiveTheFiguresOfTheirPresentSamples_data()
{
    QTest::addColumn<bool>("storedX");
    QTest::addColumn<QVector<int>>("missing");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    // Samples missing either side of the storage's piece ends (262,128 ends
    // its last growing piece) and of the pieces the computation reads (4096).
    const QVector<int> ends {0, 4095, 4096, 262127, 262128, 300000, 524271, 524272, 599999};
    QTest::newRow("whole series, X a progression") << false << QVector<int> {} << -1 << -1;
    QTest::newRow("missing samples at the pieces' ends") << false << ends << -1 << -1;
    QTest::newRow("missing samples, X stored") << true << ends << -1 << -1;
    // The range starts 128 samples before the storage boundary at 262,128. Five of the missing
    // samples lie inside it, so the count is 328,001 - 5 = 327,996.
    QTest::newRow("a range starting inside a piece") << true << ends << 262000 << 590000;
}

// The figures of a long range, read where the series keeps it a piece at a
// time, are those of the range's present samples copied out, bit for bit.
void StatisticsTest::longRangesGiveTheFiguresOfTheirPresentSamples()
{
    QFETCH(bool, storedX);
    QFETCH(QVector<int>, missing);
    QFETCH(int, start);
    QFETCH(int, end);
    const int count = 600000;
    V y(count);
    V x(count);
    for (int i = 0; i < count; ++i) {
        // The offset of 1e6 makes the running sums large against the small changes between
        // samples, so adding them in another order or grouping is likely to change the last bits.
        y[i] = 1e6 + std::sin(0.001 * i) * 50.0 + (i % 101) * 0.37;
        // The stored X values rise unevenly, by 2.25 four times and then by 1 (8 + 1 = 9 is
        // followed by 10), so no single interval can stand in for them.
        x[i] = storedX ? i * 2.0 + (i % 5) * 0.25 : double(i);
    }
    for (int i : missing)
        y[i] = Gap;
    AnalysisFixture f;
    const CDataBranch* series = f.AddSeries(y, 0.002, x);
    const CStatisticsInfo info = f.functions.FunctionStatistics(series->Key(), start, end);

    const int from = start < 0 ? 0 : start;
    const int to = end < 0 ? count - 1 : end;
    V xs;
    V ys;
    for (int i = from; i <= to; ++i)
        if (y.at(i) != Gap) {
            xs.append(x.at(i));
            ys.append(y.at(i));
        }
    const CStatisticsInfo copied = AnalysisMath::Statistics(xs, ys, 0.002);
    QCOMPARE(info.count, ys.size());
    const V figures {
        info.sum, info.mean, info.median, info.min, info.max, info.standardDeviation, info.area, info.rate};
    const V expected {copied.sum, copied.mean, copied.median, copied.min, copied.max, copied.standardDeviation,
        copied.area, copied.rate};
    // Comparing the bytes is stricter than ==, which takes 0.0 and -0.0 as equal. The count is an
    // integer and was compared on its own above.
    QVERIFY(std::memcmp(figures.constData(), expected.constData(), size_t(figures.size()) * sizeof(double)) == 0);
}

// The dialog takes no copy of the range when it starts (the GUI thread would
// wait on it): the computation reads the samples as they are when it runs,
// and a reading revoked before gives nothing.
void StatisticsTest::theRangeIsReadByTheComputationNotWhenTheDialogStarts()
{
    AnalysisFixture f;
    CDataBranch* series = f.AddSeries({1, 2, 3, 4}, 0.5);
    const CStatisticsSource source = f.functions.StatisticsSource(series->Key(), -1, -1);
    // The source was made while the last sample was still 4. A maximum of 8 therefore proves that
    // the sample was read after this change.
    QVERIFY(series->SetYSample(3, 8.0));
    QCOMPARE(CFunctions::FunctionStatistics(source).max, 8.0);
    // A revoked source is still valid to pass on: it gives a count of 0, as an empty range does.
    source.Revoke();
    QCOMPARE(CFunctions::FunctionStatistics(source).count, 0);
}

QTEST_MAIN(StatisticsTest)
#include "tst_statistics.moc"
