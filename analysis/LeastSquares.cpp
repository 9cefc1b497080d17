/*
 * Fits a weighted linear combination of basis functions to data by solving the normal equations.
 * lfit accumulates them in NormalSums, which Fill unpacks into a matrix and a right-hand side;
 * gaussj then replaces these with the inverse and the solution, and covsrt spreads the inverse
 * over the full coefficient list. Arrays passed between these routines are indexed from 1, which
 * the allocation helpers achieve by shifting pointers. Failures travel back as status codes, and
 * LeastSquaresMessage turns a code into text.
 */
#include "analysis/LeastSquares.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

const char* LeastSquaresMessage(int status)
{
    switch (status) {
    case LeastSquaresOk:
        return "";
    case LeastSquaresNoParameters:
        return "lfit: no parameters to be fitted";
    case LeastSquaresSingular1:
        return "gaussj: Singular Matrix-1";
    case LeastSquaresSingular2:
        return "gaussj: Singular Matrix-2";
    case LeastSquaresNoMemory:
    default:
        return "allocation failure";
    }
}

// Only prints and returns, so each allocator still has to hand back null and its caller has to
// test for it.
void nrerror(const char* message)
{
    std::fprintf(stderr, "Numerical routines run-time error...\n%s\n", message);
}

// One spare element below nl, so that v[nl] is the block's second element.
double* MyVector(long nl, long nh)
{
    auto* v = static_cast<double*>(std::malloc(size_t(nh - nl + 2) * sizeof(double)));
    if (!v) {
        nrerror("allocation failure in vector()");
        return nullptr;
    }
    return v - nl + 1;
}

// nl must be the value given to MyVector, because it undoes the pointer shift before the block is
// freed. Null is accepted.
void free_MyVector(double* v, long nl, long)
{
    if (v)
        std::free(v + nl - 1);
}

int* iMyVector(long nl, long nh)
{
    auto* v = static_cast<int*>(std::malloc(size_t(nh - nl + 2) * sizeof(int)));
    if (!v) {
        nrerror("allocation failure in ivector()");
        return nullptr;
    }
    return v - nl + 1;
}

void free_iMyVector(int* v, long nl, long)
{
    if (v)
        std::free(v + nl - 1);
}

// A row-pointer array (one spare pointer) over one contiguous element block
// (one spare element).
double** matrix(long nrl, long nrh, long ncl, long nch)
{
    const long rows = nrh - nrl + 1;
    const long columns = nch - ncl + 1;
    auto** m = static_cast<double**>(std::malloc(size_t(rows + 1) * sizeof(double*)));
    if (!m) {
        nrerror("allocation failure 1 in matrix()");
        return nullptr;
    }
    m += 1;
    m -= nrl;
    auto* block = static_cast<double*>(std::malloc(size_t(rows * columns + 1) * sizeof(double)));
    if (!block) {
        nrerror("allocation failure 2 in matrix()");
        std::free(m + nrl - 1);
        return nullptr;
    }
    // Row pointers are shifted by ncl, so m[nrl][ncl] is the block's second element. With ncl = 1
    // and three columns, m[nrl] is the block itself and the next row starts three elements on.
    m[nrl] = block + 1 - ncl;
    for (long i = nrl + 1; i <= nrh; ++i)
        m[i] = m[i - 1] + columns;
    return m;
}

void free_matrix(double** m, long nrl, long, long ncl, long)
{
    if (!m)
        return;
    // The element block goes first, since its address is read from the row-pointer array.
    std::free(m[nrl] + ncl - 1);
    std::free(m + nrl - 1);
}

// Gauss-Jordan elimination with full pivoting, in place: on success a holds its own inverse and
// the m columns of b hold the solutions. After a singular status both may be left partly reduced.
int gaussj(double** a, int n, double** b, int m)
{
    int* indxc = iMyVector(1, n);
    int* indxr = iMyVector(1, n);
    int* ipiv = iMyVector(1, n);
    int status = LeastSquaresOk;
    if (!indxc || !indxr || !ipiv)
        status = LeastSquaresNoMemory;

    // The scale a pivot is judged against: a pivot that is rounding noise
    // next to the matrix's own entries means a singular system.
    double largest = 0.0;
    for (int j = 1; status == LeastSquaresOk && j <= n; ++j) {
        ipiv[j] = 0;
        for (int k = 1; k <= n; ++k)
            largest = std::max(largest, std::fabs(a[j][k]));
    }

    for (int i = 1; status == LeastSquaresOk && i <= n; ++i) {
        double big = 0.0;
        int irow = 0;
        int icol = 0;
        for (int j = 1; j <= n && status == LeastSquaresOk; ++j) {
            if (ipiv[j] == 1)
                continue;
            for (int k = 1; k <= n; ++k) {
                if (ipiv[k] == 0) {
                    // With >=, an all-zero remainder still yields a position, which the tolerance
                    // test then rejects; on equal sizes the later entry wins.
                    if (std::fabs(a[j][k]) >= big) {
                        big = std::fabs(a[j][k]);
                        irow = j;
                        icol = k;
                    }
                } else if (ipiv[k] > 1) {
                    status = LeastSquaresSingular1;
                    break;
                }
            }
        }
        if (status != LeastSquaresOk)
            break;
        // Every remaining candidate is NaN (never >= big): nothing to pivot on.
        if (icol == 0) {
            status = LeastSquaresSingular2;
            break;
        }
        ++ipiv[icol];
        // Swapping rows brings the pivot onto the diagonal. The matching column exchange is not
        // done here but recorded in indxr and indxc.
        if (irow != icol) {
            for (int l = 1; l <= n; ++l)
                std::swap(a[irow][l], a[icol][l]);
            for (int l = 1; l <= m; ++l)
                std::swap(b[irow][l], b[icol][l]);
        }
        indxr[i] = irow;
        indxc[i] = icol;
        const double pivot = a[icol][icol];
        // Written as a negated comparison so that a NaN pivot fails too, as does a zero pivot in
        // an all-zero matrix.
        if (!(std::fabs(pivot) > GaussjPivotTolerance * largest)) {
            status = LeastSquaresSingular2;
            break;
        }
        const double pivinv = 1.0 / pivot;
        // The 1 stands for the identity's entry, so the inverse grows in the storage of the
        // eliminated column. For n = 1, a = 4 and b = 8, a becomes 0.25 and b becomes 2.
        a[icol][icol] = 1.0;
        for (int l = 1; l <= n; ++l)
            a[icol][l] *= pivinv;
        for (int l = 1; l <= m; ++l)
            b[icol][l] *= pivinv;
        for (int ll = 1; ll <= n; ++ll) {
            if (ll == icol)
                continue;
            const double dum = a[ll][icol];
            a[ll][icol] = 0.0;
            for (int l = 1; l <= n; ++l)
                a[ll][l] -= a[icol][l] * dum;
            for (int l = 1; l <= m; ++l)
                b[ll][l] -= b[icol][l] * dum;
        }
    }
    // The row swaps left the inverse's columns permuted; undoing them in reverse order restores
    // the order of the unknowns.
    if (status == LeastSquaresOk) {
        for (int l = n; l >= 1; --l) {
            if (indxr[l] != indxc[l])
                for (int k = 1; k <= n; ++k)
                    std::swap(a[k][indxr[l]], a[k][indxc[l]]);
        }
    }
    free_iMyVector(ipiv, 1, n);
    free_iMyVector(indxr, 1, n);
    free_iMyVector(indxc, 1, n);
    return status;
}

// Moves the mfit by mfit covariances to the positions of their coefficients and leaves zeros for
// the fixed ones. With ma = 3 and only coefficient 2 fixed, row and column 2 move to 3.
void covsrt(double** covar, int ma, const int ia[], int mfit)
{
    for (int i = mfit + 1; i <= ma; ++i)
        for (int j = 1; j <= i; ++j)
            covar[i][j] = covar[j][i] = 0.0;
    int k = mfit;
    // Running downwards keeps k <= j, so no entry still to be moved is overwritten.
    for (int j = ma; j >= 1; --j) {
        if (!ia[j])
            continue;
        for (int i = 1; i <= ma; ++i)
            std::swap(covar[i][k], covar[i][j]);
        for (int i = 1; i <= ma; ++i)
            std::swap(covar[k][i], covar[j][i]);
        --k;
    }
}

void NormalSums::Flush()
{
    for (size_t t = 0; t < m_Total.size(); ++t)
        m_Total[t] += m_Block[t];
    std::fill(m_Block.begin(), m_Block.end(), 0.0);
    m_InBlock = 0;
}

void NormalSums::Fill(double** covar, double** beta)
{
    // A partly filled block is not in the totals yet.
    if (m_InBlock > 0)
        Flush();
    // The totals are packed row by row, each row of the lower triangle followed by its right-hand
    // side. For two parameters the order is (1,1), b1, (2,1), (2,2), b2.
    const double* sum = m_Total.data();
    for (int l = 1; l <= m_M; ++l) {
        for (int k = 1; k <= l; ++k)
            covar[l][k] = *sum++;
        beta[l][1] = *sum++;
    }
    for (int j = 2; j <= m_M; ++j)
        for (int k = 1; k < j; ++k)
            covar[k][j] = covar[j][k];
}

// Coefficients with ia[j] zero keep the value given in a; the others are fitted and written back
// only on success, as is chisq. covar needs room for ma by ma, and without sig each point has
// weight 1. The basis function must fill elements 1 to ma.
int lfit(const double x[], const double y[], const double sig[], int ndat, double a[], const int ia[], int ma,
    double** covar, double* chisq, void (*basis)(double, double*, int))
{
    int mfit = 0;
    for (int j = 1; j <= ma; ++j)
        if (ia[j])
            ++mfit;
    if (mfit == 0)
        return LeastSquaresNoParameters;

    double** beta = matrix(1, ma, 1, 1);
    double* afunc = MyVector(1, ma);
    if (!beta || !afunc) {
        free_MyVector(afunc, 1, ma);
        free_matrix(beta, 1, ma, 1, 1);
        return LeastSquaresNoMemory;
    }

    // The free coefficients in order.
    std::vector<int> freeIndex;
    for (int j = 1; j <= ma; ++j)
        if (ia[j])
            freeIndex.push_back(j);
    NormalSums sums(mfit);
    std::vector<double> f(static_cast<size_t>(mfit));
    for (int i = 1; i <= ndat; ++i) {
        basis(x[i], afunc, ma);
        double ym = y[i];
        // The fixed terms' share is taken off the measurement, so the free terms are fitted to
        // what remains.
        if (mfit < ma)
            for (int j = 1; j <= ma; ++j)
                if (!ia[j])
                    ym -= a[j] * afunc[j];
        // A zero standard deviation gives an infinite weight, as asked.
        const double sig2i = sig ? 1.0 / (sig[i] * sig[i]) : 1.0;
        for (int l = 0; l < mfit; ++l)
            f[size_t(l)] = afunc[freeIndex[size_t(l)]];
        sums.Add(f.data(), ym, sig2i);
    }
    sums.Fill(covar, beta);

    // covar now receives the inverse of the normal matrix, which is the covariance matrix of the
    // free coefficients when sig holds the true standard deviations.
    const int status = gaussj(covar, mfit, beta, 1);
    if (status == LeastSquaresOk) {
        for (int l = 0; l < mfit; ++l)
            a[freeIndex[size_t(l)]] = beta[l + 1][1];
        double chi = 0.0;
        // A second pass evaluates the basis again, because chi-square needs the final
        // coefficients, fixed ones included.
        for (int i = 1; i <= ndat; ++i) {
            basis(x[i], afunc, ma);
            double fitted = 0.0;
            for (int j = 1; j <= ma; ++j)
                fitted += a[j] * afunc[j];
            const double r = sig ? (y[i] - fitted) / sig[i] : y[i] - fitted;
            chi += r * r;
        }
        *chisq = chi;
        covsrt(covar, ma, ia, mfit);
    }
    free_MyVector(afunc, 1, ma);
    free_matrix(beta, 1, ma, 1, 1);
    return status;
}
