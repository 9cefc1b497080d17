#pragma once

#include "graph/GraphPlot.h"

#include <QColor>
#include <QDialog>
#include <QList>
#include <QStringList>

class CGraphModel;
class CPromptService;
class Ui_CGraphProperties;

// The graph properties dialog: plot by plot, an automatic or fixed Y range,
// the line colour, the unit prefix of the labels and the line style. It edits
// copies; once it is accepted, its owner writes back what the user changed
// and nothing else, to the plots that are still there.
class CGraphProperties : public QDialog
{
    Q_OBJECT

public:
    // Questions and the colour dialog go through prompts.
    explicit CGraphProperties(CPromptService& prompts, QWidget* parent = nullptr);
    ~CGraphProperties() override;

    // Fills the dialog from the graph's plots; call once before running it.
    void Init(const CGraphModel& graph);
    // What the user changed, into the plots of graph that are still there
    // (found by position, else by key).
    void ApplyTo(CGraphModel& graph) const;
    // Shows the copy at index in the fields.
    void SetFields(int index);

private slots:
    void on_plotsComboBox_currentIndexChanged(int index);
    void on_autoScaleCheckBox_clicked(bool checked);
    void on_colorButton_clicked();
    void on_unitComboBox_currentIndexChanged(int index);
    void on_buttonBox_accepted();

private:
    // The fields into the copy at index; false (with a message) when a range
    // the user typed is not a number or not rising.
    bool StoreFields(int index);
    void ShowColour(const QColor& colour);

    CPromptService& m_prompts;
    Ui_CGraphProperties* m_ui;
    QList<CGraphPlot> m_plotCopies;
    QList<CGraphPlot> m_originals; // as read from the window
    QStringList m_minTexts; // the range as first shown, per plot: unedited, it stays as stored
    QStringList m_maxTexts;
    int m_currentPlot = 0;
    bool m_initializing = false;
    QColor m_currentColor;
    int m_currentUnitPrefix = 0;
};
