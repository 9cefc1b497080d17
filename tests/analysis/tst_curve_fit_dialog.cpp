// The curve-fit dialog: the curve type and order it passes to the fits, the
// fitted curve listed under its series and announced, over time or over the
// graph's X-axis series, and what it does without a selected plot, when a
// fit fails and on Cancel.
#include "AnalysisFixture.h"
#include "analysis/AnalysisHost.h"
#include "analysis/CurveFitDialog.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// The history tree, as the dialog reaches it.
class TestHistory : public IAnalysisHost
{
public:
    void insertChild(int parentKey, int key) override { inserted.append({parentKey, key}); }
    void ExpandLastBranch() override { ++expanded; }
    // The dialog is tested only as it behaves while no run is in progress.
    bool RunInProgress() const override { return false; }

    // Pairs of parent key and child key, in the order of the calls.
    QList<QPair<int, int>> inserted;
    int expanded = 0;
};

class DialogFixture : public AnalysisFixture
{
public:
    DialogFixture()
        : dialog(CCurveFitDialogParts {functions, prompts, hub, history})
        , announced(&hub, &CPradovalSignals::newFunctionData)
        , finished(&dialog, &QDialog::finished)
    { }

    // Chooses a curve row as the user does: the row's activation updates the order box.
    void ChooseCurve(int index)
    {
        QComboBox* curve = dialog.findChild<QComboBox*>(QStringLiteral("curveFitCombo"));
        curve->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so it is emitted by hand; without it the order box would keep its former state.
        emit curve->activated(index);
    }
    QComboBox* Order() { return dialog.findChild<QComboBox*>(QStringLiteral("orderCombo")); }
    // Finds the button by its object name, not by its label.
    void Click(const char* button) { dialog.findChild<QPushButton*>(QLatin1String(button))->click(); }

    // Members are built from top to bottom: history must exist before the dialog that receives it,
    // and the dialog before the spy on its finished signal.
    TestHistory history;
    CurveFitDialog dialog;
    QSignalSpy announced;
    QSignalSpy finished;
};

} // namespace

// Each test function, and each data row, builds its own DialogFixture, so no series, prompt or
// signal count carries over.
class CurveFitDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void orderIsChosenOnlyForThePolynomial();
    void fittedCurveIsListedAndAnnounced_data();
    void fittedCurveIsListedAndAnnounced();
    void graphWithAnXAxisSeriesFitsOverIt();
    void withoutASelectedPlotTheDialogStaysOpen();
    void failedFitClosesWithoutACurve();
    void cancelFitsNothing();
};

void CurveFitDialogTest::orderIsChosenOnlyForThePolynomial()
{
    DialogFixture f;
    f.dialog.init(-1, -1, -1, -1);
    QVERIFY(!f.Order()->isEnabled());
    f.ChooseCurve(CurveFitDialog::PolynomialCurve);
    QVERIFY(f.Order()->isEnabled());
    f.ChooseCurve(CurveFitDialog::PowerCurve);
    QVERIFY(!f.Order()->isEnabled());
    // Goes back through the polynomial so that the box is enabled again and the linear row has
    // something to switch off.
    f.ChooseCurve(CurveFitDialog::PolynomialCurve);
    f.ChooseCurve(CurveFitDialog::LinearCurve);
    QVERIFY(!f.Order()->isEnabled());
}

void CurveFitDialogTest::fittedCurveIsListedAndAnnounced_data()
{
    QTest::addColumn<int>("curve");
    // Row r stands for order r + 1, which has r + 2 coefficients, the number in the last brackets
    // of the name: row 2 is order 3 and gives (4).
    QTest::addColumn<int>("order"); // order combo row
    QTest::addColumn<QString>("name");

    QTest::newRow("linear") << int(CurveFitDialog::LinearCurve) << 0 << "Linear(Position)";
    QTest::newRow("polynomial of order 3: four coefficients")
        << int(CurveFitDialog::PolynomialCurve) << 2 << "Polynomial-Curve(Position)(4)";
    QTest::newRow("polynomial of order 1: a line")
        << int(CurveFitDialog::PolynomialCurve) << 0 << "Polynomial-Curve(Position)(2)";
    QTest::newRow("polynomial of order 6")
        << int(CurveFitDialog::PolynomialCurve) << 5 << "Polynomial-Curve(Position)(7)";
    // The curve -1 is no combo row: it tells the test to choose the polynomial, set the order,
    // then return to linear. The order left in the box must not affect the linear fit's name.
    QTest::newRow("linear after an order was chosen") << -1 << 4 << "Linear(Position)";
    QTest::newRow("power") << int(CurveFitDialog::PowerCurve) << 0 << "Power-Curve(Position)";
    QTest::newRow("exponential") << int(CurveFitDialog::ExponentialCurve) << 0 << "Exponential-Curve(Position)";
}

void CurveFitDialogTest::fittedCurveIsListedAndAnnounced()
{
    QFETCH(int, curve);
    QFETCH(int, order);
    DialogFixture f;
    // All values are above zero, so the power and exponential fits accept them too.
    const CDataBranch* source = f.AddSeries({1, 3, 2, 5, 4, 7, 6, 9, 8, 10}, 0.5);
    // The cursors are given right to left, 8 before 1, and the fit must still cover samples 1 to
    // 8. A cursor of -1 means none, and a last argument of -1 means no X-axis series.
    f.dialog.init(source->Key(), 8, 1, -1);
    if (curve < 0) {
        f.ChooseCurve(CurveFitDialog::PolynomialCurve);
        f.Order()->setCurrentIndex(order);
        f.ChooseCurve(CurveFitDialog::LinearCurve);
    } else {
        f.ChooseCurve(curve);
        f.Order()->setCurrentIndex(order);
    }
    // Exec returns here without finishing the dialog: the finished signal is counted once below,
    // and that one comes from the OK click.
    QCOMPARE(f.prompts.Exec(f.dialog), int(QDialog::Rejected)); // run modally by the caller, through the prompts
    QCOMPARE(f.prompts.dialogs, QStringList {"CurveFitDialog"});
    f.Click("okButton");

    const QVector<int> fits = source->FitKeys().GetRange(0);
    QCOMPARE(fits.size(), 1);
    const CDataBranch* fitted = f.store.GetDataBranch(fits.first());
    QTEST(fitted->Name(), "name");
    // The samples between the cursors.
    QCOMPARE(AnalysisFixture::Xs(fitted), (QVector<double> {1, 2, 3, 4, 5, 6, 7, 8}));
    QCOMPARE(f.history.inserted, (QList<QPair<int, int>> {{source->Key(), fitted->Key()}}));
    QCOMPARE(f.history.expanded, 1);
    QCOMPARE(f.announced.count(), 1);
    // The arguments are the new curve's key, the source's key and the X-axis series' key, -1 for a
    // fit over time.
    QCOMPARE(f.announced.first(), (QList<QVariant> {fitted->Key(), source->Key(), -1}));
    QCOMPARE(f.finished.count(), 1);
    // The result is -1 after a fit, a refused fit and Cancel alike, neither Accepted (1) nor
    // Rejected (0), so a caller cannot tell them apart by it.
    QCOMPARE(f.finished.first().first().toInt(), -1);
    QVERIFY(f.prompts.messages.isEmpty());
}

void CurveFitDialogTest::graphWithAnXAxisSeriesFitsOverIt()
{
    DialogFixture f;
    // Paired by sample, the points are (3, 7), (0, 1), (2, 5) and (1, 3), all on the line. Over
    // time the same values lie on no line, so R² = 1 below proves that the X-axis series was used.
    const CDataBranch* source = f.AddSeries({7, 1, 5, 3});
    const CDataBranch* axis = f.AddSeries({3, 0, 2, 1}); // y = 2x + 1 over the X axis
    f.dialog.init(source->Key(), -1, -1, axis->Key());
    // No curve was chosen, so this also relies on linear being the selected row after init.
    f.Click("okButton");
    QCOMPARE(f.announced.count(), 1);
    // The curve's key is not known beforehand, so it is taken from the announcement and then used
    // to look the curve up in the store.
    const int key = f.announced.first().first().toInt();
    QCOMPARE(f.announced.first(), (QList<QVariant> {key, source->Key(), axis->Key()}));
    QCOMPARE(f.store.GetDataBranch(key)->Description(), QStringLiteral("f(x) = 2X+1 ,  R² = 1"));
}

void CurveFitDialogTest::withoutASelectedPlotTheDialogStaysOpen()
{
    DialogFixture f;
    f.dialog.init(-1, -1, -1, -1);
    f.Click("okButton");
    QCOMPARE(f.prompts.messages.size(), 1);
    QCOMPARE(f.prompts.messages.first().title, QStringLiteral("Error"));
    QCOMPARE(f.prompts.messages.first().text, QStringLiteral("Please select plot."));
    // Unlike a refused fit, which closes the dialog, a missing plot leaves it open for another
    // try.
    QCOMPARE(f.finished.count(), 0);
    QCOMPARE(f.announced.count(), 0);
    // Another try: still open, asked again.
    f.Click("okButton");
    QCOMPARE(f.prompts.messages.size(), 2);
    QCOMPARE(f.finished.count(), 0);
}

void CurveFitDialogTest::failedFitClosesWithoutACurve()
{
    DialogFixture f;
    // The zero must lie between positive values: the exponential fit skips zeros at either end and
    // would not refuse them.
    const CDataBranch* source = f.AddSeries({1, 0, 2});
    const int before = f.store.GetNumDataBranches();
    f.dialog.init(source->Key(), -1, -1, -1);
    f.ChooseCurve(CurveFitDialog::ExponentialCurve);
    f.Click("okButton");
    QCOMPARE(f.prompts.texts(), QStringList {"Exponential curve fit defined between (0 , Inf) "});
    QCOMPARE(f.store.GetNumDataBranches(), before);
    QVERIFY(f.history.inserted.isEmpty());
    QCOMPARE(f.announced.count(), 0);
    QCOMPARE(f.finished.count(), 1);
    QCOMPARE(f.finished.first().first().toInt(), -1);
}

void CurveFitDialogTest::cancelFitsNothing()
{
    DialogFixture f;
    // A linear fit would accept these samples, so the unchanged series count is due to Cancel
    // alone.
    const CDataBranch* source = f.AddSeries({1, 2, 3});
    const int before = f.store.GetNumDataBranches();
    f.dialog.init(source->Key(), -1, -1, -1);
    f.Click("cancelButton");
    QCOMPARE(f.store.GetNumDataBranches(), before);
    QCOMPARE(f.finished.count(), 1);
    QCOMPARE(f.finished.first().first().toInt(), -1);
    QCOMPARE(f.announced.count(), 0);
}

// The dialog's widgets need a QApplication, which the guiless variant of this macro does not
// create.
QTEST_MAIN(CurveFitDialogTest)
#include "tst_curve_fit_dialog.moc"
