// Averaging: the moving average of a small series for each preset and a custom
// width, over the cursors' range in either order and with missing cursors,
// the window mean at the edges, the precision of a long run of windows far
// from zero, and the averaging dialog's presets, name, result, and its layout
// left to right and right to left.
#include "AnalysisFixture.h"
#include "HubSpy.h"
#include "analysis/AnalysisHost.h"
#include "analysis/AverageDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

namespace {

// Stands in for the history tree: insertChild only records the pair (parent key, new key). The
// dialog hands its result to nobody else here, so the tests read the second of the pair to find
// the new series in the store.
class TestHistory : public IAnalysisHost
{
public:
    void insertChild(int parentKey, int key) override { inserted.append({parentKey, key}); }
    void ExpandLastBranch() override { }
    bool RunInProgress() const override { return false; }
    QList<QPair<int, int>> inserted;
};

QVector<double> OneToTen()
{
    return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}

// The mean of values first ... last, cut at the ends.
double Mean(const QVector<double>& values, int first, int last)
{
    // A second way to the same mean, independent of the library: each window is summed afresh.
    // Both ends are clamped to the series, so for ten values first -1 and last 1 add indexes 0 and
    // 1 and divide by 2. A range wholly outside the series would divide zero by zero, so callers
    // pass windows around an index that exists.
    double sum = 0.0;
    int n = 0;
    for (int i = qMax(first, 0); i <= qMin(last, values.size() - 1); ++i, ++n)
        sum += values.at(i);
    return sum / n;
}

} // namespace

// QTest runs each private slot as a test, in the order declared; a slot ending in _data fills the
// table for the slot of the same name, which then runs once for each row and reads it with QFETCH.
class AveragingTest : public QObject
{
    Q_OBJECT

private slots:
    void windowMeanIsCutAtTheEnds_data();
    void windowMeanIsCutAtTheEnds();
    void averageOverTheCursorRange_data();
    void averageOverTheCursorRange();
    void aLongWindowIsHalfTheSeries();
    void missingSamplesTakePartInNoMean();
    void aLongRunFarFromZeroKeepsItsLastDigits_data();
    void aLongRunFarFromZeroKeepsItsLastDigits();
    void tooFewSamplesMakeNothing();
    void dialogPresetsAndCustomWidth_data();
    void dialogPresetsAndCustomWidth();
    void dialogOffersThePresetsThatFit_data();
    void dialogOffersThePresetsThatFit();
    void dialogNamesListsAndAnnouncesTheResult();
    void dialogLaysItselfOutEitherWay_data();
    void dialogLaysItselfOutEitherWay();
};

void AveragingTest::windowMeanIsCutAtTheEnds_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("mean");
    QTest::newRow("width 1: the value") << 4 << 1 << 5.0;
    QTest::newRow("width 2: it and the next") << 4 << 2 << 5.5;
    QTest::newRow("width 3, centred") << 4 << 3 << 5.0;
    // An even width has no middle sample, and the extra one is taken after the position: at index
    // 4 the window is indexes 3 to 6, values 4, 5, 6, 7, mean 5.5.
    QTest::newRow("width 4: one before, two after") << 4 << 4 << 5.5;
    // Two before and two after are wanted, but index 0 has none before it: values 1, 2, 3 remain
    // and are divided by 3, not 5, which gives 2.
    QTest::newRow("width 5 at the start") << 0 << 5 << 2.0;
    QTest::newRow("width 5 at the end") << 9 << 5 << 9.0;
}

void AveragingTest::windowMeanIsCutAtTheEnds()
{
    QFETCH(int, position);
    QFETCH(int, width);
    QFETCH(double, mean);
    QCOMPARE(CFunctions::FunctionAverage(OneToTen(), position, width), mean);
    // An empty series answers 0, not the NaN that dividing by no samples would give.
    QCOMPARE(CFunctions::FunctionAverage({}, 0, 3), 0.0);
}

void AveragingTest::averageOverTheCursorRange_data()
{
    // The cursors choose which samples get a mean, not which samples a mean may use. Over 2 ... 6
    // with width 3, the first mean takes index 1 too: (2 + 3 + 4) / 3 = 3.
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    const QVector<double> all {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("minimal, whole series") << 3 << -1 << -1 << all
                                           << QVector<double> {1.5, 2, 3, 4, 5, 6, 7, 8, 9, 9.5};
    QTest::newRow("low") << 5 << -1 << -1 << all << QVector<double> {2, 2.5, 3, 4, 5, 6, 7, 8, 8.5, 9};
    // Half the series (5): two before, the sample and two after.
    QTest::newRow("medium, shortened") << 11 << -1 << -1 << all << QVector<double> {2, 2.5, 3, 4, 5, 6, 7, 8, 8.5, 9};
    // Seven shortened to half the series: two on each side.
    QTest::newRow("custom 7 over 2 ... 6") << 7 << 2 << 6 << QVector<double> {2, 3, 4, 5, 6}
                                           << QVector<double> {3, 4, 5, 6, 7};
    QTest::newRow("cursors reversed") << 3 << 6 << 2 << QVector<double> {2, 3, 4, 5, 6}
                                      << QVector<double> {3, 4, 5, 6, 7};
    // With one cursor missing (-1) the other is ignored and the whole series is averaged.
    QTest::newRow("first cursor only") << 3 << 4 << -1 << all
                                       << QVector<double> {1.5, 2, 3, 4, 5, 6, 7, 8, 9, 9.5};
    // A start below -1 together with a real end is a range cut to the series, not a missing
    // cursor: -5 ... 2 becomes 0 ... 2.
    QTest::newRow("negative start") << 3 << -5 << 2 << QVector<double> {0, 1, 2} << QVector<double> {1.5, 2, 3};
    QTest::newRow("end past the series") << 3 << 7 << 40 << QVector<double> {7, 8, 9}
                                         << QVector<double> {8, 9, 9.5};
}

void AveragingTest::averageOverTheCursorRange()
{
    QFETCH(int, width);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    AnalysisFixture f;
    // An interval other than the fixture's default of 1.0, and a prefix set by hand, so that the
    // checks below show both are carried over from the source. X stays 0, 1, 2 ... whatever the
    // interval.
    CDataBranch* source = f.AddSeries(OneToTen(), 0.25);
    source->SetUnitPrefix(2);
    const CDataBranch* result = f.functions.CalculateArraysAverage(source, width, start, end, QStringLiteral("Smooth"));
    QVERIFY(result);
    COMPARE_SAMPLES(result, x, y, 1e-12);
    QCOMPARE(result->Name(), QStringLiteral("Smooth"));
    QCOMPARE(result->Unit(), QStringLiteral("m"));
    QCOMPARE(int(result->UnitPrefix()), 2);
    QCOMPARE(result->SampleInterval(), 0.25);
    QCOMPARE(result->Kind(), int(SpecialSensorFunction));
    // The link is checked from both sides: the result names the source as its owner, and the
    // source lists the result among its children.
    QCOMPARE(result->OwnerKey(), source->Key());
    QVERIFY(source->ChildKeys().GetRange(0).contains(result->Key()));
}

void AveragingTest::aLongWindowIsHalfTheSeries()
{
    AnalysisFixture f;
    QVector<double> values;
    // Values off a straight line: on a line every centred window has the same mean away from the
    // ends, and a wrong width would go unnoticed there.
    for (int i = 0; i < 30; ++i)
        values.append(i * i % 7);
    CDataBranch* source = f.AddSeries(values);
    // An empty name asks the library to make one from the source's, checked at the end.
    const CDataBranch* result = f.functions.CalculateArraysAverage(source, 41, -1, -1, QString());
    QVERIFY(result);
    // 15 values: seven before each sample, the sample and seven after.
    QVector<double> expected;
    for (int p = 0; p < 30; ++p)
        expected.append(Mean(values, p - 7, p + 7));
    COMPARE_SAMPLES(result, AnalysisFixture::Xs(source), expected, 1e-12);
    QCOMPARE(result->Name(), QStringLiteral("Avg(Position)"));
}

void AveragingTest::missingSamplesTakePartInNoMean()
{
    AnalysisFixture f;
    CDataBranch* source = f.AddSeries({1, Gap, 3, 5, 7, 9});
    const CDataBranch* result = f.functions.CalculateArraysAverage(source, 3, -1, -1, QString());
    QVERIFY(result);
    // The missing sample at X 1 gets no point of its own and leaves its neighbours' divisors
    // smaller: at X 0 only the 1 counts, and at X 2 the mean is (3 + 5) / 2 = 4.
    COMPARE_SAMPLES(result, QVector<double>({0, 2, 3, 4, 5}), QVector<double>({1, 4, 5, 7, 8}), 1e-12);
}

void AveragingTest::aLongRunFarFromZeroKeepsItsLastDigits_data()
{
    QTest::addColumn<bool>("gaps"); // samples missing here and there
    QTest::newRow("none missing") << false;
    QTest::newRow("samples missing") << true;
}

// A million samples of 1e6 plus noise finer than the window sum's last digit
// (whole multiples of 2^-30 below 1e-3), a window of 1001: a running sum in
// plain double drifts by the rounding of each of its two million steps, to
// about a hundred units of the mean's last digit. The expected means come
// from exact integer sums of the noise, so the tolerance (4 units of the
// last digit of 1e6, 2^-31) leaves room only for the last roundings.
void AveragingTest::aLongRunFarFromZeroKeepsItsLastDigits()
{
    QFETCH(bool, gaps);
    constexpr int Count = 1000000;
    constexpr long Width = 1001;
    constexpr double Offset = 1e6;
    const double unit = std::ldexp(1.0, -30);
    // A fixed seed gives the same noise on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    QVector<qint64> noise(Count);
    QVector<double> y(Count);
    for (int i = 0; i < Count; ++i) {
        noise[i] = random.bounded(1 << 20);
        // The sum is exact: the whole part of 1e6 takes 20 bits and the noise 30 more below the
        // point, within a double's 53. The stored samples therefore match the integers in noise,
        // and the expected means can be built from those.
        y[i] = Offset + double(noise[i]) * unit;
    }
    // The gaps lie 9973 samples apart, further than a window is wide, so a window holds one at
    // most and full windows divide by 1000 or 1001. The noise under a gap stays in its array; the
    // loops below must skip it by looking at y.
    for (int i = 1234; gaps && i < Count; i += 9973)
        y[i] = Gap;
    AnalysisFixture f;
    CDataBranch* source = f.AddSeries(y);
    const CDataBranch* result = f.functions.CalculateArraysAverage(source, Width, -1, -1, QString());
    QVERIFY(result);
    const QVector<double> gotX = AnalysisFixture::Xs(result);
    const QVector<double> gotY = AnalysisFixture::Ys(result);

    const long back = (Width - 1) / 2;
    const long ahead = Width / 2;
    // The window is low up to but not including high, and sum and present describe just the
    // samples in it that are not missing. Both ends only move forward, so each sample is added
    // once and taken off at most once. The integer sum has no rounding to carry along: it stays
    // near 1001 times 2^20, far within 64 bits.
    qint64 sum = 0;
    int present = 0;
    long low = 0;
    long high = 0;
    int k = 0;
    double worst = 0.0;
    for (long p = 0; p < Count; ++p) {
        for (; high <= qMin<long>(Count - 1, p + ahead); ++high) {
            if (y.at(int(high)) != Gap) {
                sum += noise.at(int(high));
                ++present;
            }
        }
        for (; low < p - back; ++low) {
            if (y.at(int(low)) != Gap) {
                sum -= noise.at(int(low));
                --present;
            }
        }
        // Only after the window has moved: a missing sample yields no result, yet the sums must
        // stay in step with p. It also keeps present above zero below, as the sample at p is then
        // in its own window.
        if (y.at(int(p)) == Gap)
            continue;
        // k counts the results met so far and lags behind p by the gaps passed. It is checked
        // first because a result that is too short would otherwise be read past its end.
        QVERIFY(k < gotY.size());
        QCOMPARE(gotX.at(k), double(p));
        const double expected = Offset + double(sum) * unit / present;
        // Only the largest error is kept and checked once after the loop, so a failure tells the
        // worst case rather than the first.
        worst = qMax(worst, std::fabs(gotY.at(k) - expected));
        ++k;
    }
    // No results are left over beyond those expected.
    QCOMPARE(k, gotY.size());
    QVERIFY2(worst <= std::ldexp(1.0, -31), qPrintable(QStringLiteral("off by %1").arg(worst, 0, 'g', 3)));
}

void AveragingTest::tooFewSamplesMakeNothing()
{
    AnalysisFixture f;
    CDataBranch* one = f.AddSeries({4});
    // Counted with the first series already in, so the one more expected at the end is the second
    // source: neither refused call may leave a series behind.
    const int series = f.store.GetNumDataBranches();
    QVERIFY(!f.functions.CalculateArraysAverage(one, 3, -1, -1, QString()));
    CDataBranch* ten = f.AddSeries(OneToTen());
    // Both cursors on one sample make a range of one, refused like a series of one, with a message
    // of its own.
    QVERIFY(!f.functions.CalculateArraysAverage(ten, 3, 4, 4, QString()));
    QCOMPARE(f.store.GetNumDataBranches(), series + 1);
    QCOMPARE(f.prompts.texts(), QStringList({"Too few samples.", "Too few samples."}));
}

void AveragingTest::dialogPresetsAndCustomWidth_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("points"); // custom: the spin box's value
    QTest::addColumn<int>("width");
    // The spin box shows the samples on each side, the width is twice that and one: 5 gives 11, 20
    // gives 41, and 3 set by hand gives 7.
    QTest::addColumn<int>("shown"); // the spin box
    QTest::newRow("minimal") << "minimalRadioButton" << 0 << 3 << 1;
    QTest::newRow("low") << "lowRadioButton" << 0 << 5 << 2;
    QTest::newRow("medium") << "mediumRadioButton" << 0 << 11 << 5;
    QTest::newRow("high") << "highRadioButton" << 0 << 41 << 20;
    QTest::newRow("custom") << "customRadioButton" << 3 << 7 << 3;
}

void AveragingTest::dialogPresetsAndCustomWidth()
{
    QFETCH(QString, button);
    QFETCH(int, points);
    QFETCH(int, width);
    QFETCH(int, shown);
    AnalysisFixture f;
    TestHistory history;
    QVector<double> values;
    // A hundred samples let even the widest preset, 41, stay under half the series, so no width is
    // shortened. The series must also be long enough for the preset to be offered, as click() does
    // nothing on a disabled button.
    for (int i = 0; i < 100; ++i)
        values.append(i % 9);
    CDataBranch* source = f.AddSeries(values);
    AverageDialog dialog(CAverageDialogParts {f.functions, f.store, f.hub, history});
    dialog.init(source->Key(), -1, -1);
    // Opened on the minimal preset, no button checked.
    QCOMPARE(dialog.WindowWidth(), 3);
    QVERIFY(!dialog.findChild<QRadioButton*>(QStringLiteral("minimalRadioButton"))->isChecked());
    auto* spin = dialog.findChild<QSpinBox*>(QStringLiteral("pointsCombo"));
    QVERIFY(!spin->isEnabled());
    QCOMPARE(spin->maximum(), 25);

    dialog.findChild<QRadioButton*>(button)->click();
    QCOMPARE(spin->isEnabled(), points > 0);
    if (points > 0)
        spin->setValue(points);
    QCOMPARE(spin->value(), shown);
    QCOMPARE(dialog.WindowWidth(), width);
    dialog.findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    QCOMPARE(history.inserted.size(), 1);
    const CDataBranch* result = f.store.GetDataBranch(history.inserted.first().second);
    QVERIFY(result);
    QVector<double> expected;
    // Every width in the table is odd, so the window reaches equally far to both sides.
    const int half = width / 2;
    for (int p = 0; p < 100; ++p)
        expected.append(Mean(values, p - half, p + half));
    COMPARE_SAMPLES(result, AnalysisFixture::Xs(source), expected, 1e-12);
}

void AveragingTest::dialogOffersThePresetsThatFit_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("enabled"); // minimal, low, medium, high, custom
    QTest::addColumn<QString>("customText");
    // The upper number in the text is a quarter of the count, rounded down: 3 gives 0, 4 gives 1,
    // 10 gives 2. In the rows where it is 0, the custom button is disabled too.
    QTest::newRow("empty") << 0 << "M" << "Custom  (0 - 0)";
    QTest::newRow("three samples") << 3 << "M" << "Custom  (0 - 0)";
    QTest::newRow("four samples") << 4 << "MLC" << "Custom  (0 - 1)";
    QTest::newRow("ten samples") << 10 << "MLMC" << "Custom  (0 - 2)";
    QTest::newRow("forty samples") << 40 << "MLMHC" << "Custom  (0 - 10)";
}

void AveragingTest::dialogOffersThePresetsThatFit()
{
    QFETCH(int, count);
    QFETCH(QString, enabled);
    QFETCH(QString, customText);
    AnalysisFixture f;
    TestHistory history;
    CDataBranch* source = f.AddSeries(QVector<double>(count, 1.0));
    AverageDialog dialog(CAverageDialogParts {f.functions, f.store, f.hub, history});
    dialog.init(source->Key(), -1, -1);
    const char* buttons[] = {"minimalRadioButton", "lowRadioButton", "mediumRadioButton", "highRadioButton",
        "customRadioButton"};
    QString seen;
    // Goes in step with buttons. M stands for both minimal and medium, so it is the place that
    // tells them apart: "MLMC" is minimal, low, medium and custom.
    const char letters[] = {'M', 'L', 'M', 'H', 'C'};
    for (int i = 0; i < 5; ++i)
        if (dialog.findChild<QRadioButton*>(QLatin1String(buttons[i]))->isEnabled())
            seen += QLatin1Char(letters[i]);
    QCOMPARE(seen, enabled);
    QCOMPARE(dialog.findChild<QRadioButton*>(QStringLiteral("customRadioButton"))->text(), customText);
    QCOMPARE(dialog.findChild<QSpinBox*>(QStringLiteral("pointsCombo"))->minimum(), 1);
}

void AveragingTest::dialogNamesListsAndAnnouncesTheResult()
{
    AnalysisFixture f;
    TestHistory history;
    CDataBranch* source = f.AddSeries(OneToTen());
    source->Rename(QStringLiteral("Pressure"));
    HubSpy announced(&f.hub, &CPradovalSignals::newFunctionData);
    {
        AverageDialog dialog(CAverageDialogParts {f.functions, f.store, f.hub, history});
        // Cursors in reverse order, and no preset chosen: the result below must cover 2 ... 7 with
        // the minimal width of 3, its first value (2 + 3 + 4) / 3 = 3.
        dialog.init(source->Key(), 7, 2);
        QSignalSpy finished(&dialog, &QDialog::finished);
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("nameEdit"))->text(), QStringLiteral("Average(Pressure)"));
        dialog.findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
        QCOMPARE(finished.count(), 1);
        // The dialog finishes with 0 for OK and, further down, -1 for cancel. These are not
        // QDialog's Accepted (1) and Rejected (0), so code waiting on the dialog must not compare
        // with those.
        QCOMPARE(finished.first().first().toInt(), 0);
    }
    QCOMPARE(history.inserted.size(), 1);
    const CDataBranch* result = f.store.GetDataBranch(history.inserted.first().second);
    QCOMPARE(history.inserted.first().first, source->Key());
    QCOMPARE(result->Name(), QStringLiteral("Average(Pressure)"));
    COMPARE_SAMPLES(result, QVector<double>({2, 3, 4, 5, 6, 7}), QVector<double>({3, 4, 5, 6, 7, 8}), 1e-12);
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.first().at(0).toInt(), result->Key());
    QCOMPARE(announced.first().at(1).toInt(), source->Key());
    QCOMPARE(announced.first().at(2).toInt(), -1);

    // The name cleared: the library's own.
    AverageDialog dialog(CAverageDialogParts {f.functions, f.store, f.hub, history});
    dialog.init(source->Key(), -1, -1);
    dialog.findChild<QLineEdit*>(QStringLiteral("nameEdit"))->clear();
    dialog.findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    QCOMPARE(f.store.GetDataBranch(history.inserted.last().second)->Name(), QStringLiteral("Avg(Pressure)"));

    // Cancel makes nothing.
    AverageDialog cancelled(CAverageDialogParts {f.functions, f.store, f.hub, history});
    cancelled.init(source->Key(), -1, -1);
    QSignalSpy finished(&cancelled, &QDialog::finished);
    cancelled.findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
    QCOMPARE(finished.first().first().toInt(), -1);
    // The two entries are those of the two dialogs ended with OK.
    QCOMPARE(history.inserted.size(), 2);
}

void AveragingTest::dialogLaysItselfOutEitherWay_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

void AveragingTest::dialogLaysItselfOutEitherWay()
{
    QFETCH(bool, rightToLeft);
    // As the program lays itself out under Hebrew.
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    AnalysisFixture f;
    TestHistory history;
    CDataBranch* source = f.AddSeries(OneToTen());
    AverageDialog dialog(CAverageDialogParts {f.functions, f.store, f.hub, history});
    dialog.init(source->Key(), -1, -1);
    dialog.show();
    // Put back before the first check, because a failing check returns from the function at once
    // and would leave the direction set for the tests after it.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const auto find = [&dialog](const char* name) { return dialog.findChild<QWidget*>(QLatin1String(name)); };
    // Positions are taken in the dialog's coordinates, since a widget's own x() counts from its
    // parent and the widgets compared may have different parents.
    const auto x = [&dialog](QWidget* w) { return w->mapTo(&dialog, QPoint(0, 0)).x(); };

    // Cancel stands right of OK either way.
    QVERIFY(x(find("cancelButton")) > x(find("OKButton")));
    QVERIFY(!find("customRadioButton")->isRightToLeft());
    // The names stand before their fields in the reading direction, wholly
    // inside their rows.
    for (auto [label, field] : {std::pair {"label", "nameEdit"}, std::pair {"label_2", "pointsCombo"}}) {
        // Compares two truths: the label's left edge lies beyond the field's exactly when the
        // layout runs right to left.
        QCOMPARE(x(find(label)) > x(find(field)), rightToLeft);
        const QWidget* row = find(label)->parentWidget();
        // geometry() is in the parent's coordinates, so these checks hold only while label and
        // field are both direct children of the row. The widget's name is the message on failure.
        QVERIFY2(row->rect().contains(find(label)->geometry()), label);
        QVERIFY2(row->rect().contains(find(field)->geometry()), field);
    }
}

// Makes the QApplication that the dialogs need before the tests run.
QTEST_MAIN(AveragingTest)
#include "tst_averaging.moc"
