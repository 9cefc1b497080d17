// The linear least-squares solver behind the polynomial fits: the polynomial
// basis, fits with free and held coefficients and their covariance, the
// Gauss-Jordan elimination with its pivoting, and singular systems reported
// to the caller while the program goes on.
#include "analysis/LeastSquares.h"

#include <QTest>
#include <QVector>

namespace {

// A 1-based n x n matrix from rows given 0-based.
struct Matrix {
    // Each row must hold n values, as the loops read an n x n block.
    Matrix(const QVector<QVector<double>>& rows)
        : n(rows.size())
        , m(matrix(1, n, 1, n))
    {
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                m[i + 1][j + 1] = rows.at(i).at(j);
    }
    // Frees with the same bounds the constructor passed to matrix().
    ~Matrix() { free_matrix(m, 1, n, 1, n); }
    // Stays declared before m: members are initialised in declaration order, and the allocation of
    // m reads n.
    int n;
    double** m;
};

// A 1-based vector with values given 0-based.
struct Vector {
    Vector(const QVector<double>& values)
        : n(values.size())
        , v(MyVector(1, n))
    {
        for (int i = 0; i < n; ++i)
            v[i + 1] = values.at(i);
    }
    ~Vector() { free_MyVector(v, 1, n); }
    // Stays declared before v, whose allocation reads it.
    int n;
    double* v;
};

} // namespace

class LeastSquaresSolverTest : public QObject
{
    Q_OBJECT

private slots:
    void basisHoldsThePowersOfX();
    void straightLineThroughExactPointsWithAllCoefficientsFree();
    void heldCoefficientKeepsItsValueAndHasNoCovariance();
    void everyCoefficientHeldIsReportedAndNothingFitted();
    void pivotingSolvesAMatrixWithZeroDiagonal();
    // Qt Test calls this slot first, then runs the slot of the same name without _data once for
    // each row.
    void singularAndNearlySingularSystemsAreReported_data();
    void singularAndNearlySingularSystemsAreReported();
    void covarianceOfTheFreeCoefficientsIsSpreadOverTheWholeMatrix();
};

void LeastSquaresSolverTest::basisHoldsThePowersOfX()
{
    Vector p({0, 0, 0, 0});
    // Fills p[1] to p[4] with x to the powers 0 to 3. The fits below pass the same function as
    // their basis, so a[1] is the constant term and a[2] the slope.
    funcs(2.0, p.v, 4);
    QCOMPARE(p.v[1], 1.0);
    QCOMPARE(p.v[2], 2.0);
    QCOMPARE(p.v[3], 4.0);
    QCOMPARE(p.v[4], 8.0);
}

void LeastSquaresSolverTest::straightLineThroughExactPointsWithAllCoefficientsFree()
{
    Vector x({0, 1, 2});
    Vector y({1, 3, 5});
    Vector a({0, 0});
    // Element 0 is padding for the 1-based indexing; a nonzero entry frees its coefficient and a
    // zero holds it.
    int ia[3] = {0, 1, 1};
    double** covar = matrix(1, 2, 1, 2);
    double chisq = -1.0;
    // Without standard deviations every point has weight 1. The points lie on y = 1 + 2x.
    QCOMPARE(lfit(x.v, y.v, nullptr, 3, a.v, ia, 2, covar, &chisq, funcs), int(LeastSquaresOk));
    QVERIFY(qAbs(a.v[1] - 1.0) < 1e-14);
    QVERIFY(qAbs(a.v[2] - 2.0) < 1e-14);
    QVERIFY(chisq < 1e-26);
    // The inverse of the normal matrix ((3, 3), (3, 5)) with unit weights.
    QVERIFY(qAbs(covar[1][1] - 5.0 / 6.0) < 1e-14);
    // The determinant is 3 * 5 - 3 * 3 = 6, so this element is -3 / 6 and the last one 3 / 6.
    QVERIFY(qAbs(covar[1][2] + 0.5) < 1e-14);
    QVERIFY(qAbs(covar[2][2] - 0.5) < 1e-14);

    // Standard deviations weight the points; equal ones change nothing but chisq's scale.
    Vector sig({2, 2, 2});
    QCOMPARE(lfit(x.v, y.v, sig.v, 3, a.v, ia, 2, covar, &chisq, funcs), int(LeastSquaresOk));
    QVERIFY(qAbs(a.v[2] - 2.0) < 1e-14);
    // A deviation of 2 gives each point the weight 1/4, which divides the normal matrix by 4 and
    // multiplies its inverse by 4: 0.5 becomes 2.
    QVERIFY(qAbs(covar[2][2] - 2.0) < 1e-13);
    free_matrix(covar, 1, 2, 1, 2);
}

void LeastSquaresSolverTest::heldCoefficientKeepsItsValueAndHasNoCovariance()
{
    Vector x({0, 1, 2});
    Vector y({1, 3, 5});
    Vector a({0, 2}); // the slope held at 2
    int ia[3] = {0, 1, 0};
    double** covar = matrix(1, 2, 1, 2);
    double chisq = -1.0;
    QCOMPARE(lfit(x.v, y.v, nullptr, 3, a.v, ia, 2, covar, &chisq, funcs), int(LeastSquaresOk));
    QVERIFY(qAbs(a.v[1] - 1.0) < 1e-14);
    QCOMPARE(a.v[2], 2.0);
    // With the slope held, the constant is fitted alone to y - 2x = 1, 1, 1. The normal matrix is
    // the single number 3, so the variance is 1/3.
    QVERIFY(qAbs(covar[1][1] - 1.0 / 3.0) < 1e-14);
    // QCOMPARE tolerates a relative difference only, so against 0.0 nothing but an exact zero
    // passes.
    QCOMPARE(covar[1][2], 0.0);
    QCOMPARE(covar[2][1], 0.0);
    QCOMPARE(covar[2][2], 0.0);
    free_matrix(covar, 1, 2, 1, 2);
}

void LeastSquaresSolverTest::everyCoefficientHeldIsReportedAndNothingFitted()
{
    Vector x({0, 1, 2});
    Vector y({1, 3, 5});
    // Values away from the line's own 1 and 2, so that a fit written here in spite of the error
    // would show.
    Vector a({7, 8});
    int ia[3] = {0, 0, 0};
    double** covar = matrix(1, 2, 1, 2);
    double chisq = -1.0;
    const int status = lfit(x.v, y.v, nullptr, 3, a.v, ia, 2, covar, &chisq, funcs);
    QCOMPARE(status, int(LeastSquaresNoParameters));
    QCOMPARE(QString::fromLatin1(LeastSquaresMessage(status)), QStringLiteral("lfit: no parameters to be fitted"));
    QCOMPARE(a.v[1], 7.0);
    QCOMPARE(a.v[2], 8.0);
    free_matrix(covar, 1, 2, 1, 2);
}

void LeastSquaresSolverTest::pivotingSolvesAMatrixWithZeroDiagonal()
{
    Matrix a({{0, 1}, {1, 0}});
    double** b = matrix(1, 2, 1, 1);
    // The equations read x2 = 3 and x1 = 4, so the solution is the right-hand side with its
    // elements swapped.
    b[1][1] = 3;
    b[2][1] = 4;
    // Works in place: b receives the solution and a.m the inverse.
    QCOMPARE(gaussj(a.m, 2, b, 1), int(LeastSquaresOk));
    QCOMPARE(b[1][1], 4.0);
    QCOMPARE(b[2][1], 3.0);
    // The matrix is its own inverse.
    QCOMPARE(a.m[1][1], 0.0);
    QCOMPARE(a.m[1][2], 1.0);
    QCOMPARE(a.m[2][1], 1.0);
    QCOMPARE(a.m[2][2], 0.0);
    free_matrix(b, 1, 2, 1, 1);
}

void LeastSquaresSolverTest::singularAndNearlySingularSystemsAreReported_data()
{
    QTest::addColumn<QVector<QVector<double>>>("rows");
    QTest::addColumn<int>("expected");

    QTest::newRow("two equal rows") << QVector<QVector<double>> {{1, 2}, {1, 2}} << int(LeastSquaresSingular2);
    QTest::newRow("zero matrix") << QVector<QVector<double>> {{0, 0}, {0, 0}} << int(LeastSquaresSingular2);
    // Rows equal up to rounding noise: a solution would be noise times 1e16.
    QTest::newRow("rows differing by rounding")
        << QVector<QVector<double>> {{1, 1, 1}, {1, 2, 3}, {2, 3, 4 + 1e-15}} << int(LeastSquaresSingular2);
    // Elimination leaves about 1e-7 here, more than the 1e-8 left by the solvable row below, so
    // the limit must follow the size of the entries.
    QTest::newRow("nearly singular relative to its scale")
        << QVector<QVector<double>> {{1e6, 2e6}, {1e6, 2e6 * (1 + 1e-13)}} << int(LeastSquaresSingular2);
    QTest::newRow("ill-conditioned but solvable")
        << QVector<QVector<double>> {{1, 1}, {1, 1 + 1e-8}} << int(LeastSquaresOk);
    // The determinant, 2e-400, underflows to zero in a double, so neither it nor a fixed limit on
    // the pivots could tell this system from a singular one.
    QTest::newRow("tiny but well-conditioned")
        << QVector<QVector<double>> {{1e-200, 0}, {0, 2e-200}} << int(LeastSquaresOk);
}

void LeastSquaresSolverTest::singularAndNearlySingularSystemsAreReported()
{
    QFETCH(QVector<QVector<double>>, rows);
    Matrix a(rows);
    double** b = matrix(1, a.n, 1, 1);
    for (int i = 1; i <= a.n; ++i)
        b[i][1] = i;
    // Compares the status with the current row's "expected" column; the solution itself is not
    // checked here.
    QTEST(gaussj(a.m, a.n, b, 1), "expected");
    free_matrix(b, 1, a.n, 1, 1);
}

void LeastSquaresSolverTest::covarianceOfTheFreeCoefficientsIsSpreadOverTheWholeMatrix()
{
    // Three coefficients, the middle one held: the free ones' 2 x 2
    // covariance moves to rows and columns 1 and 3.
    double** covar = matrix(1, 3, 1, 3);
    covar[1][1] = 1;
    covar[1][2] = 2;
    covar[2][1] = 2;
    covar[2][2] = 4;
    // Filler in the cells outside the packed 2 x 2 block; none of it may survive the call.
    covar[1][3] = covar[2][3] = covar[3][1] = covar[3][2] = covar[3][3] = 9;
    int ia[4] = {0, 1, 0, 1};
    covsrt(covar, 3, ia, 2);
    // Row and column 0 are padding. The packed element (1, 2) = 2 moves to (1, 3) and (3, 1), and
    // (2, 2) = 4 moves to (3, 3).
    const double expected[4][4] = {{}, {0, 1, 0, 2}, {0, 0, 0, 0}, {0, 2, 0, 4}};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            QCOMPARE(covar[i][j], expected[i][j]);
    free_matrix(covar, 1, 3, 1, 3);
}

QTEST_GUILESS_MAIN(LeastSquaresSolverTest)
#include "tst_least_squares_solver.moc"
