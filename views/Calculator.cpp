#include "views/Calculator.h"

#include "ui_CCalculator.h"

#include <QCoreApplication>
#include <QIcon>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

CCalculator::CCalculator(IWindowsManager& manager, Qt::WindowFlags flags)
    : CPradovalWindow(manager, flags)
    , ui(new Ui::CCalculator)
{
    // The form lives on a plain inner widget: its slots are connected by
    // initWindow, not by name.
    auto* content = new QWidget(this);
    ui->setupUi(content);
    setWidget(content);
}

CCalculator::~CCalculator()
{
    delete ui;
}

void CCalculator::initWindow()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral(":/images/transperentIcon.png")));
    setWindowTitle(tr("Calculator"));

    ui->display_excercise->clear();
    ui->display_excercise->setAlignment(Qt::AlignRight);
    // Typing takes what formulas are made of, up to 255 characters; the keys
    // insert without this check.
    m_pValidator
        = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[a-zA-Z0-9()+*/^.-]{0,255}")), this);
    ui->display_excercise->setValidator(m_pValidator);
    ui->display_answer->setAlignment(Qt::AlignRight);
    ui->display_answer->setReadOnly(true);

    ui->btn_equal->setText(tr("="));
    connect(ui->btn_equal, &QPushButton::clicked, this, &CCalculator::on_btn_equal_clicked);
    // Only while the validator accepts the text.
    connect(ui->display_excercise, &QLineEdit::returnPressed, this, &CCalculator::on_btn_equal_clicked);

    m_Parser.init();

    ui->btn_back->setText(QStringLiteral("\u2190"));
    ui->btn_sqrt->setText(QStringLiteral("\u221a"));
    ui->rb_degrees->setText(tr("Degrees"));
    ui->rb_radians->setText(tr("Radians"));
    ui->display_excercise->setFocus();

    const struct {
        QPushButton* key;
        void (CCalculator::*slot)();
    } keys[] = {
        {ui->btn_add, &CCalculator::on_btn_add_clicked},
        {ui->btn_subtract, &CCalculator::on_btn_subtract_clicked},
        {ui->btn_multiply, &CCalculator::on_btn_multiply_clicked},
        {ui->btn_divide, &CCalculator::on_btn_divide_clicked},
        {ui->btn_power, &CCalculator::on_btn_power_clicked},
        {ui->btn_dot, &CCalculator::on_btn_dot_clicked},
        {ui->btn_digit_0, &CCalculator::on_btn_digit_0_clicked},
        {ui->btn_digit_1, &CCalculator::on_btn_digit_1_clicked},
        {ui->btn_digit_2, &CCalculator::on_btn_digit_2_clicked},
        {ui->btn_digit_3, &CCalculator::on_btn_digit_3_clicked},
        {ui->btn_digit_4, &CCalculator::on_btn_digit_4_clicked},
        {ui->btn_digit_5, &CCalculator::on_btn_digit_5_clicked},
        {ui->btn_digit_6, &CCalculator::on_btn_digit_6_clicked},
        {ui->btn_digit_7, &CCalculator::on_btn_digit_7_clicked},
        {ui->btn_digit_8, &CCalculator::on_btn_digit_8_clicked},
        {ui->btn_digit_9, &CCalculator::on_btn_digit_9_clicked},
        {ui->btn_sqrt, &CCalculator::on_btn_sqrt_clicked},
        {ui->btn_int, &CCalculator::on_btn_int_clicked},
        {ui->btn_ln, &CCalculator::on_btn_ln_clicked},
        {ui->btn_log, &CCalculator::on_btn_log_clicked},
        {ui->btn_sin, &CCalculator::on_btn_sin_clicked},
        {ui->btn_arcsin, &CCalculator::on_btn_arcsin_clicked},
        {ui->btn_sinh, &CCalculator::on_btn_sinh_clicked},
        {ui->btn_arcsinh, &CCalculator::on_btn_arcsinh_clicked},
        {ui->btn_cos, &CCalculator::on_btn_cos_clicked},
        {ui->btn_arccos, &CCalculator::on_btn_arccos_clicked},
        {ui->btn_cosh, &CCalculator::on_btn_cosh_clicked},
        {ui->btn_arccosh, &CCalculator::on_btn_arccosh_clicked},
        {ui->btn_tan, &CCalculator::on_btn_tan_clicked},
        {ui->btnarctan, &CCalculator::on_btnarctan_clicked},
        {ui->btn_tanh, &CCalculator::on_btn_tanh_clicked},
        {ui->btn_arctanh, &CCalculator::on_btn_arctanh_clicked},
        {ui->btn_leftBracket, &CCalculator::on_btn_leftBracket_clicked},
        {ui->btn_rightBracket, &CCalculator::on_btn_rightBracket_clicked},
        {ui->btn_inverse, &CCalculator::on_btn_inverse_clicked},
        {ui->btn_exp, &CCalculator::on_btn_exp_clicked},
        {ui->btn_factorial, &CCalculator::on_btn_factorial_clicked},
        {ui->btn_back, &CCalculator::on_btn_back_clicked},
        {ui->btn_clear, &CCalculator::on_btn_clear_clicked},
    };
    for (const auto& key : keys)
        connect(key.key, &QPushButton::clicked, this, key.slot);
    connect(ui->rb_radians, &QRadioButton::clicked, this, &CCalculator::on_rb_radians_clicked);
    connect(ui->rb_degrees, &QRadioButton::clicked, this, &CCalculator::on_rb_degrees_clicked);
}

void CCalculator::addTextToExcerciseDisplayOnCursorPosition(const QString& text, bool focus)
{
    QLineEdit* line = ui->display_excercise;
    const int position = line->cursorPosition();
    QString expression = line->text();
    expression.insert(position, text);
    line->setText(expression);
    if (!focus)
        return;
    line->setFocus();
    line->setCursorPosition(position + text.size() - (text.endsWith(QLatin1Char(')')) ? 1 : 0));
}

const CCalculator::Answer& CCalculator::extractAnswerFromText(const QString& text)
{
    // What this window's buttons show is what it computes in.
    m_Parser.setRadians(ui->rb_radians->isChecked());
    int code = 0;
    const double value = m_Parser.calc(text, &code);
    if (code == 0) {
        m_LastAnswer.value = value;
        m_LastAnswer.valid = true;
    } else {
        m_LastAnswer.valid = false;
        m_LastAnswer.errorText = getErrorText(code);
    }
    return m_LastAnswer;
}

QString CCalculator::getErrorText(int code) const
{
    return code >= -18 && code <= -1 ? m_Parser.errorText(-code) : QString();
}

void CCalculator::on_btn_equal_clicked()
{
    const Answer& answer = extractAnswerFromText(ui->display_excercise->text());
    if (answer.valid)
        // Ten significant digits, trailing zeros dropped: 14, 0.5, 3.333e-07.
        ui->display_answer->setText(QString::asprintf("%.10g", answer.value));
    else
        ui->display_answer->setText(QCoreApplication::translate("CCalculator", answer.errorText.toUtf8().constData()));
}

void CCalculator::on_btn_back_clicked()
{
    // The last character, wherever the cursor is.
    QString expression = ui->display_excercise->text();
    expression.chop(1);
    ui->display_excercise->setText(expression);
}

void CCalculator::on_btn_clear_clicked()
{
    ui->display_excercise->clear();
    ui->display_answer->clear();
}

void CCalculator::on_rb_radians_clicked(bool checked)
{
    m_Parser.setRadians(checked);
}

void CCalculator::on_rb_degrees_clicked(bool checked)
{
    m_Parser.setRadians(!checked);
}

void CCalculator::on_btn_add_clicked()
{
    InsertKey("+");
}
void CCalculator::on_btn_subtract_clicked()
{
    InsertKey("-");
}
void CCalculator::on_btn_multiply_clicked()
{
    InsertKey("*");
}
void CCalculator::on_btn_divide_clicked()
{
    InsertKey("/");
}
void CCalculator::on_btn_power_clicked()
{
    InsertKey("^");
}
void CCalculator::on_btn_dot_clicked()
{
    InsertKey(".");
}
void CCalculator::on_btn_digit_0_clicked()
{
    InsertKey("0");
}
void CCalculator::on_btn_digit_1_clicked()
{
    InsertKey("1");
}
void CCalculator::on_btn_digit_2_clicked()
{
    InsertKey("2");
}
void CCalculator::on_btn_digit_3_clicked()
{
    InsertKey("3");
}
void CCalculator::on_btn_digit_4_clicked()
{
    InsertKey("4");
}
void CCalculator::on_btn_digit_5_clicked()
{
    InsertKey("5");
}
void CCalculator::on_btn_digit_6_clicked()
{
    InsertKey("6");
}
void CCalculator::on_btn_digit_7_clicked()
{
    InsertKey("7");
}
void CCalculator::on_btn_digit_8_clicked()
{
    InsertKey("8");
}
void CCalculator::on_btn_digit_9_clicked()
{
    InsertKey("9");
}
void CCalculator::on_btn_sqrt_clicked()
{
    InsertKey("SQRT()");
}
void CCalculator::on_btn_int_clicked()
{
    InsertKey("INT()");
}
void CCalculator::on_btn_ln_clicked()
{
    InsertKey("LN()");
}
void CCalculator::on_btn_log_clicked()
{
    InsertKey("LOG()");
}
void CCalculator::on_btn_sin_clicked()
{
    InsertKey("SIN()");
}
void CCalculator::on_btn_arcsin_clicked()
{
    InsertKey("ARCSIN()");
}
void CCalculator::on_btn_sinh_clicked()
{
    InsertKey("SINH()");
}
void CCalculator::on_btn_arcsinh_clicked()
{
    InsertKey("ARCSINH()");
}
void CCalculator::on_btn_cos_clicked()
{
    InsertKey("COS()");
}
void CCalculator::on_btn_arccos_clicked()
{
    InsertKey("ARCCOS()");
}
void CCalculator::on_btn_cosh_clicked()
{
    InsertKey("COSH()");
}
void CCalculator::on_btn_arccosh_clicked()
{
    InsertKey("ARCCOSH()");
}
void CCalculator::on_btn_tan_clicked()
{
    InsertKey("TAN()");
}
void CCalculator::on_btnarctan_clicked()
{
    InsertKey("ARCTAN()");
}
void CCalculator::on_btn_tanh_clicked()
{
    InsertKey("TANH()");
}
void CCalculator::on_btn_arctanh_clicked()
{
    InsertKey("ARCTANH()");
}
void CCalculator::on_btn_leftBracket_clicked()
{
    InsertKey("(");
}
void CCalculator::on_btn_rightBracket_clicked()
{
    InsertKey(")");
}
void CCalculator::on_btn_inverse_clicked()
{
    InsertKey("INVERSE()");
}
void CCalculator::on_btn_exp_clicked()
{
    InsertKey("EXP()");
}
void CCalculator::on_btn_factorial_clicked()
{
    InsertKey("FACT()");
}
