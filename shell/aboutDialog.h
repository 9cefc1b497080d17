#pragma once

#include <QDialog>

class CSetupInfo;
namespace Ui {
class aboutDialog;
}

// The About box: product name, the program's version, the maker, and the
// firmware and boot-loader versions the connected logger reported last. It
// reads them once, when it is built.
class aboutDialog : public QDialog
{
    Q_OBJECT

public:
    // setup: the set-up model, whose logger status holds the logger's versions.
    aboutDialog(const CSetupInfo& setup, QWidget* parent = nullptr);
    ~aboutDialog() override;

    // "major.minor" with the minor number in at least two digits; each number is
    // taken as the logger sends it, a signed 16-bit value.
    static QString VersionNumber(int major, int minor);

private slots:
    void on_okBtn_clicked();

private:
    Ui::aboutDialog* m_ui;
};
