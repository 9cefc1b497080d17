#pragma once

// A small general linear least-squares solver: fits y ~ sum of a[j] * f_j(x)
// over data points, where the basis functions f_j come from the caller and
// any coefficient may be held at a given value. The normal equations are
// solved by Gauss-Jordan elimination with full pivoting, and the covariance
// matrix is spread back over all coefficients.
//
// Every vector and matrix is indexed from 1 (v[1] ... v[n]), allocated by the
// routines below; all values are doubles. The routines keep no state and may
// run on any thread.
//
// Failures travel back as a status result (LeastSquaresStatus): ordinary data
// that cannot be fitted (a singular or nearly singular system, nothing left to
// fit) is the caller's to report; nothing here ends the program.

#include <cstddef>
#include <vector>

// What lfit and gaussj return.
enum LeastSquaresStatus : int {
    LeastSquaresOk = 0,
    LeastSquaresNoParameters, // every coefficient held: nothing to fit
    LeastSquaresSingular1, // a column chosen as pivot twice: the matrix is singular
    LeastSquaresSingular2, // a pivot negligible against the matrix: singular or nearly so
    LeastSquaresNoMemory, // an allocation failed
};

// The diagnostic text of a status ("gaussj: Singular Matrix-2" and so on).
const char* LeastSquaresMessage(int status);

// A pivot at most this fraction of the largest element of the matrix counts
// as zero. The polynomial fits hand over normal equations of a centred and
// scaled variable; a pivot ratio below this means a condition number of about
// 1e11 or worse, where the coefficients keep fewer than five correct digits
// after they are expanded back, so the system is refused as singular instead
// of yielding a curve with huge, meaningless coefficients.
constexpr double GaussjPivotTolerance = 1e-11;

// Vectors v[nl ... nh] and matrices m[nrl ... nrh][ncl ... nch]; null (after
// nrerror has told why) when memory is short.
double* MyVector(long nl, long nh);
void free_MyVector(double* v, long nl, long nh);
int* iMyVector(long nl, long nh);
void free_iMyVector(int* v, long nl, long nh);
double** matrix(long nrl, long nrh, long ncl, long nch);
void free_matrix(double** m, long nrl, long nrh, long ncl, long nch);

// The polynomial basis: p[1] = 1, p[2] = x, p[j] = x^(j - 1) up to p[np]
// (np >= 2).
inline void funcs(double x, double* p, int np)
{
    p[1] = 1.0;
    p[2] = x;
    for (int j = 3; j <= np; ++j)
        p[j] = p[j - 1] * x;
}

// The normal equations of m free coefficients: the lower triangle of the
// matrix and the right-hand side, summed point by point. The sums are gathered
// over blocks of points and then added to the totals, which keeps the
// rounding of sums over millions of points near that of a block.
class NormalSums
{
public:
    explicit NormalSums(int m)
        : m_M(m)
        , m_Total(size_t(m * (m + 1) / 2 + m), 0.0)
        , m_Block(m_Total.size(), 0.0)
    { }
    // One point: the free coefficients' basis values f[0 ... m - 1], the
    // value they are fitted to and the point's weight (1 / sigma^2).
    void Add(const double* f, double value, double weight)
    {
        double* sum = m_Block.data();
        for (int l = 0; l < m_M; ++l) {
            const double wt = f[l] * weight;
            for (int k = 0; k <= l; ++k)
                *sum++ += wt * f[k];
            *sum++ += value * wt;
        }
        if (++m_InBlock == BlockPoints)
            Flush();
    }
    // The whole matrix into covar[1 ... m][1 ... m], the right-hand side into
    // beta[1 ... m][1].
    void Fill(double** covar, double** beta);

private:
    static constexpr int BlockPoints = 1024;
    void Flush();

    int m_M;
    std::vector<double> m_Total;
    std::vector<double> m_Block;
    int m_InBlock = 0;
};

// Least squares over the points x[1 ... ndat], y[1 ... ndat] with standard
// deviations sig[1 ... ndat] (null: all 1). a[1 ... ma] holds on entry the
// values of the held coefficients (ia[j] == 0) and receives the fitted ones
// (ia[j] != 0); covar[1 ... ma][1 ... ma] receives the covariance matrix and
// chisq the weighted sum of squared residuals. basis fills the ma basis
// values at a point. Returns a LeastSquaresStatus; on failure a, covar and
// chisq are not meaningful.
int lfit(const double x[], const double y[], const double sig[], int ndat, double a[], const int ia[], int ma,
    double** covar, double* chisq, void (*basis)(double, double*, int));

// Solves a[1..n][1..n] * X = b[1..n][1..m] in place: a becomes its inverse and
// b the solutions. Returns a LeastSquaresStatus.
int gaussj(double** a, int n, double** b, int m);

// Spreads the mfit x mfit covariance of the free coefficients over the whole
// ma x ma matrix, with zero rows and columns for the held ones.
void covsrt(double** covar, int ma, const int ia[], int mfit);

// Writes a diagnostic of these routines to the standard error stream.
void nrerror(const char* message);
