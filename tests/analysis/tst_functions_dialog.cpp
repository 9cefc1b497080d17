// The functions dialog: its function list, the sources it offers for a graph
// and a set-up, the sources it starts on, the fields each function uses, the
// name and unit it proposes, the result it makes with them, and the online
// functions it registers (never during a run) and empties.
//
// Font-dependent: the name field and the source lists are as wide as their
// texts measure.
#include "AnalysisFixture.h"
#include "AnalysisViews.h"
#include "HubSpy.h"
#include "TextFit.h"
#include "analysis/AnalysisHost.h"
#include "analysis/FunctionsDialog.h"
#include "core/OnLineFunctions.h"
#include "core/OnLineFunctionsInfo.h"
#include "windowbase/PromptService.h"
#include "windowbase/WindowViews.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

// A run "Run 1" with Voltage (V) and Current (A) plotted, and a set-up with
// a sensor named Thermo measuring in °C.
class DialogFixture : public AnalysisFixture
{
public:
    // Both series have six samples, so two-source functions pair them fully. Voltage changes sign,
    // which lets an absolute value be told from a copy. The order of the plot keys is the order in
    // which the dialog lists the series.
    DialogFixture()
    {
        catalogue.LoadSensorInfo();
        CDataFolder* run = store.CreateDataFolder();
        voltage = AddRunSeries(run, QStringLiteral("Voltage"), QStringLiteral("V"), {1, -2, 3, -4, 5, 6});
        current = AddRunSeries(run, QStringLiteral("Current"), QStringLiteral("A"), {2, 2, 4, 4, 5, 8});
        graph.plots = {voltage->Key(), current->Key()};
    }
    // The dialog was given references to the members of this fixture. Destructor bodies run before
    // members are destroyed, so deleting it here lets it go while they still exist. Without a call
    // of Open the pointer is null and the delete does nothing.
    ~DialogFixture() { delete dialog; }

    // Makes the link between run and series in both directions: the series gets the run as owner,
    // and the run lists the key of the series. The source rows read "Run 1: Voltage", so they need
    // the run as well as the name.
    CDataBranch* AddRunSeries(CDataFolder* run, const QString& name, const QString& unit, const QVector<double>& y)
    {
        CDataBranch* series = AddSeries(y, 0.5);
        series->SetOwnerKey(run->Key());
        series->Rename(name);
        series->SetUnit(unit);
        run->AddBranchKey(series->Key());
        return series;
    }
    // A set-up sensor of the catalogue slot, named name, its first measurement
    // active in unit.
    static CSesnorProperties* Sensor(int slot, const QString& name, const QString& unit)
    {
        // The sensor has a single measurement, so a live source made from it has measurement index
        // 0.
        auto* sensor = new CSesnorProperties;
        sensor->Describe(slot, name);
        auto* measurement = new CMeasurementSetup;
        measurement->active = true;
        measurement->unit = unit;
        sensor->SetMeasurements({measurement});
        return sensor;
    }
    void SetSensors(const QList<CSesnorProperties*>& sensors)
    {
        // The set-up is changed under its own lock, which is released when the method returns and
        // so is free again for whatever comes next.
        CSetupInfo::Locker lock(&setup);
        setup.SetSelectedSensors(sensors);
    }
    // Call it once per fixture, after the sensors, cursors, axis series and withGraph are set: the
    // graph pointer is chosen here and init() fills the dialog from these parts. A second call
    // would replace the pointer, and the destructor deletes only the dialog it then points to.
    FunctionsDialog& Open()
    {
        dialog = new FunctionsDialog(CFunctionsDialogParts {
            functions, store, setup, catalogue, online, prompts, hub, host, withGraph ? &graph : nullptr});
        dialog->init();
        // The spy needs an existing dialog, so it is made here and not with the fixture. It counts
        // how often the dialog has closed, which tells a refused OK from an accepted one.
        finished.reset(new QSignalSpy(dialog, &QDialog::finished));
        return *dialog;
    }
    // Widgets are found by object name and type at any depth. A wrong name gives null, so renaming
    // a widget in the dialog breaks the tests at the first use of the pointer.
    template <typename T> T* Find(const char* name) { return dialog->findChild<T*>(QLatin1String(name)); }
    QComboBox* Combo(const char* name) { return Find<QComboBox>(name); }
    QLineEdit* Edit(const char* name) { return Find<QLineEdit>(name); }
    void ChooseFunction(int id)
    {
        // The row is looked up from the id, so the tests do not depend on the position of a
        // function in the list. An id that is not listed gives row -1, which clears the choice.
        const int row = dialog->FunctionIds().indexOf(short(id));
        Combo("FunctionCombo")->setCurrentIndex(row);
        // Setting the index from code does not emit activated, which Qt keeps for choices by the
        // user. It is emitted by hand so that the dialog reacts as to a click.
        emit Combo("FunctionCombo")->activated(row);
    }
    // The row of a list whose text is text.
    void Choose(const char* list, const QString& text)
    {
        // The whole text has to match, case included. A failed check leaves only this helper: the
        // test is marked as failed but runs on with the row chosen before.
        const int row = Combo(list)->findText(text);
        QVERIFY2(row >= 0, qPrintable(text));
        // Unlike ChooseFunction this emits no activated, so the dialog learns of the new row from
        // the change of index alone.
        Combo(list)->setCurrentIndex(row);
    }
    QStringList Rows(const char* list)
    {
        QStringList rows;
        for (int i = 0; i < Combo(list)->count(); ++i)
            rows << Combo(list)->itemText(i);
        return rows;
    }
    // A click on a disabled button does nothing, so the tests that expect a result also rely on OK
    // being enabled.
    void Ok() { Find<QPushButton>("OkButton")->click(); }
    // The series the dialog made last.
    CDataBranch* Result() { return host.inserted.isEmpty() ? nullptr : store.GetDataBranch(host.inserted.last().second); }

    // Records each insertion as a pair, the key of the source first and the key of the new series
    // second. Result() reads the second of the last pair.
    TestHost host;
    TestGraph graph;
    // Read by Open: false hands the dialog a null graph, as when no graph is there to offer plots.
    bool withGraph = true;
    // Keeps its records in the store, where the tests read them. The store belongs to the base
    // class and so exists before this member is made.
    CCalculateOnLineFunctions online {store};
    CDataBranch* voltage = nullptr;
    CDataBranch* current = nullptr;
    // Owned by the fixture and null until Open.
    FunctionsDialog* dialog = nullptr;
    std::unique_ptr<QSignalSpy> finished;
};

// Slots of the catalogue: a plain sensor, a companion channel, an ion-selective amplifier.
int HiddenSlot(const CSensorInfo& catalogue)
{
    // Begins at 1, so a slot that is found is above 0 and the caller can test for that. The first
    // hidden slot is as good as another.
    for (int slot = 1; slot < SensorSlotCount; ++slot)
        if (catalogue.Slot(slot)->m_Hidden)
            return slot;
    return -1;
}

} // namespace

// The order within a test matters. The fixture is prepared first, then the dialog is opened, then
// the function is chosen, and only then the sources, coefficients, name and unit, because choosing
// a function sets the coefficients and refills the source lists. Each test, and each case within a
// loop, has a fixture of its own.
class FunctionsDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void theListHoldsTheFunctionsInOrder();
    void sourcesAreThePlotsThenTheInputs_data();
    void sourcesAreThePlotsThenTheInputs();
    void theCursorChoosesG1AndTheXAxisG2();
    void theSourceListsShowEachRowWhole_data();
    void theSourceListsShowEachRowWhole();
    void eachFunctionEnablesItsFields_data();
    void eachFunctionEnablesItsFields();
    void proposedNameAndUnit_data();
    void proposedNameAndUnit();
    void everyFunctionOfTheListProposesANameOfItsSource();
    void theProposedNameReadsWhole_data();
    void theProposedNameReadsWhole();
    void aResultTakesTheNameAndUnitOfTheDialog_data();
    void aResultTakesTheNameAndUnitOfTheDialog();
    void anInvalidCoefficientIsRefusedAndKept();
    void theCursorRangeAppliesOnlyToTheCursorSeries();
    void aFourierTransformListsBothSeries();
    void aLiveSourceRegistersAnOnlineFunction();
    void onlineFunctionsAreRefusedWhenTheyCannotBeComputed();
    void resetEmptiesTheOnlineFunctions();
};

// The rows follow the ids: row n holds id n, so Linear, at row 15, has id 15. A function put in
// the middle would shift every later id; Blood Pressure at the end breaks the alphabetical order.
void FunctionsDialogTest::theListHoldsTheFunctionsInOrder()
{
    DialogFixture f;
    f.Open();
    QStringList expected {"Absolute", "Add", "Arccosine", "Arcsine", "Cosine", "Delta Y", "Derivative", "Divide",
        "Envelope (lower)", "Envelope (upper)", "Exp.", "Fourier Transform", "Frequency", "Integral", "Kinetic Energy",
        "Linear", "Ln", "Log10", "Multiply", "Quadratic (y=Ax²+Bx+C)", "Reciprocal (1/X)", "Sine", "Square (X²)",
        "Square root", "Subtract", "Tan", "Blood Pressure"};
    QCOMPARE(f.Rows("FunctionCombo"), expected);
    for (int row = 0; row < expected.size(); ++row)
        QCOMPARE(int(f.dialog->FunctionIds().at(row)), row);
    // The dialog starts on row 0, so the description is that of Absolute before anything is
    // chosen.
    QCOMPARE(f.Find<QLabel>("functionDiscriptionLabel")->text(), QStringLiteral("A * abs(B * G1)"));
    QCOMPARE(f.dialog->windowTitle(), QStringLiteral("Math Function"));
}

void FunctionsDialogTest::sourcesAreThePlotsThenTheInputs_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<QStringList>("rows");
    // Three sensors are set up, but the hidden companion channel gets no row. The ion-selective
    // amplifier is listed by the ion it measures, not by its sensor name ISE.
    QTest::newRow("without time rows") << int(FunctionIdAbsolute)
                                       << QStringList {"Run 1: Voltage", "Run 1: Current", "input:Thermo",
                                              "input:Ammonium"};
    // A time row stands directly before the value row of the same source, so four sources make
    // eight rows. The time row of the amplifier is named after the sensor, its value row after the
    // ion.
    QTest::newRow("with time rows") << int(FunctionIdAdd)
                                    << QStringList {"Run 1(Voltage): Time", "Run 1: Voltage", "Run 1(Current): Time",
                                           "Run 1: Current", "input(Thermo): Time", "input:Thermo",
                                           "input(ISE): Time", "input:Ammonium"};
}

void FunctionsDialogTest::sourcesAreThePlotsThenTheInputs()
{
    QFETCH(int, function);
    QFETCH(QStringList, rows);
    DialogFixture f;
    const int hidden = HiddenSlot(f.catalogue);
    // Without a hidden slot in the catalogue the test would prove nothing about leaving one out,
    // so it stops here.
    QVERIFY(hidden > 0);
    f.SetSensors({DialogFixture::Sensor(88, QStringLiteral("Thermo"), QStringLiteral("°C")),
        DialogFixture::Sensor(hidden, QStringLiteral("Companion"), QString()),
        DialogFixture::Sensor(130, QStringLiteral("ISE"), QStringLiteral("mV"))});
    {
        // A scope of its own: SetSensors has released its lock by now, and this one is released
        // before the dialog is opened.
        CSetupInfo::Locker lock(&f.setup);
        // The index counts all selected sensors, the hidden one too: Thermo is 0, Companion 1 and
        // ISE 2.
        f.setup.SetIseSubSensor(2, 5000); // ammonium
    }
    f.Open();
    f.ChooseFunction(function);
    QCOMPARE(f.Rows("G1_Combo"), rows);
    QCOMPARE(f.Rows("G2_Combo"), rows);
    // With no cursor and no X-axis series in the graph, both lists begin at their first row.
    QCOMPARE(f.Combo("G1_Combo")->currentIndex(), 0);
    QCOMPARE(f.Combo("G2_Combo")->currentIndex(), 0);
}

void FunctionsDialogTest::theCursorChoosesG1AndTheXAxisG2()
{
    DialogFixture f;
    // The cursor is put on the second plot and the X axis on the first, so neither choice can be
    // mistaken for the default of row 0.
    f.graph.cursorKey = f.current->Key();
    f.graph.cursor1 = 1;
    f.graph.xAxisKey = f.voltage->Key();
    f.Open();
    QCOMPARE(f.Combo("G1_Combo")->currentText(), QStringLiteral("Run 1: Current"));
    QCOMPARE(f.Combo("G2_Combo")->currentText(), QStringLiteral("Run 1: Voltage"));
    // Also after a change of function, whose time rows come first.
    f.ChooseFunction(FunctionIdAdd);
    // The choice follows the series and not the row number: with the time rows added, Current
    // moves from row 1 to row 3 and Voltage from row 0 to row 1.
    QCOMPARE(f.Combo("G1_Combo")->currentText(), QStringLiteral("Run 1: Current"));
    QCOMPARE(f.Combo("G2_Combo")->currentText(), QStringLiteral("Run 1: Voltage"));

    // No plot and no input: nothing to compute on.
    DialogFixture empty;
    // Has to be set before Open, which reads it. No sensors are set either, so both lists lack
    // rows and OK stays disabled.
    empty.withGraph = false;
    empty.Open();
    QVERIFY(!empty.Find<QPushButton>("OkButton")->isEnabled());
}

// Each row of G1 and G2 reads whole when it is chosen, also the time rows a
// function adds after the dialog is shown (first without them); a row wider
// than the screen leaves room for is cut, the lists and the dialog staying
// on the screen.
void FunctionsDialogTest::theSourceListsShowEachRowWhole_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<int>("function");
    // False drops only the demand that rows read whole. The limits on the width of the lists and
    // of the dialog hold for all rows of the table.
    QTest::addColumn<bool>("whole");
    QTest::newRow("values") << "Voltage" << int(FunctionIdAbsolute) << true;
    QTest::newRow("time rows") << "Voltage" << int(FunctionIdAdd) << true;
    QTest::newRow("time rows of a long name") << "Temperature of the water in the beaker" << int(FunctionIdAdd)
                                              << true;
    QTest::newRow("Russian") << QStringLiteral("Температура воды в стакане") << int(FunctionIdDerivative) << true;
    // 200 wide letters stand for a name that no ordinary screen can show in full.
    QTest::newRow("wider than the screen") << QString(200, QLatin1Char('W')) << int(FunctionIdAdd) << false;
}

void FunctionsDialogTest::theSourceListsShowEachRowWhole()
{
    QFETCH(QString, series);
    QFETCH(int, function);
    QFETCH(bool, whole);
    DialogFixture f;
    // Renamed before Open, so that the lists are filled with the new name from the start.
    f.voltage->Rename(series);
    f.SetSensors({DialogFixture::Sensor(88, QStringLiteral("Surface Temperature"), QStringLiteral("°C"))});
    FunctionsDialog& dialog = f.Open();
    CPromptService::CentreOnWindow(dialog);
    dialog.show();
    // Sizes are final only once the window is on the screen, so the measuring waits for that.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Chosen after the dialog is shown, so the lists have to grow in a window that already has its
    // size.
    f.ChooseFunction(function);
    QStringList faults;
    for (const char* name : {"G1_Combo", "G2_Combo"}) {
        QComboBox* list = f.Combo(name);
        for (int row = 0; row < list->count(); ++row) {
            list->setCurrentIndex(row);
            // A change of row may ask for a new layout, which Qt posts for later. It is delivered
            // at once, or the list would be measured at its old width.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            // Faults are collected and not checked one by one, so that a failure names every row
            // that is cut and not just the first.
            TextFit::CheckCombo(list, QLatin1String(name), &faults);
        }
        // right() is the last column inside the list, that is x + width - 1, so it has to be
        // strictly less than the width of the dialog.
        QVERIFY2(list->geometry().right() < dialog.width(),
            qPrintable(QStringLiteral("%1 reaches %2 of %3").arg(name).arg(list->geometry().right()).arg(dialog.width())));
    }
    if (whole)
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QVERIFY(dialog.width() <= dialog.screen()->availableGeometry().width());
}

void FunctionsDialogTest::eachFunctionEnablesItsFields_data()
{
    QTest::addColumn<int>("function");
    // One character for each enabled input, with 2 for the G2 list: "AB2" means A, B and G2
    // enabled and C disabled. An empty text means that none of the four is used.
    QTest::addColumn<QString>("fields"); // A, B, C, G2 enabled
    QTest::addColumn<QString>("A");
    QTest::newRow("absolute") << int(FunctionIdAbsolute) << "AB" << "1";
    QTest::newRow("add") << int(FunctionIdAdd) << "AB2" << "1";
    QTest::newRow("cosine") << int(FunctionIdCos) << "ABC" << "1";
    QTest::newRow("derivative") << int(FunctionIdDerivative) << "" << "1";
    QTest::newRow("envelope") << int(FunctionIdUpperEnvelope) << "A" << "1";
    // A is added to the integral, so it starts at 0. For the functions where it is a factor the
    // neutral value is 1.
    QTest::newRow("integral") << int(FunctionIdIntegral) << "AB" << "0";
    QTest::newRow("blood pressure") << int(FunctionIdBloodPressure) << "" << "1";
}

void FunctionsDialogTest::eachFunctionEnablesItsFields()
{
    QFETCH(int, function);
    QFETCH(QString, fields);
    QFETCH(QString, A);
    DialogFixture f;
    f.Open();
    f.ChooseFunction(function);
    QCOMPARE(f.Edit("A_Edit")->isEnabled(), fields.contains('A'));
    // The label of A is greyed together with its field, so that a function without A does not look
    // as if it asked for one.
    QCOMPARE(f.Find<QLabel>("A_Label")->isEnabled(), fields.contains('A'));
    QCOMPARE(f.Edit("B_Edit")->isEnabled(), fields.contains('B'));
    QCOMPARE(f.Edit("C_Edit")->isEnabled(), fields.contains('C'));
    QCOMPARE(f.Combo("G2_Combo")->isEnabled(), fields.contains('2'));
    // Coefficients are set for disabled fields too: Derivative uses none of them and still shows
    // 1, 1 and 0.
    QCOMPARE(f.Edit("A_Edit")->text(), A);
    QCOMPARE(f.Edit("B_Edit")->text(), QStringLiteral("1"));
    QCOMPARE(f.Edit("C_Edit")->text(), QStringLiteral("0"));
}

void FunctionsDialogTest::proposedNameAndUnit_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<QString>("A");
    QTest::addColumn<QString>("B");
    QTest::addColumn<QString>("C");
    QTest::addColumn<QString>("g2"); // the G2 row
    // With an X-axis series the derivative is named by dx and not by dt.
    QTest::addColumn<bool>("xy"); // the graph has an X-axis series
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("unit");
    const QString v = QStringLiteral("Run 1: Voltage");
    const QString c = QStringLiteral("Run 1: Current");
    // Neutral coefficients leave no trace: a factor of 1 and a C of 0 are dropped, so the name is
    // abs(Voltage) and not 1 * abs(1 * Voltage).
    QTest::newRow("absolute") << int(FunctionIdAbsolute) << "1" << "1" << "0" << v << false << "abs(Voltage)" << "V";
    // A negative factor is put in brackets, so that -3 cannot be read as a subtraction.
    QTest::newRow("absolute, factors") << int(FunctionIdAbsolute) << "2" << "-3" << "0" << v << false
                                       << "2 * abs((-3) * Voltage)" << "V";
    // A lone minus sign is an ordinary state while typing. The proposal takes it as 0 and gives no
    // message; the refusal of bad input waits for OK.
    QTest::newRow("absolute, half-typed A") << int(FunctionIdAbsolute) << "-" << "1" << "0" << v << false
                                            << "0 * abs(Voltage)" << "V";
    QTest::newRow("linear") << int(FunctionIdLinear) << "1" << "0" << "0" << v << false << "Voltage" << "";
    // In a term at the end the sign becomes the operator: + -1 is written as - 1.
    QTest::newRow("linear, negative B") << int(FunctionIdLinear) << "2" << "-1" << "0" << v << false
                                        << "2 * Voltage - 1" << "";
    QTest::newRow("quadratic") << int(FunctionIdQuadratic) << "1" << "1" << "0" << v << false
                               << "Voltage² + Voltage" << "";
    // A factor of 0 is written out, whereas a C of 0 is left away: the two kinds of coefficient
    // follow different rules.
    QTest::newRow("quadratic, B 0") << int(FunctionIdQuadratic) << "1" << "0" << "0" << v << false
                                    << "Voltage² + 0 * Voltage" << "";
    QTest::newRow("integral") << int(FunctionIdIntegral) << "0" << "1" << "0" << v << false << "Integral(Voltage)"
                              << "V*s";
    QTest::newRow("integral, A 2") << int(FunctionIdIntegral) << "2" << "1" << "0" << v << false
                                   << "2 + Integral(Voltage)" << "V*s";
    // The same source twice gives V² and not V*V; two different units are joined with a star, as
    // in the next row.
    QTest::newRow("multiply by itself") << int(FunctionIdMultiply) << "1" << "1" << "0" << v << false
                                        << "Mul(Voltage * Voltage)" << "V²";
    QTest::newRow("multiply") << int(FunctionIdMultiply) << "1" << "1" << "0" << c << false << "Mul(Voltage * Current)"
                              << "V*A";
    QTest::newRow("divide") << int(FunctionIdDivide) << "1" << "1" << "0" << c << false << "Div(Voltage / Current)"
                            << "V/A";
    // B goes with G2 here, and the unit is that of G1, V, although Current is measured in A.
    QTest::newRow("add") << int(FunctionIdAdd) << "1" << "2" << "0" << c << false << "Add(Voltage + 2 * Current)"
                         << "V";
    QTest::newRow("derivative") << int(FunctionIdDerivative) << "1" << "1" << "0" << v << false << "d(Voltage) / dt"
                                << "V/s";
    // Only the name changes with an X-axis series; the proposed unit is V/s as before.
    QTest::newRow("derivative, XY") << int(FunctionIdDerivative) << "1" << "1" << "0" << v << true
                                    << "d(Voltage) / dx" << "V/s";
    QTest::newRow("reciprocal") << int(FunctionIdReciprocal) << "1" << "0" << "0" << v << false << "1 / (Voltage)"
                                << "1/V";
    QTest::newRow("square") << int(FunctionIdSquare) << "1" << "1" << "0" << v << false << "(Voltage)²" << "(V)²";
    // A is an argument of the envelope and not a factor, so it stands inside the brackets.
    QTest::newRow("lower envelope") << int(FunctionIdLowerEnvelope) << "5" << "1" << "0" << v << false
                                    << "LowerEnvelope(Voltage , 5)" << "V";
    // The name shows a shortened coefficient: 0.123456 becomes 0.12346, the last digit rounded up.
    QTest::newRow("arcsine") << int(FunctionIdArcSin) << "0.123456" << "1" << "0" << v << false
                             << "0.12346 * ArcSin(Voltage)" << "rad";
    QTest::newRow("frequency") << int(FunctionIdFrequency) << "5" << "1" << "0" << v << false << "Frequency(Voltage)"
                               << "Hz";
    QTest::newRow("sine with C") << int(FunctionIdSin) << "1" << "2" << "-0.5" << v << false
                                 << "Sin(2 * Voltage - 0.5)" << "";
    QTest::newRow("fourier") << int(FunctionIdFourier) << "1" << "1" << "0" << v << false << "FFT Voltage" << "V";
    // A live source enters the name as Thermo; the "input:" of its row is left away.
    QTest::newRow("live G2") << int(FunctionIdAdd) << "1" << "1" << "0" << "input:Thermo" << false
                             << "Add(Voltage + Thermo)" << "V";
}

void FunctionsDialogTest::proposedNameAndUnit()
{
    QFETCH(int, function);
    QFETCH(QString, A);
    QFETCH(QString, B);
    QFETCH(QString, C);
    QFETCH(QString, g2);
    QFETCH(bool, xy);
    QFETCH(QString, name);
    QFETCH(QString, unit);
    DialogFixture f;
    // Needed in the rows with a live G2; elsewhere it merely adds a row at the end of the lists.
    f.SetSensors({DialogFixture::Sensor(88, QStringLiteral("Thermo"), QStringLiteral("°C"))});
    // Has to be set before Open, as the dialog takes the X-axis series from the graph. It also
    // moves G2 to Current, which the choice of G2 below overrides.
    if (xy)
        f.graph.xAxisKey = f.current->Key();
    f.Open();
    f.ChooseFunction(function);
    f.Choose("G1_Combo", QStringLiteral("Run 1: Voltage"));
    f.Choose("G2_Combo", g2);
    // Text set from code signals textChanged but not textEdited, so the proposal has to follow the
    // former to be up to date without a key press.
    f.Edit("A_Edit")->setText(A);
    f.Edit("B_Edit")->setText(B);
    f.Edit("C_Edit")->setText(C);
    QCOMPARE(f.Edit("FunctionNameEdit")->text(), name);
    QCOMPARE(f.Edit("UnitEdit")->text(), unit);

    // The kind decides the form of the same number: at the end -2.5 turns its sign into the
    // operator, in front it is bracketed and followed by a plus. A factor of 0 is kept, and a kind
    // that is not known gives an empty text.
    QCOMPARE(FunctionsDialog::GetString(-2.5, TrailingTerm), QStringLiteral(" - 2.5"));
    QCOMPARE(FunctionsDialog::GetString(-2.5, LeadingTerm), QStringLiteral("(-2.5) + "));
    QCOMPARE(FunctionsDialog::GetString(0.0, Factor), QStringLiteral("0 * "));
    QCOMPARE(FunctionsDialog::GetString(3.0, 4), QString());
}

// Every row of the list, one added later included, shows its description and
// proposes a name built on its source.
void FunctionsDialogTest::everyFunctionOfTheListProposesANameOfItsSource()
{
    // The ids come from the dialog itself and not from a table here, so a new function is tested
    // without a change to this test.
    DialogFixture f;
    f.Open();
    for (short id : f.dialog->FunctionIds()) {
        // Proposed anew, not left from the function before.
        f.Edit("FunctionNameEdit")->clear();
        f.ChooseFunction(id);
        // Chosen by text, because the row number differs between functions: Voltage is row 0 for
        // Absolute and row 1 for Add, which lists the time rows as well.
        f.Choose("G1_Combo", QStringLiteral("Run 1: Voltage"));
        const QString name = f.Edit("FunctionNameEdit")->text();
        // The message gives the id and the name found, since a failure inside the loop would
        // otherwise not tell which function it was.
        QVERIFY2(name.contains(QLatin1String("Voltage")), qPrintable(QStringLiteral("id %1: \"%2\"").arg(id).arg(name)));
        QVERIFY2(!f.Find<QLabel>("functionDiscriptionLabel")->text().isEmpty(), qPrintable(QString::number(id)));
    }
}

void FunctionsDialogTest::theProposedNameReadsWhole_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<int>("function");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("whole"); // else longer than the screen leaves room for: it scrolls
    QTest::newRow("short") << "Voltage" << int(FunctionIdAbsolute) << "abs(Voltage)" << true;
    QTest::newRow("Russian") << QStringLiteral("Напряжение") << int(FunctionIdAbsolute)
                             << QStringLiteral("abs(Напряжение)") << true;
    // The name of a two-source function grows with both names, so it is a harder case than a
    // single long one.
    QTest::newRow("two names") << "Voltage on R2" << int(FunctionIdAdd) << "Add(Voltage on R2 + Current)" << true;
    const QString endless(200, QLatin1Char('W'));
    QTest::newRow("wider than the screen")
        << endless << int(FunctionIdAbsolute) << QStringLiteral("abs(%1)").arg(endless) << false;
}

void FunctionsDialogTest::theProposedNameReadsWhole()
{
    QFETCH(QString, series);
    QFETCH(int, function);
    QFETCH(QString, name);
    QFETCH(bool, whole);
    DialogFixture f;
    f.voltage->Rename(series);
    FunctionsDialog& dialog = f.Open();
    // Opened as the window manager opens it.
    CPromptService::CentreOnWindow(dialog);
    dialog.show();
    f.ChooseFunction(function);
    // The row carries the new name of the series, so the text to look for is built from it.
    f.Choose("G1_Combo", QStringLiteral("Run 1: ") + series);
    f.Choose("G2_Combo", QStringLiteral("Run 1: Current"));
    // One layout can ask for another, for example when the field widens the dialog. Each round
    // delivers the layout requests first and then the other events; after three rounds the width
    // is taken as settled.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
    const QLineEdit* field = f.Edit("FunctionNameEdit");
    QCOMPARE(field->text(), name);
    QString why;
    // Compared with whole in both directions: the short names have to fit, and the name of 200
    // letters must not, or that row would test nothing.
    QCOMPARE(TextFit::LineEditShowsAll(field, &why), whole);
    // The width is checked just for the name that cannot fit, where the dialog would be tempted to
    // grow beyond the screen.
    QVERIFY2(whole || dialog.width() <= dialog.screen()->availableGeometry().width(),
        qPrintable(QStringLiteral("%1 wide").arg(dialog.width())));
}

void FunctionsDialogTest::aResultTakesTheNameAndUnitOfTheDialog_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<QString>("typedName"); // empty: the proposal
    QTest::addColumn<QString>("typedUnit"); // "-": the proposal; empty: left empty
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("unit");
    // An empty list means that the samples are not compared; name, unit and signal are checked all
    // the same.
    QTest::addColumn<QVector<double>>("values");
    QTest::newRow("absolute") << int(FunctionIdAbsolute) << "" << "-" << "abs(Voltage)" << "V"
                              << QVector<double> {1, 2, 3, 4, 5, 6};
    // The coefficients are left at A 1 and B 1, so the result is Voltage + 1: 1 gives 2, -2 gives
    // -1 and 6 gives 7.
    QTest::newRow("linear, typed") << int(FunctionIdLinear) << "Shifted" << "mV" << "Shifted" << "mV"
                                   << QVector<double> {2, -1, 4, -3, 6, 7};
    // A unit left empty is filled with the function's own, here rad. A typed unit such as mV two
    // rows above is kept as it is.
    QTest::newRow("arcsine, unit left empty") << int(FunctionIdArcSin) << "" << "" << "ArcSin(0.1 * Voltage)" << "rad"
                                              << QVector<double>();
    // The products sample by sample: 1 * 2, -2 * 2, 3 * 4, -4 * 4, 5 * 5 and 6 * 8.
    QTest::newRow("multiply, unit left empty") << int(FunctionIdMultiply) << "" << "" << "Mul(Voltage * Current)"
                                               << "V*A" << QVector<double> {2, -4, 12, -16, 25, 48};
    QTest::newRow("derivative, typed name") << int(FunctionIdDerivative) << "v" << "-" << "v" << "V/s"
                                            << QVector<double>();
    QTest::newRow("integral") << int(FunctionIdIntegral) << "" << "-" << "Integral(Voltage)" << "V*s"
                              << QVector<double>();
}

void FunctionsDialogTest::aResultTakesTheNameAndUnitOfTheDialog()
{
    QFETCH(int, function);
    QFETCH(QString, typedName);
    QFETCH(QString, typedUnit);
    QFETCH(QString, name);
    QFETCH(QString, unit);
    QFETCH(QVector<double>, values);
    DialogFixture f;
    f.Open();
    // Set up before OK, since a spy records only what is emitted after it was made.
    HubSpy announced(&f.hub, &CPradovalSignals::newFunctionData);
    f.ChooseFunction(function);
    f.Choose("G1_Combo", QStringLiteral("Run 1: Voltage"));
    f.Choose("G2_Combo", QStringLiteral("Run 1: Current"));
    // The arcsine exists only from -1 to 1, and Voltage runs from -4 to 6. With B at 0.1 the
    // values lie between -0.4 and 0.6.
    if (function == FunctionIdArcSin)
        f.Edit("B_Edit")->setText(QStringLiteral("0.1"));
    // Typed after the function and the sources are chosen, because those choices write a new
    // proposal into the field.
    if (!typedName.isEmpty())
        f.Edit("FunctionNameEdit")->setText(typedName);
    if (typedUnit != QLatin1String("-"))
        f.Edit("UnitEdit")->setText(typedUnit);
    f.Ok();

    QCOMPARE(f.finished->count(), 1);
    // The dialog ends with code 0 although it has made a result. Success therefore shows in the
    // host's list and in the signal, not in the code.
    QCOMPARE(f.finished->first().first().toInt(), 0);
    CDataBranch* result = f.Result();
    QVERIFY(result);
    QCOMPARE(f.host.inserted.last().first, f.voltage->Key());
    QCOMPARE(result->Name(), name);
    QCOMPARE(result->Unit(), unit);
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.first().at(0).toInt(), result->Key());
    QCOMPARE(announced.first().at(1).toInt(), f.voltage->Key());
    const bool two = function == FunctionIdMultiply;
    // G2 was set to Current for every row of the table, but a function of one source has to
    // announce -1 and not the idle choice.
    QCOMPARE(announced.first().at(2).toInt(), two ? f.current->Key() : -1);
    // X holds sample numbers 0 to 5 and not times, although the series has an interval of 0.5.
    if (!values.isEmpty())
        COMPARE_SAMPLES(result, QVector<double>({0, 1, 2, 3, 4, 5}), values, 1e-12);
}

void FunctionsDialogTest::anInvalidCoefficientIsRefusedAndKept()
{
    DialogFixture f;
    f.Open();
    f.ChooseFunction(FunctionIdLinear);
    f.Edit("A_Edit")->setText(QStringLiteral("abc"));
    // Counted after Open and before OK, so that a series made in spite of the refusal would show.
    const int series = f.store.GetNumDataBranches();
    f.Ok();
    QCOMPARE(f.prompts.messages.size(), 1);
    QCOMPARE(f.prompts.messages.first().title, QStringLiteral("Invalid input"));
    QCOMPARE(f.prompts.messages.first().text, QStringLiteral("Valid input '0'-'9', '.' ,'-'"));
    // The text stays as typed, so the user can mend it and need not start again.
    QCOMPARE(f.Edit("A_Edit")->text(), QStringLiteral("abc"));
    // The dialog has to stay open after the refusal; the second OK below then brings the count to
    // 1.
    QCOMPARE(f.finished->count(), 0);
    QCOMPARE(f.store.GetNumDataBranches(), series);

    // Corrected, it computes.
    f.Edit("A_Edit")->setText(QStringLiteral("3e0"));
    // A number with an exponent is accepted. The refusal has left no state behind that would block
    // a second attempt.
    f.Ok();
    QCOMPARE(f.finished->count(), 1);
    QVERIFY(f.Result());
}

void FunctionsDialogTest::theCursorRangeAppliesOnlyToTheCursorSeries()
{
    DialogFixture f;
    // The cursor series is also the first choice of G1, so this half needs no choice of a source.
    f.graph.cursorKey = f.voltage->Key();
    f.graph.cursor1 = 3; // the cursors in either order
    f.graph.cursor2 = 1;
    f.Open();
    f.ChooseFunction(FunctionIdAbsolute);
    f.Ok();
    // Cursors 3 and 1 give the range 1 to 3, where Voltage is -2, 3 and -4. The X values remain
    // the sample numbers of the source and do not start again at 0.
    COMPARE_SAMPLES(f.Result(), QVector<double>({1, 2, 3}), QVector<double>({2, 3, 4}), 0.0);

    DialogFixture other;
    other.graph.cursorKey = other.voltage->Key();
    other.graph.cursor1 = 3;
    other.graph.cursor2 = 1;
    other.Open();
    other.ChooseFunction(FunctionIdAbsolute);
    // The same cursors, but G1 is moved to a series that they do not belong to: all six samples
    // are used.
    other.Choose("G1_Combo", QStringLiteral("Run 1: Current"));
    other.Ok();
    COMPARE_SAMPLES(other.Result(), QVector<double>({0, 1, 2, 3, 4, 5}), QVector<double>({2, 2, 4, 4, 5, 8}), 0.0);
}

void FunctionsDialogTest::aFourierTransformListsBothSeries()
{
    DialogFixture f;
    f.Open();
    HubSpy announced(&f.hub, &CPradovalSignals::newFourierFunctionData);
    f.ChooseFunction(FunctionIdFourier);
    f.Ok();
    QCOMPARE(f.host.inserted.size(), 2);
    QCOMPARE(announced.count(), 1);
    // The signal gives the keys in the reverse order of the insertions: first the series inserted
    // second, then the one inserted first. A receiver that mixes them up would take one series for
    // the other.
    QCOMPARE(announced.first().at(0).toInt(), f.host.inserted.at(1).second);
    QCOMPARE(announced.first().at(1).toInt(), f.host.inserted.at(0).second);
    // Result() is the series inserted last, and this is the one that carries the proposed name.
    QCOMPARE(f.Result()->Name(), QStringLiteral("FFT Voltage"));
}

void FunctionsDialogTest::aLiveSourceRegistersAnOnlineFunction()
{
    DialogFixture f;
    f.SetSensors({DialogFixture::Sensor(88, QStringLiteral("Thermo"), QStringLiteral("°C")),
        DialogFixture::Sensor(89, QStringLiteral("Sound"), QStringLiteral("dB"))});
    f.Open();
    f.ChooseFunction(FunctionIdAdd);
    // A time row as G1 and a value row as G2, so the two time flags of the record must differ and
    // an exchange of them would show.
    f.Choose("G1_Combo", QStringLiteral("input(Thermo): Time"));
    f.Choose("G2_Combo", QStringLiteral("input:Sound"));
    f.Edit("B_Edit")->setText(QStringLiteral("3"));
    const int series = f.store.GetNumDataBranches();
    f.Ok();
    QCOMPARE(f.finished->count(), 1);
    // Registering makes no series, since there are no samples to compute on yet. The dialog closes
    // all the same.
    QCOMPARE(f.store.GetNumDataBranches(), series);
    QCOMPARE(int(f.store.OnLineFunctions().Count()), 1);
    const OnLineFunctionsInfo record = f.store.OnLineFunctions().Record(0);
    QCOMPARE(int(record.FunctionId), int(FunctionIdAdd));
    // The indexes are positions in the list of selected sensors, Thermo 0 and Sound 1, and not
    // their catalogue slots 88 and 89.
    QCOMPARE(record.G1SensorIndex, 0);
    QCOMPARE(record.G2SensorIndex, 1);
    QCOMPARE(record.G1MeasurementIndex, 0);
    QCOMPARE(record.G2MeasurementIndex, 0);
    QVERIFY(record.G1IsTime);
    QVERIFY(!record.G2IsTime);
    QCOMPARE(record.B, 3.0);
    // The name uses Thermo even though its time was chosen, and B stands before the second source.
    QCOMPARE(record.Name, QStringLiteral("Add(Thermo + 3 * Sound)"));
    // The unit is that of the G1 sensor, also for its time row, and not the dB of G2.
    QCOMPARE(record.Unit, QStringLiteral("°C"));

    // A function of one source: G2's list does not count.
    DialogFixture single;
    single.SetSensors({DialogFixture::Sensor(88, QStringLiteral("Thermo"), QStringLiteral("°C"))});
    single.Open();
    single.ChooseFunction(FunctionIdArcSin);
    single.Choose("G1_Combo", QStringLiteral("input:Thermo"));
    single.Choose("G2_Combo", QStringLiteral("Run 1: Voltage"));
    // An empty unit is replaced by rad for a live source as well, just as for a stored one.
    single.Edit("UnitEdit")->clear();
    single.Ok();
    QCOMPARE(int(single.store.OnLineFunctions().Count()), 1);
    // G2 pointed to a stored series, which a two-source function would refuse together with a live
    // G1. Here it is not used, so the record has -1.
    QCOMPARE(single.store.OnLineFunctions().Record(0).G2SensorIndex, -1);
    QCOMPARE(single.store.OnLineFunctions().Record(0).Unit, QStringLiteral("rad"));
    // Stored G1 with a live G2 of a one-source function: computed at once.
    DialogFixture stored;
    stored.SetSensors({DialogFixture::Sensor(88, QStringLiteral("Thermo"), QStringLiteral("°C"))});
    stored.Open();
    stored.ChooseFunction(FunctionIdLinear);
    // G1 is left on its first row, the stored Voltage. Linear does not use G2, so the live row
    // there must not turn the function into an online one.
    stored.Choose("G2_Combo", QStringLiteral("input:Thermo"));
    stored.Ok();
    QCOMPARE(int(stored.store.OnLineFunctions().Count()), 0);
    QVERIFY(stored.Result());
}

void FunctionsDialogTest::onlineFunctionsAreRefusedWhenTheyCannotBeComputed()
{
    struct Case {
        const char* what;
        int function;
        const char* g1;
        const char* g2;
        bool running;
        // The number of functions registered beforehand, and also the number expected afterwards,
        // since a refusal adds none.
        int registered;
        const char* text;
    };
    const Case cases[] = {
        {"during a run", FunctionIdLinear, "input:Thermo", "input:Thermo", true, 0,
            "Online functions cannot be added while a run is in progress."},
        {"stored G2 of a live G1", FunctionIdAdd, "input:Thermo", "Run 1: Voltage", false, 0,
            "An online function takes all its sources from the inputs: choose an input for each source."},
        {"live G2 of a stored G1", FunctionIdAdd, "Run 1: Voltage", "input:Thermo", false, 0,
            "An online function takes all its sources from the inputs: choose an input for each source."},
        {"a full table", FunctionIdLinear, "input:Thermo", "input:Thermo", false, MaxOnLineFunctions,
            "You are already displaying the maximum allowable amount of 10 online functions!"},
        {"no online form", FunctionIdFourier, "input:Thermo", "input:Thermo", false, 0,
            "This function cannot be computed during a run: apply it to the stored run."},
    };
    for (const Case& c : cases) {
        DialogFixture f;
        f.SetSensors({DialogFixture::Sensor(88, QStringLiteral("Thermo"), QStringLiteral("°C"))});
        // The table is filled directly and not through the dialog, which would have to be opened
        // ten times for the case of a full table.
        for (int i = 0; i < c.registered; ++i)
            f.online.AddOnLineFunction(0, -1, 0, -1, QString(), QString(), 0, FunctionIdLinear, 1, 0, 0, false, false);
        f.host.running = c.running;
        f.Open();
        f.ChooseFunction(c.function);
        f.Choose("G1_Combo", QLatin1String(c.g1));
        f.Choose("G2_Combo", QLatin1String(c.g2));
        f.Ok();
        // A refusal leaves the dialog open, so that the user can choose other sources.
        QVERIFY2(f.finished->isEmpty(), c.what);
        QCOMPARE(int(f.store.OnLineFunctions().Count()), c.registered);
        // Checked before last() is called, which must not be used on an empty list.
        QVERIFY2(!f.prompts.messages.isEmpty(), c.what);
        QCOMPARE(f.prompts.messages.last().title, QStringLiteral("Online function"));
        QCOMPARE(f.prompts.messages.last().text, QLatin1String(c.text));
    }
}

void FunctionsDialogTest::resetEmptiesTheOnlineFunctions()
{
    DialogFixture f;
    f.online.AddOnLineFunction(0, -1, 0, -1, QString(), QString(), 0, FunctionIdLinear, 1, 0, 0, false, false);
    f.Open();
    // Derivative disables A, B and C. The reset has to return to Absolute with its fields enabled,
    // which would not show if Absolute were still chosen.
    f.ChooseFunction(FunctionIdDerivative);
    f.Find<QPushButton>("resetButton")->click();
    QCOMPARE(int(f.store.OnLineFunctions().Count()), 0);
    QCOMPARE(f.Combo("FunctionCombo")->currentIndex(), 0);
    QCOMPARE(f.Find<QLabel>("functionDiscriptionLabel")->text(), QStringLiteral("A * abs(B * G1)"));
    QVERIFY(f.Edit("A_Edit")->isEnabled());
    QCOMPARE(f.Edit("A_Edit")->text(), QStringLiteral("1"));
    QCOMPARE(f.Edit("C_Edit")->text(), QStringLiteral("0"));
    // Reset is not a way to close: the dialog stays open for the next function.
    QVERIFY(f.finished->isEmpty());

    // Not during a run.
    DialogFixture running;
    running.online.AddOnLineFunction(0, -1, 0, -1, QString(), QString(), 0, FunctionIdLinear, 1, 0, 0, false, false);
    // Set before Open, so that the button is found disabled from the start.
    running.host.running = true;
    running.Open();
    QVERIFY(!running.Find<QPushButton>("resetButton")->isEnabled());
    // Called directly, because a disabled button cannot be clicked. The slot has to check for a
    // run itself: the registered function remains.
    running.dialog->onReset();
    QCOMPARE(int(running.store.OnLineFunctions().Count()), 1);
}

// The dialog is made of widgets, so this test needs the full application object and a platform
// that can show windows.
QTEST_MAIN(FunctionsDialogTest)
#include "tst_functions_dialog.moc"
