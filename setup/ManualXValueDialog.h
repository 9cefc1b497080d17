#pragma once

// The small modal dialog that asks for the X value of the next manually
// sampled point when the user gives X values by hand (a distance, a volume):
// "Enter next Distance value". The window manager asks before a run starts and
// after every stored sample; the dialog knows nothing of runs or the set-up.
//
// The value is read with the same locale the field checks it with, so a
// decimal comma that the field takes is also the number that comes back; OK
// is offered only while the field holds a whole number, never for an empty
// field.

#include <QDialog>

#include <memory>

class CPromptService;
class QDoubleValidator;
namespace Ui {
class CManualXValueDialog;
}

class CManualXValueDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CManualXValueDialog(QWidget* parent = nullptr);
    ~CManualXValueDialog() override;

    // Names the X quantity in the prompt; typing then goes to the value field.
    void setValueTitle(const QString& title);
    // The number typed, in the field's locale; 0 when it is none.
    double getValue() const;

    // Asks modally through the prompts; false (and *value untouched) unless
    // the user gave a value with OK.
    static bool Ask(CPromptService& prompts, const QString& title, double* value);

private:
    void UpdateOkButton();

    std::unique_ptr<Ui::CManualXValueDialog> m_ui;
    QDoubleValidator* m_validator = nullptr;
};
