#pragma once

// The Color cell of the full set-up table: a button painted in the plot colour
// of the measurement the row shows. Clicking it asks for a colour (through the
// prompt service); a colour chosen is reported to the set-up controller, a
// cancelled choice changes nothing.

#include <QColor>
#include <QWidget>

class CPromptService;
class QHBoxLayout;
class QPushButton;

class FullSetupColorSelection : public QWidget
{
    Q_OBJECT

public:
    FullSetupColorSelection(int channel, CPromptService& prompts, QWidget* parent = nullptr);

    void init();
    void setDisabled(bool disabled);
    void setMeasurementIndex(int index) { m_measurementIndex = index; }
    int measurementIndex() const { return m_measurementIndex; }
    QColor color() const { return m_color; }
    int channel() const { return m_index; }
    QPushButton* button() const { return m_button; }

public slots:
    // Shows the colour and reports it, also when the program sets it.
    void setColor(const QColor& color);
    void buttonClicked();

signals:
    void colorModified(QColor color, int index, int measurementIndex);

private:
    void Paint();

    QPushButton* m_button;
    QHBoxLayout* m_layout;
    int m_index;
    QColor m_color;
    int m_measurementIndex = 0;
    CPromptService& m_prompts;
};
