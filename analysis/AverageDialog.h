#pragma once

#include <QDialog>

#include <memory>

class CDataManager;
class CFunctions;
class CPradovalSignals;
class IAnalysisHost;
namespace Ui {
class AverageDialog;
}

// What the averaging dialog works with; every part outlives the dialog.
struct CAverageDialogParts {
    CFunctions& functions; // averages
    CDataManager& store; // the series averaged
    CPradovalSignals& hub; // announces the result (newFunctionData)
    IAnalysisHost& host; // lists it in the history tree
};

// Smooths the series of the plot that carries the graph's first cursor with a
// moving average over the cursors' range: the result's name, and the window as
// a preset (one, two, five or twenty points on each side of each sample) or a
// custom number of points per side. OK averages, lists the result under its
// series and announces it. Run modally (CPromptService::Exec) after init().
class AverageDialog : public QDialog
{
    Q_OBJECT

public:
    // The presets' points on each side of a sample, and their window widths.
    static constexpr int MinimalPoints = 1;
    static constexpr int LowPoints = 2;
    static constexpr int MediumPoints = 5;
    static constexpr int HighPoints = 20;

    explicit AverageDialog(const CAverageDialogParts& parts, QWidget* parent = nullptr);
    ~AverageDialog() override;

    // key: the series; start, end: the two cursors' sample positions in either
    // order (-1 for one not placed).
    void init(int key, int start, int end);

    // The window width that OK would average with.
    int WindowWidth() const;

private slots:
    void onOK();
    void onCancel();
    void onMinimal();
    void onLow();
    void onMedium();
    void onHigh();
    void onCustom();

private:
    void ApplyPreset(int points);

    CAverageDialogParts m_Parts;
    std::unique_ptr<Ui::AverageDialog> m_ui;
    int m_branchKey = -1;
    int m_startIndex = -1;
    int m_endIndex = -1;
    int m_windowWidth = 2 * MinimalPoints + 1;
};
