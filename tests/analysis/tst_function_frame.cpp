// The frame every analysis function shares: the sample range, the time of a
// sample, how a result series is made and related to its source, what the
// dispatcher does with each id, and how a failure is told and leaves the
// store as it was.
#include "AnalysisFixture.h"

#include <QTest>

// Qt Test runs a slot once for each row of the slot with the same name and the ending _data, and
// the others once. Every test builds its own AnalysisFixture, so no series or message passes from
// one test to the next.
class FunctionFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void sampleRangeIsNormalised_data();
    void sampleRangeIsNormalised();
    void timesAreSampleNumbersTimesTheInterval();
    void resultSeriesPairsItsValuesAndBelongsToItsSource();
    void fittedCurveIsAlsoListedAmongTheSourcesCurves();
    void idsWithoutASeriesResultMakeNothing_data();
    void idsWithoutASeriesResultMakeNothing();
    void missingSourcesMakeNothingWithoutMessage();
    void failureIsToldAndLeavesTheStoreAsItWas();
    void unitPrefixFollowsTheArgument_data();
    void unitPrefixFollowsTheArgument();
};

// The two ends are inclusive, so 100 samples give 0 to 99. An end of -1 discards a valid start too
// (5 and -1 become 0 and 99), while a start of -5 with a valid end is only raised to 0. A pair
// wholly beyond the series widens to all of it and does not become empty.
void FunctionFrameTest::sampleRangeIsNormalised_data()
{
    QTest::addColumn<long>("start");
    QTest::addColumn<long>("end");
    QTest::addColumn<long>("count");
    QTest::addColumn<long>("expectedStart");
    QTest::addColumn<long>("expectedEnd");

    QTest::newRow("no cursors: the whole series") << -1L << -1L << 100L << 0L << 99L;
    QTest::newRow("one cursor: the whole series") << 5L << -1L << 100L << 0L << 99L;
    QTest::newRow("cursors in reverse order") << 80L << 20L << 100L << 20L << 80L;
    QTest::newRow("both beyond the end") << 150L << 170L << 100L << 0L << 99L;
    QTest::newRow("start before the series") << -5L << 40L << 100L << 0L << 40L;
    QTest::newRow("end beyond the series") << 10L << 250L << 100L << 10L << 99L;
    QTest::newRow("one sample") << 7L << 7L << 100L << 7L << 7L;
    // The last index is count - 1, here -1, which lies below the start. A loop from start to end
    // inclusive then runs zero times.
    QTest::newRow("empty series: empty range") << -1L << -1L << 0L << 0L << -1L;
}

void FunctionFrameTest::sampleRangeIsNormalised()
{
    QFETCH(long, start);
    QFETCH(long, end);
    QFETCH(long, count);
    // The two limits are corrected in place: start and end are both the input and what QTEST
    // compares with the expected columns.
    CFunctions::ValidateStartEndIndexes(start, end, count);
    QTEST(start, "expectedStart");
    QTEST(end, "expectedEnd");
}

void FunctionFrameTest::timesAreSampleNumbersTimesTheInterval()
{
    AnalysisFixture f;
    const CDataBranch* series = f.AddSeries({5, 6, 7}, 0.1);
    QVector<double> times {42}; // emptied first
    CFunctions::CreateTimeArray(series, {0, 1, 2}, times);
    // Sample 2 at an interval of 0.1 lies at 0.2. Had the 42 been kept, the vector would hold four
    // values and not three.
    QCOMPARE(times, (QVector<double> {0.0, 0.1, 0.2}));
}

void FunctionFrameTest::resultSeriesPairsItsValuesAndBelongsToItsSource()
{
    AnalysisFixture f;
    CDataBranch* source = f.AddSeries({1, 2, 3});
    // Ten X values against eight Y values: the shorter vector decides, so X 8 and 9 have no
    // partner and the result holds eight samples.
    const QVector<double> x {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const QVector<double> y {10, 11, 12, 13, 14, 15, 16, 17};

    CDataBranch* result = f.functions.AddFunctionBranch(
        source->Key(), x, y, "Name", "Text", 0.25, "V", UnitPrefixMilli, SpecialSensorFunction);
    QVERIFY(result);
    // Kept as a number because result must not be used once the store has deleted the series; the
    // last check looks it up by this key.
    const int key = result->Key();
    COMPARE_SAMPLES(result, x.mid(0, 8), y, 0.0); // the surplus X values dropped
    QCOMPARE(result->Kind(), int(SpecialSensorFunction));
    QCOMPARE(result->OwnerKey(), source->Key());
    QCOMPARE(result->ParentKey(), -1); // no fitted curve
    QCOMPARE(result->Name(), QStringLiteral("Name"));
    QCOMPARE(result->Description(), QStringLiteral("Text"));
    QCOMPARE(result->Unit(), QStringLiteral("V"));
    QCOMPARE(result->UnitPrefix(), short(UnitPrefixMilli));
    QCOMPARE(result->SampleInterval(), 0.25);
    QCOMPARE(result->SensorListIndex(), -1);
    QCOMPARE(result->MeasurementIndex(), -1);
    // The link runs both ways: the result names its source as owner, and the source lists the
    // result among its children. A change to one side has to keep the other in step.
    QCOMPARE(source->ChildKeys().GetRange(0), QVector<int> {key});
    QVERIFY(source->FitKeys().GetRange(0).isEmpty());
    QVERIFY(!f.store.GetDataFolderByBranch(key)); // it belongs to its source, not to a run

    // Deleting the source deletes what was computed from it.
    f.store.DeleteDataBranch(source->Key());
    QVERIFY(!f.store.GetDataBranch(key));
}

void FunctionFrameTest::fittedCurveIsAlsoListedAmongTheSourcesCurves()
{
    AnalysisFixture f;
    CDataBranch* source = f.AddSeries({1, 2, 3});
    CDataBranch* curve
        = f.functions.AddFunctionBranch(source->Key(), {0, 1}, {1, 2}, "", "", 1.0, "m", 0, SpecialSensorFittedCurve);
    QVERIFY(curve);
    // A fitted curve has its source as parent, where a plain function result has -1.
    QCOMPARE(curve->ParentKey(), source->Key());
    // The same key stands in both lists. Code that removes a curve has to take it out of the
    // children and of the fits.
    QCOMPARE(source->ChildKeys().GetRange(0), QVector<int> {curve->Key()});
    QCOMPARE(source->FitKeys().GetRange(0), QVector<int> {curve->Key()});
}

void FunctionFrameTest::idsWithoutASeriesResultMakeNothing_data()
{
    QTest::addColumn<short>("id");
    QTest::newRow("Fourier transform (two series, its own entry point)") << short(FunctionIdFourier);
    QTest::newRow("blood pressure (a message, no series)") << short(FunctionIdBloodPressure);
    QTest::newRow("id 40") << short(40);
    QTest::newRow("negative id") << short(-1);
}

void FunctionFrameTest::idsWithoutASeriesResultMakeNothing()
{
    QFETCH(short, id);
    AnalysisFixture f;
    const CDataBranch* source = f.AddSeries({1, 2, 3, 4});
    const int before = f.store.GetNumDataBranches();
    // The source exists and holds four samples, so the null result can come from the id alone.
    QVERIFY(!f.functions.QuickFunctions(id, source->Key(), false, -1, -1, -1, false, -1, 1, 1, 0, "R", "", 2));
    QCOMPARE(f.store.GetNumDataBranches(), before);
    // Silence is part of the rule here: a failed computation gives a message, an id without a
    // series result does not.
    QVERIFY(f.prompts.messages.isEmpty());
}

void FunctionFrameTest::missingSourcesMakeNothingWithoutMessage()
{
    AnalysisFixture f;
    const CDataBranch* source = f.AddSeries({1, 2, 3, 4});
    const int before = f.store.GetNumDataBranches();
    // A first source that is gone.
    QVERIFY(!f.functions.QuickFunctions(FunctionIdLinear, 999, false, -1, -1, -1, false, -1, 1, 0, 0, "R", "", 2));
    // A two-series function without its second source.
    for (short id : {FunctionIdAdd, FunctionIdSubtract, FunctionIdMultiply, FunctionIdDivide}) {
        // The second source is absent in two ways: -1 means none was given, and 999 in the next
        // call is a key that finds no series.
        QVERIFY(!f.functions.QuickFunctions(id, source->Key(), false, -1, -1, -1, false, -1, 1, 1, 0, "R", "", 2));
        QVERIFY(!f.functions.QuickFunctions(id, source->Key(), false, -1, -1, 999, false, -1, 1, 1, 0, "R", "", 2));
    }
    QCOMPARE(f.store.GetNumDataBranches(), before);
    QVERIFY(f.prompts.messages.isEmpty());
}

void FunctionFrameTest::failureIsToldAndLeavesTheStoreAsItWas()
{
    AnalysisFixture f;
    // The third sample is 0, which has no logarithm. The other samples would give 0, 1 and 2, yet
    // the one bad value fails the whole function and no shortened series is kept.
    CDataBranch* source = f.AddSeries({1, 10, 0, 100});
    const int before = f.store.GetNumDataBranches();
    QVERIFY(
        !f.functions.QuickFunctions(FunctionIdLog10, source->Key(), false, -1, -1, -1, false, -1, 1, 1, 0, "R", "", 2));
    QCOMPARE(f.store.GetNumDataBranches(), before);
    // A child key left behind would point to a series that the store does not hold, so the
    // source's list is checked besides the number of series.
    QVERIFY(source->ChildKeys().GetRange(0).isEmpty());
    QCOMPARE(f.prompts.messages.size(), 1);
    QCOMPARE(f.prompts.messages.first().icon, QMessageBox::Critical);
    QCOMPARE(f.prompts.messages.first().title, QString());
    QCOMPARE(f.prompts.messages.first().text, QStringLiteral("Invalid values."));
}

void FunctionFrameTest::unitPrefixFollowsTheArgument_data()
{
    QTest::addColumn<short>("id");
    QTest::addColumn<bool>("ofTime");
    QTest::addColumn<short>("expectedPrefix");

    // The source is given the milli prefix. A function of its values hands the prefix on, and a
    // function of its times has 0, because the prefix belongs to the values and not to the time
    // axis.
    const short milli = UnitPrefixMilli;
    QTest::newRow("linear of values") << short(FunctionIdLinear) << false << milli;
    QTest::newRow("linear of time") << short(FunctionIdLinear) << true << short(0);
    QTest::newRow("tangent of time") << short(FunctionIdTan) << true << short(0);
    QTest::newRow("reciprocal of time") << short(FunctionIdReciprocal) << true << short(0);
    QTest::newRow("derivative of values") << short(FunctionIdDerivative) << false << milli;
    QTest::newRow("derivative of time") << short(FunctionIdDerivative) << true << short(0);
    QTest::newRow("integral of values") << short(FunctionIdIntegral) << false << milli;
    QTest::newRow("integral of time") << short(FunctionIdIntegral) << true << short(0);
    QTest::newRow("add of values") << short(FunctionIdAdd) << false << milli;
    QTest::newRow("add of times keeps the first source's") << short(FunctionIdAdd) << true << milli;
}

void FunctionFrameTest::unitPrefixFollowsTheArgument()
{
    QFETCH(short, id);
    QFETCH(bool, ofTime);
    AnalysisFixture f;
    CDataBranch* source = f.AddSeries({1, 2, 3, 4}, 0.5);
    // Set before the call, because the result takes its prefix from the source while it is being
    // made.
    source->SetUnitPrefix(UnitPrefixMilli);
    source->SetUnit(QStringLiteral("mV"));
    const CDataBranch* second = f.AddSeries({4, 3, 2, 1});
    // One call serves functions of one and of two sources: the second key is passed for every row,
    // and ofTime applies to both sources alike.
    const CDataBranch* result = f.functions.QuickFunctions(
        id, source->Key(), ofTime, -1, -1, second->Key(), ofTime, -1, 1, 2, 0.1, "R", "", 2);
    QVERIFY(result);
    QTEST(result->UnitPrefix(), "expectedPrefix");
    // The interval comes from the first source, which was made with 0.5, whether its values or its
    // times were used.
    QCOMPARE(result->SampleInterval(), 0.5);
}

// No widgets are created here: the fixture records messages in a list, so an application without a
// GUI is enough.
QTEST_GUILESS_MAIN(FunctionFrameTest)
#include "tst_function_frame.moc"
