#pragma once

#include <QDialog>
#include <QString>

class Ui_CAddAnnotationDialog;

// The text of a graph annotation, entered new or edited.
class CAddAnnotationDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CAddAnnotationDialog(QWidget* parent = nullptr);
    ~CAddAnnotationDialog() override;

    // The text the field starts with.
    void SetEditText(const QString& text);

    // The field's text, once accepted.
    QString AnnotationText() const { return m_annotationText; }

public slots:
    void accept() override;

private:
    Ui_CAddAnnotationDialog* ui;
    QString m_annotationText;
};
