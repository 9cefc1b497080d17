// The element-wise functions: one result sample per source sample, at its X;
// arguments a function rejects may only lead or trail the result; too few
// samples and missing samples. Rows marked "differs" give the mended result
// and say what the original rule gave.
#include "AnalysisFixture.h"

#include <QTest>
#include <cmath>

namespace {
// Taken from std::exp so that the rows with 2 * e + 1 and ln e = 1 work at full double precision.
const double e = std::exp(1.0);
// Its cosine is about 6e-17, not zero, so comparing the cosine with 0 would miss the pole here;
// the tangent rows rest on that.
const double halfPi = std::acos(0.0); // the double nearest to pi / 2
} // namespace

// One table-driven test: Qt runs resultFromEachSample once for each row that the slot of the same
// name plus _data adds, so the two must be renamed together.
class ElementwiseFunctionsTest : public QObject
{
    Q_OBJECT

private slots:
    void resultFromEachSample_data();
    void resultFromEachSample();
};

// A row expects either samples, with an empty message, or a refusal, with empty vectors and the
// message's text. Its values are streamed in the order of the columns.
void ElementwiseFunctionsTest::resultFromEachSample_data()
{
    // QTest checks the type of each streamed value against its column, which is why the ids are
    // cast to short and whole numbers for double columns are written as 2.0.
    QTest::addColumn<short>("id");
    QTest::addColumn<double>("A");
    QTest::addColumn<double>("B");
    QTest::addColumn<double>("C");
    QTest::addColumn<bool>("ofTime");
    QTest::addColumn<double>("interval");
    // Both ends count: 1 and 2 take two samples, 2 and 2 take one. With -1 for both, the whole
    // series is used.
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QVector<double>>("y");
    // X is the sample's index in the whole series, neither a time nor a place in the result: at an
    // interval of 0.5 it still runs 0, 1, 2.
    QTest::addColumn<QVector<double>>("expectedX");
    QTest::addColumn<QVector<double>>("expectedY");
    QTest::addColumn<QString>("message");

    using V = QVector<double>;
    const QString none;
    const QString tooFew = QStringLiteral("Too few samples.");
    // The tangent's message has no full stop, so its row spells out its own text.
    const QString invalid = QStringLiteral("Invalid values.");

    // Valid values.
    QTest::newRow("absolute") << short(FunctionIdAbsolute) << 2.0 << -1.0 << 0.0 << false << 1.0 << -1 << -1
                              << V {1, -3} << V {0, 1} << V {2, 6} << none;
    // The differences are from the first sample, not the previous one: the last is 4 - 5 = -1, not
    // 4 - 7 = -3.
    QTest::newRow("delta Y") << short(FunctionIdDeltaY) << 0.0 << 0.0 << 0.0 << false << 1.0 << -1 << -1 << V {5, 7, 4}
                             << V {0, 1, 2} << V {0, 2, -1} << none;
    // The reference moves with the range: 7 - 7 = 0, then 4 - 7 = -3.
    QTest::newRow("delta Y from the second sample") << short(FunctionIdDeltaY) << 0.0 << 0.0 << 0.0 << false << 1.0 << 1
                                                    << 2 << V {5, 7, 4} << V {1, 2} << V {0, -3} << none;
    // Half of A times the square: 0.5 * 2 * 3 * 3 = 9, and the sign of -1 is lost.
    QTest::newRow("kinetic energy") << short(FunctionIdKineticEnergy) << 2.0 << 0.0 << 0.0 << false << 1.0 << -1 << -1
                                    << V {3, -1} << V {0, 1} << V {9, 1} << none;
    QTest::newRow("linear") << short(FunctionIdLinear) << 2.0 << 1.0 << 0.0 << false << 1.0 << -1 << -1 << V {0, 1, 2}
                            << V {0, 1, 2} << V {1, 3, 5} << none;
    // Of time, the argument is X times the interval, 0, 0.5 and 1.0; the values 7, 8 and 9 play no
    // part.
    QTest::newRow("linear of time") << short(FunctionIdLinear) << 1.0 << 0.0 << 0.0 << true << 0.5 << -1 << -1
                                    << V {7, 8, 9} << V {0, 1, 2} << V {0, 0.5, 1.0} << none;
    QTest::newRow("quadratic") << short(FunctionIdQuadratic) << 1.0 << 2.0 << 3.0 << false << 1.0 << -1 << -1
                               << V {0, 1, -2} << V {0, 1, 2} << V {3, 6, 3} << none;
    // B is squared along with the sample: 2 * (3 * 1)^2 = 18 and 2 * (3 * -2)^2 = 72.
    QTest::newRow("square") << short(FunctionIdSquare) << 2.0 << 3.0 << 0.0 << false << 1.0 << -1 << -1 << V {1, -2}
                            << V {0, 1} << V {18, 72} << none;
    QTest::newRow("exponential") << short(FunctionIdExp) << 2.0 << 1.0 << 1.0 << false << 1.0 << -1 << -1 << V {0, 1}
                                 << V {0, 1} << V {3, 2 * e + 1} << none;
    QTest::newRow("sine of time") << short(FunctionIdSin) << 2.0 << 1.0 << 0.0 << true << halfPi << -1 << -1 << V {9, 9}
                                  << V {0, 1} << V {0, 2} << none;
    // C is added after B has scaled the sample: 2 * halfPi / 2 + halfPi is pi, whose cosine is -1.
    // The first value is written as a cosine because it is not exactly 0.
    QTest::newRow("cosine with phase") << short(FunctionIdCos) << 1.0 << 2.0 << halfPi << false << 1.0 << -1 << -1
                                       << V {0, halfPi / 2} << V {0, 1} << V {std::cos(halfPi), -1} << none;
    // 1 / (y - 2): the sample 2 is the pole and leads, so the result starts at X 1 with 1 / (3 -
    // 2).
    QTest::newRow("reciprocal") << short(FunctionIdReciprocal) << 1.0 << -2.0 << 0.0 << false << 1.0 << -1 << -1
                                << V {2, 3, 4} << V {1, 2} << V {1, 0.5} << none;
    QTest::newRow("square root") << short(FunctionIdSquareRoot) << 1.0 << 1.0 << 0.0 << false << 1.0 << -1 << -1
                                 << V {-1, 4, 9} << V {1, 2} << V {2, 3} << none;
    QTest::newRow("arccosine") << short(FunctionIdArcCos) << 2.0 << 1.0 << 0.0 << false << 1.0 << -1 << -1
                               << V {1, 0, -1} << V {0, 1, 2} << V {0, 2 * halfPi, 4 * halfPi} << none;
    // B scales the argument before the range matters: 2 * 0.5 = 1 is still within it and gives
    // halfPi.
    QTest::newRow("arcsine") << short(FunctionIdArcSin) << 1.0 << 2.0 << 0.0 << false << 1.0 << -1 << -1
                             << V {0.5, 0, -0.5} << V {0, 1, 2} << V {halfPi, 0, -halfPi} << none;

    // Rejected arguments at the edges are dropped; inside the result they fail it.
    QTest::newRow("log10: leading invalid dropped") << short(FunctionIdLog10) << 1.0 << 1.0 << 0.0 << false << 1.0 << -1
                                                    << -1 << V {0, 1, 10, 100} << V {1, 2, 3} << V {0, 1, 2} << none;
    // More than one sample may go from an edge: both 0 and -1 are dropped here.
    QTest::newRow("log10: trailing run dropped") << short(FunctionIdLog10) << 1.0 << 1.0 << 0.0 << false << 1.0 << -1
                                                 << -1 << V {1, 10, 100, 0, -1} << V {0, 1, 2} << V {0, 1, 2} << none;
    QTest::newRow("log10: interior invalid") << short(FunctionIdLog10) << 1.0 << 1.0 << 0.0 << false << 1.0 << -1 << -1
                                             << V {1, 10, 0, 100} << V {} << V {} << invalid;
    QTest::newRow("ln: leading invalid dropped") << short(FunctionIdLn) << 1.0 << 1.0 << 0.0 << false << 1.0 << -1 << -1
                                                 << V {-1, 0, 1, e} << V {2, 3} << V {0, 1} << none;
    QTest::newRow("ln: interior run (differs: skipped once before, 0, 1)")
        << short(FunctionIdLn) << 1.0 << 1.0 << 0.0 << false << 1.0 << -1 << -1 << V {1, 0, e} << V {} << V {}
        << invalid;
    QTest::newRow("square root: interior invalid")
        << short(FunctionIdSquareRoot) << 1.0 << 1.0 << 0.0 << false << 1.0 << -1 << -1 << V {4, -1, 9} << V {} << V {}
        << QStringLiteral("Out of range.");
    QTest::newRow("reciprocal: pole inside") << short(FunctionIdReciprocal) << 1.0 << -2.0 << 0.0 << false << 1.0 << -1
                                             << -1 << V {1, 2, 3} << V {} << V {} << invalid;
    // The arccosine and arcsine do not drop bad edges: 1.5 is the last sample, yet the whole
    // result is refused.
    QTest::newRow("arccosine outside -1 ... 1")
        << short(FunctionIdArcCos) << 1.0 << 1.0 << 0.0 << false << 1.0 << -1 << -1 << V {0.5, 1.5} << V {} << V {}
        << QStringLiteral("ArcCos defined between [-1 , 1]");
    // Without -2 two good samples would remain, so the refusal comes from the range and not from
    // the count.
    QTest::newRow("arcsine outside -1 ... 1 at the edge")
        << short(FunctionIdArcSin) << 1.0 << 1.0 << 0.0 << false << 1.0 << -1 << -1 << V {-2, 0.5, 0} << V {} << V {}
        << QStringLiteral("ArcSin defined between [-1 , 1]");

    // The tangent's poles: a cosine near zero on either side.
    QTest::newRow("tan: pole first") << short(FunctionIdTan) << 1.0 << 1.0 << 0.0 << false << 1.0 << -1 << -1
                                     << V {halfPi, 0, halfPi / 2} << V {1, 2} << V {0, 1} << none;
    // The next double past halfPi has a small negative cosine, about -1.6e-16, so the pole must be
    // judged by the cosine's size, whatever its sign.
    QTest::newRow("tan: just past the pole (differs: a huge value before)")
        << short(FunctionIdTan) << 1.0 << 1.0 << 0.0 << false << 1.0 << -1 << -1
        << V {0, halfPi / 2, std::nextafter(halfPi, 4.0)} << V {0, 1} << V {0, 1} << none;
    QTest::newRow("tan: pole at -pi/2 (differs: a huge value before)")
        << short(FunctionIdTan) << 1.0 << 1.0 << 0.0 << false << 1.0 << -1 << -1 << V {-halfPi, 0, halfPi / 2}
        << V {1, 2} << V {0, 1} << none;
    QTest::newRow("tan: pole inside") << short(FunctionIdTan) << 1.0 << 1.0 << 0.0 << false << 1.0 << -1 << -1
                                      << V {0, halfPi, 1} << V {} << V {} << QStringLiteral("Invalid values");
    // The arguments are X * 1 + halfPi, so the pole falls on X 0 although every sample is 5.
    QTest::newRow("tan of time: pole from the phase")
        << short(FunctionIdTan) << 1.0 << 1.0 << halfPi << true << 1.0 << -1 << -1 << V {5, 5, 5} << V {1, 2}
        << V {std::tan(1 + halfPi), std::tan(2 + halfPi)} << none;

    // Too few samples.
    QTest::newRow("one sample") << short(FunctionIdLinear) << 1.0 << 0.0 << 0.0 << false << 1.0 << -1 << -1 << V {5}
                                << V {} << V {} << tooFew;
    QTest::newRow("empty series") << short(FunctionIdAbsolute) << 1.0 << 1.0 << 0.0 << false << 1.0 << -1 << -1 << V {}
                                  << V {} << V {} << tooFew;
    // The one sample in the range is 1, a valid argument, so only the count can refuse it.
    QTest::newRow("arccosine of one sample (differs: a one-sample series before)")
        << short(FunctionIdArcCos) << 1.0 << 1.0 << 0.0 << false << 1.0 << 2 << 2 << V {0, 0, 1} << V {} << V {}
        << tooFew;
    // The count is taken after the edges are dropped: three samples go in, but only the 5 is left.
    QTest::newRow("log10 with one valid sample (differs: \"Invalid values.\" before)")
        << short(FunctionIdLog10) << 1.0 << 1.0 << 0.0 << false << 1.0 << -1 << -1 << V {0, 0, 5} << V {} << V {}
        << tooFew;

    // Missing samples take part in nothing.
    QTest::newRow("linear skips a missing sample") << short(FunctionIdLinear) << 2.0 << 1.0 << 0.0 << false << 1.0 << -1
                                                   << -1 << V {1, Gap, 3} << V {0, 2} << V {3, 7} << none;
    // Time is still counted from X 0, so the first result is 1 and not 0.
    QTest::newRow("linear of time skips a missing sample")
        << short(FunctionIdLinear) << 1.0 << 0.0 << 0.0 << true << 1.0 << -1 << -1 << V {Gap, 1, 1} << V {1, 2}
        << V {1, 2} << none;
    // The reference is 5, the first value present, rather than the missing sample at X 0.
    QTest::newRow("delta Y from the first sample present")
        << short(FunctionIdDeltaY) << 0.0 << 0.0 << 0.0 << false << 1.0 << -1 << -1 << V {Gap, 5, 7} << V {1, 2}
        << V {0, 2} << none;
    // A rejected argument in this place would fail the result; a missing one just leaves X 1 out.
    QTest::newRow("a missing sample is no rejected argument (differs: \"Invalid values.\" before)")
        << short(FunctionIdLog10) << 1.0 << 1.0 << 0.0 << false << 1.0 << -1 << -1 << V {1, Gap, 100} << V {0, 2}
        << V {0, 2} << none;
    QTest::newRow("only missing samples") << short(FunctionIdAbsolute) << 1.0 << 1.0 << 0.0 << false << 1.0 << -1 << -1
                                          << V {Gap, Gap, Gap} << V {} << V {} << tooFew;
}

void ElementwiseFunctionsTest::resultFromEachSample()
{
    QFETCH(short, id);
    QFETCH(double, A);
    QFETCH(double, B);
    QFETCH(double, C);
    QFETCH(bool, ofTime);
    QFETCH(double, interval);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QVector<double>, y);
    QFETCH(QVector<double>, expectedX);
    QFETCH(QVector<double>, expectedY);
    QFETCH(QString, message);

    // Each row gets its own fixture, so no message or series is left over from the row before.
    AnalysisFixture f;
    CDataBranch* source = f.AddSeries(y, interval);
    // Counted after the source is added, so that any difference later comes from the function.
    const int before = f.store.GetNumDataBranches();
    const CDataBranch* result
        = f.functions.QuickFunctions(id, source->Key(), ofTime, start, end, -1, false, -1, A, B, C, "R", "", 2);

    // A refusal gives no result, exactly one message and an unchanged store. The return matters,
    // since the checks below read the result.
    if (!message.isEmpty()) {
        QVERIFY(!result);
        QCOMPARE(f.prompts.texts(), QStringList {message});
        QCOMPARE(f.store.GetNumDataBranches(), before);
        return;
    }
    // QVERIFY leaves the test when it fails, so a null result is not read below.
    QVERIFY(result);
    // Dropped edges and skipped samples pass silently; a message means a refusal.
    QVERIFY(f.prompts.messages.isEmpty());
    COMPARE_SAMPLES(result, expectedX, expectedY, 1e-15);
    QCOMPARE(result->Name(), QStringLiteral("R"));
    QCOMPARE(result->Description(), QStringLiteral("R"));
    QCOMPARE(result->Unit(), QStringLiteral("m"));
    QCOMPARE(result->Kind(), int(SpecialSensorFunction));
}

QTEST_GUILESS_MAIN(ElementwiseFunctionsTest)
#include "tst_elementwise_functions.moc"
