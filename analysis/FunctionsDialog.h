#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <memory>

class CCalculateOnLineFunctions;
class CDataManager;
class CFunctions;
class CPradovalSignals;
class CPromptService;
class CSensorInfo;
class CSetupInfo;
class IAnalysisHost;
class IGraphView;
class QLineEdit;
namespace Ui {
class FunctionsDialog;
}

// What a row of the dialog's source lists stands for.
enum FunctionSourceType {
    LiveTime = 1, // the time of a live input
    StoredTime = 2, // the time of a stored series
    StoredSeries = 3, // a stored series' values
    LiveInput = 4, // a live input's values
};

// One row of both source lists.
struct FunctionSourceInfo {
    int SourceType = StoredSeries; // FunctionSourceType
    int BranchKey = -1; // the stored series; -1 for live sources
    int SensorIndex = -1; // the sensor's position in the set-up's list; -1 for stored sources
    int MeasurementIndex = -1; // the measurement of that sensor; -1 for stored sources
    int SensorSlot = -1; // the sensor's catalogue slot; -1 for stored sources
};

// The texts of a coefficient in a proposed name (GetString).
enum CoefficientTextKind : unsigned char {
    Plain = 0, // "t", "(t)" when negative
    TrailingTerm = 1, // "", " + t", " - |t|"
    LeadingTerm = 2, // "", "t + ", "(t) + "
    Factor = 6, // "" for exactly 1, "t * ", "(t) * " when negative
};

// What the functions dialog works with; every part outlives the dialog.
struct CFunctionsDialogParts {
    CFunctions& functions; // computes on stored series
    CDataManager& store; // the series and runs the sources name
    CSetupInfo& setup; // the live inputs
    const CSensorInfo& catalogue; // companion channels and ion names
    CCalculateOnLineFunctions& online; // registers functions of live inputs
    CPromptService& prompts; // its messages
    CPradovalSignals& hub; // announces a result (newFunctionData, newFourierFunctionData)
    IAnalysisHost& host; // lists a result in the history tree; tells whether a run goes on
    IGraphView* graph; // the current graph window (its plots, cursors and X axis), or null
};

// The "Math Function" dialog: one of the 27 functions of the list, its sources
// G1 and G2 (stored series of the current graph, or live inputs of the set-up,
// either by value or by time), its coefficients and the name and unit of the
// result, which the dialog proposes. With stored sources OK computes the result
// at once (over the cursors' range when G1 is the series that carries them),
// lists it under G1 and announces it; with live sources OK registers an online
// function, computed during every following run. Run modally
// (CPromptService::Exec) after init().
class FunctionsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FunctionsDialog(const CFunctionsDialogParts& parts, QWidget* parent = nullptr);
    ~FunctionsDialog() override;

    // Fills the lists, reads the graph's cursors and chooses the sources.
    void init();

    // The function offers time sources.
    static bool IsFunctionAsTimeSupport(int id);
    // The text of a coefficient in a proposed name (CoefficientTextKind).
    static QString GetString(double value, unsigned char kind);
    // True when the text is a number; otherwise warns and gives false.
    bool IsStringValidDouble(const QString& text);
    // Proposes the name and unit of the result of the function in row row.
    void updateFunctionNameAndUnit(int row);

    // The function ids of the list's rows, in order.
    const QList<short>& FunctionIds() const { return m_functionIds; }
    const QList<FunctionSourceInfo>& Sources() const { return m_sources; }

public slots:
    void A_B_C_Changed(const QString&);
    void functionComboChanged(int row);
    void G1ComboChanged(int);
    void G2ComboChanged(int);
    // The run a series belongs to, through the chain of its sources; -1 when
    // the chain does not reach a run.
    int getFolderKey(int key);
    void onOk();
    void onCancel();
    void onReset();

private:
    struct NameAndUnit {
        QString name;
        QString unit;
    };

    void initFunctionList();
    void initG1AndG2();
    void updateCoefficients(int row);
    // G1 on the series that carries the cursor, G2 on the X-axis series.
    void SelectSources();
    // The proposed name and unit; false when a source list has no row.
    bool Propose(int row, NameAndUnit* proposal);
    // The name and unit of the source in row r of the lists.
    void SourceNameAndUnit(int r, QString* name, QString* unit) const;
    // A coefficient as the proposal reads it: 0 when disabled or not a number.
    static double Coefficient(const QLineEdit* field);
    short CurrentFunctionId() const;
    bool FunctionUsesG2(short id) const;
    void CalculateBranchFunction(bool g1IsTime, bool g2IsTime, double A, double B, double C);
    // Registers the current function as an online function; false when it may
    // not be (the dialog then stays open).
    bool RegisterOnline(bool g1IsTime, bool g2IsTime, double A, double B, double C);
    // The name and unit fields, or the proposal where a field is empty.
    NameAndUnit ResultNameAndUnit();

    CFunctionsDialogParts m_Parts;
    std::unique_ptr<Ui::FunctionsDialog> m_ui;
    QList<short> m_functionIds;
    QList<QString> m_functionDescriptions;
    QString m_defaultName;
    QString m_g1Name;
    QString m_g1Unit;
    QString m_g2Name;
    QString m_g2Unit;
    QList<FunctionSourceInfo> m_sources;
    int m_g1Key = -1;
    int m_g2Key = -1;
    int m_cursor1Index = -1;
    int m_cursor2Index = -1;
    int m_cursorKey = -1; // the series that carries the cursors; -1 when none
};
