/*
 * Turns the chosen curve type into a function id and coefficient count, and has the function
 * library fit it to one series. init() stores the series, range and X-axis keys that onOK() later
 * passes on, so it must run first. A fitted curve is listed under its series, its branch expanded,
 * and then announced on the hub.
 */
#include "analysis/CurveFitDialog.h"

#include "analysis/AnalysisHost.h"
#include "analysis/Functions.h"
#include "core/DataBranch.h"
#include "core/PradovalSignals.h"
#include "windowbase/PromptService.h"
#include "ui_CurveFitDialog.h"

CurveFitDialog::CurveFitDialog(const CCurveFitDialogParts& parts, QWidget* parent)
    : QDialog(parent)
    , m_Parts(parts)
    , m_ui(new Ui::CurveFitDialog)
{
    m_ui->setupUi(this);
    setFixedSize(size());
    setSizeGripEnabled(false);
}

CurveFitDialog::~CurveFitDialog() = default;

void CurveFitDialog::init(int plotKey, int start, int end, int xAxisKey)
{
    m_PlotKey = plotKey;
    m_Start = start;
    m_End = end;
    m_XAxisKey = xAxisKey;
    connect(m_ui->okButton, &QPushButton::clicked, this, &CurveFitDialog::onOK);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &CurveFitDialog::onCancel);
    connect(m_ui->curveFitCombo, QOverload<int>::of(&QComboBox::activated), this, &CurveFitDialog::curveComboChanged);
    // The combo's activated signal fires only when the user picks a row, so the order box gets its
    // starting state here.
    m_ui->orderCombo->setEnabled(false);
    const QString name = plotKey == -1 ? QString() : m_Parts.functions.SeriesName(plotKey);
    if (!name.isEmpty())
        setWindowTitle(tr("Curve Fit - %1").arg(name));
}

void CurveFitDialog::curveComboChanged(int index)
{
    if (index == PolynomialCurve)
        m_ui->orderCombo->setEnabled(true);
    else if (index == LinearCurve || index == PowerCurve || index == ExponentialCurve)
        m_ui->orderCombo->setEnabled(false);
}

void CurveFitDialog::onCancel()
{
    done(-1);
}

void CurveFitDialog::onOK()
{
    // Without a plot the dialog stays open after the message, since nothing calls done() on this
    // path.
    if (m_PlotKey == -1) {
        m_Parts.prompts.Message(this, QMessageBox::Information, tr("Error"), tr("Please select plot."));
        return;
    }
    short id = 0;
    int count = 2; // the coefficients of a line; only the polynomial reads it
    double C = 0.0;
    switch (m_ui->curveFitCombo->currentIndex()) {
    case LinearCurve:
        id = FunctionIdLinearFit;
        break;
    case PolynomialCurve:
        id = FunctionIdPolynomialFit;
        // Row 0 is order 1 and asks for 2 coefficients; row 5 is order 6 and asks for 7.
        count = m_ui->orderCombo->currentIndex() + 2; // order n has n + 1 coefficients
        C = 1.0;
        break;
    case PowerCurve:
        id = FunctionIdPowerFit;
        break;
    case ExponentialCurve:
        id = FunctionIdExponentialFit;
        break;
    // Reached when no row is selected (index -1): the dialog closes without fitting.
    default:
        done(-1);
        return;
    }
    const CDataBranch* curve = m_Parts.functions.QuickFunctions(
        id, m_PlotKey, false, m_Start, m_End, m_XAxisKey, false, m_XAxisKey, 1.0, 1.0, C, QString(), QString(), count);
    if (curve) {
        const int key = curve->Key();
        m_Parts.host.insertChild(m_PlotKey, key);
        m_Parts.host.ExpandLastBranch();
        emit m_Parts.hub.newFunctionData(key, m_PlotKey, m_XAxisKey);
    }
    // Success, failure and Cancel share this code, so the caller cannot tell them apart by it.
    done(-1);
}
