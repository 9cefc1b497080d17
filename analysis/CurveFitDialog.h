#pragma once

#include <QDialog>

#include <memory>

class CFunctions;
class CPradovalSignals;
class CPromptService;
class IAnalysisHost;
namespace Ui {
class CurveFitDialog;
}

// What the curve-fit dialog works with; every part outlives the dialog.
struct CCurveFitDialogParts {
    CFunctions& functions; // runs the fit
    CPromptService& prompts; // its message
    CPradovalSignals& hub; // announces the fitted curve (newFunctionData)
    IAnalysisHost& host; // lists it in the history tree
};

// Fits a linear, polynomial (order 1 to 6), power or exponential curve to the
// series of the plot carrying the graph's cursors, over the range between
// them. OK fits, lists the curve under its series and announces it, then
// closes; a fit that fails has shown its message and closes too. The caller
// runs the dialog modally (CPromptService::Exec); it ends with -1.
class CurveFitDialog : public QDialog
{
    Q_OBJECT

public:
    // Curve combo rows, in order.
    enum CurveType { LinearCurve = 0, PolynomialCurve = 1, PowerCurve = 2, ExponentialCurve = 3 };

    explicit CurveFitDialog(const CCurveFitDialogParts& parts, QWidget* parent = nullptr);
    ~CurveFitDialog() override;

    // plotKey: the series of the plot carrying the cursors (-1: no plot
    // selected); start, end: the two cursors' sample indexes in either order
    // (-1 when not placed: the whole series); xAxisKey: the graph's X-axis
    // series (-1 when its X axis is time), over whose values the fit then is.
    void init(int plotKey, int start, int end, int xAxisKey);

private slots:
    // The order applies to the polynomial only.
    void curveComboChanged(int index);
    void onCancel();
    void onOK();

private:
    CCurveFitDialogParts m_Parts;
    std::unique_ptr<Ui::CurveFitDialog> m_ui;
    int m_PlotKey = -1;
    int m_Start = -1;
    int m_End = -1;
    int m_XAxisKey = -1;
};
