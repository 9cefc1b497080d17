#pragma once

#include "windowbase/PradovalWindow.h"
#include "views/FormulaParser.h"

#include <QString>

class QRegularExpressionValidator;
namespace Ui {
class CCalculator;
}

// The scientific calculator, a window of the area: an expression line that the
// user types into or fills with the 40 keys (at the cursor), and an answer
// line that "=" or Return fills with the value or an error text. Degrees or
// radians for the trigonometric functions, chosen per window. Nothing of it
// is saved.
class CCalculator : public CPradovalWindow
{
    Q_OBJECT

public:
    // The result of the last evaluation; the value stays that of the last
    // successful one.
    struct Answer {
        double value = 0.0;
        bool valid = false;
        QString errorText;
    };

    CCalculator(IWindowsManager& manager, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CCalculator() override;

    // Keeps the standard window menu (the base's version is not called).
    void initWindow() override;

    // Inserts text at the cursor of the expression line; with focus, the line
    // takes the focus and the cursor goes after the text, or before its ")"
    // when it ends with one (so "SIN()" leaves it between the brackets).
    void addTextToExcerciseDisplayOnCursorPosition(const QString& text, bool focus);
    // Evaluates the text and records the answer.
    const Answer& extractAnswerFromText(const QString& text);
    // The parser's text for codes -18..-1; empty for any other code.
    QString getErrorText(int code) const;
    const Answer& LastAnswer() const { return m_LastAnswer; }

public slots:
    void on_btn_add_clicked();
    void on_btn_subtract_clicked();
    void on_btn_multiply_clicked();
    void on_btn_divide_clicked();
    void on_btn_power_clicked();
    void on_btn_dot_clicked();
    void on_btn_digit_0_clicked();
    void on_btn_digit_1_clicked();
    void on_btn_digit_2_clicked();
    void on_btn_digit_3_clicked();
    void on_btn_digit_4_clicked();
    void on_btn_digit_5_clicked();
    void on_btn_digit_6_clicked();
    void on_btn_digit_7_clicked();
    void on_btn_digit_8_clicked();
    void on_btn_digit_9_clicked();
    void on_btn_sqrt_clicked();
    void on_btn_int_clicked();
    void on_btn_ln_clicked();
    void on_btn_log_clicked();
    void on_btn_sin_clicked();
    void on_btn_arcsin_clicked();
    void on_btn_sinh_clicked();
    void on_btn_arcsinh_clicked();
    void on_btn_cos_clicked();
    void on_btn_arccos_clicked();
    void on_btn_cosh_clicked();
    void on_btn_arccosh_clicked();
    void on_btn_tan_clicked();
    void on_btnarctan_clicked();
    void on_btn_tanh_clicked();
    void on_btn_arctanh_clicked();
    void on_btn_leftBracket_clicked();
    void on_btn_rightBracket_clicked();
    void on_btn_inverse_clicked();
    void on_btn_exp_clicked();
    void on_btn_factorial_clicked();

    void on_btn_equal_clicked();
    void on_btn_back_clicked();
    void on_btn_clear_clicked();
    void on_rb_radians_clicked(bool checked);
    void on_rb_degrees_clicked(bool checked);

private:
    void InsertKey(const char* text) { addTextToExcerciseDisplayOnCursorPosition(QLatin1String(text), true); }

    Answer m_LastAnswer;
    Ui::CCalculator* ui;
    QRegularExpressionValidator* m_pValidator = nullptr;
    // This window's own: another calculator's choice of degrees or radians
    // never changes what this one computes.
    CFormulaParser m_Parser;
};
