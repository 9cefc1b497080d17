#include "windowbase/PromptService.h"

#include "core/LeftToRightText.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QLayout>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOption>
#include <QUrl>

#include <utility>

namespace {

// Progress dialogs on show are hidden for the time a prompt is open: a
// progress dialog left at its end would cover the message that follows, and
// being modal too, take its input. Those whose work goes on after the answer
// show again; those whose work ended are deleted by their owners meanwhile.
class CProgressAside
{
public:
    CProgressAside()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<QProgressDialog*>(widget))
                if (progress->isVisible()) {
                    progress->hide();
                    m_Hidden << progress;
                }
    }
    ~CProgressAside()
    {
        for (const QPointer<QProgressDialog>& progress : m_Hidden)
            if (progress)
                progress->show();
    }
    CProgressAside(const CProgressAside&) = delete;
    CProgressAside& operator=(const CProgressAside&) = delete;

private:
    QList<QPointer<QProgressDialog>> m_Hidden;
};

// Qt draws the texts of a box in the program's direction, not the box's own:
// laid out right to left, the "Look in" box of Qt's own file dialog (where the
// desktop gives none) would show a folder's leading slash at its far end
// ("home/mira/Documents/"), and its file-type box a type's patterns turned
// about ("(pvw (*.pvw"). This style sets such texts apart as left-to-right
// text, in the box and in its list, as the messages set apart the paths they
// name; the boxes themselves stay mirrored with the dialog.
class CIsolatedTextsStyle : public QProxyStyle
{
public:
    // What of a text reads left to right: all of it (a path), or the
    // patterns that end a file type ("Workspace files (*.pvw)").
    enum class Part { Whole, Patterns };

    explicit CIsolatedTextsStyle(Part part)
        : m_Part(part)
    { }

    void drawControl(
        ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        if (const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
            QStyleOptionComboBox isolated = *box;
            isolated.currentText = Isolated(box->currentText);
            QProxyStyle::drawControl(element, &isolated, painter, widget);
        } else if (const auto* entry = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            QStyleOptionMenuItem isolated = *entry;
            isolated.text = Isolated(entry->text);
            QProxyStyle::drawControl(element, &isolated, painter, widget);
        } else {
            QProxyStyle::drawControl(element, option, painter, widget);
        }
    }

private:
    QString Isolated(const QString& text) const
    {
        if (m_Part == Part::Whole)
            return LeftToRightIsolate(text);
        // The patterns hold no bracket of their own.
        const int patterns = text.lastIndexOf(QLatin1Char('('));
        if (patterns < 0 || !text.endsWith(QLatin1Char(')')))
            return text;
        return text.left(patterns) + LeftToRightIsolate(text.mid(patterns));
    }

    Part m_Part;
};

QString RunFileDialog(
    QWidget* parent, const QString& caption, const QString& folder, const QString& filter, QFileDialog::AcceptMode mode)
{
    // Made first, so that they outlast the boxes that draw with them.
    CIsolatedTextsStyle paths(CIsolatedTextsStyle::Part::Whole);
    CIsolatedTextsStyle types(CIsolatedTextsStyle::Part::Patterns);
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (dialog.isRightToLeft()) {
        for (const auto& [box, style] :
            {std::pair {QStringLiteral("lookInCombo"), &paths}, std::pair {QStringLiteral("fileTypeCombo"), &types}})
            if (auto* combo = dialog.findChild<QComboBox*>(box))
                combo->setStyle(style);
    }
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

} // namespace

CPromptService::~CPromptService() = default;

QWidget* CPromptService::WindowOf(QWidget* parent)
{
    if (parent)
        return parent->window();
    if (QWidget* active = QApplication::activeWindow())
        return active;
    // Off screen nothing is active: the program's main window.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(widget) && widget->isVisible())
            return widget;
    return nullptr;
}

void CPromptService::CentreOnWindow(QWidget& dialog)
{
    QWidget* window = WindowOf(dialog.parentWidget());
    if (window == &dialog)
        window = nullptr;
    // The size the dialog opens with: the one it was given, grown to what its
    // layout needs.
    dialog.ensurePolished();
    if (!dialog.testAttribute(Qt::WA_Resized))
        dialog.adjustSize();
    // Applies the layout's size constraint now rather than at show.
    if (QLayout* layout = dialog.layout())
        layout->activate();
    const QSize wanted = dialog.size().expandedTo(dialog.minimumSizeHint());
    if (wanted != dialog.size())
        dialog.resize(wanted);
    // What it took: a fixed size stays as it is.
    const QSize size = dialog.size();

    QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    // The window's own frame tells how much the window manager will add
    // around the dialog (nothing before a window has been shown).
    const QRect anchor = window ? window->frameGeometry() : available;
    const QMargins frame = window ? QMargins(window->geometry().left() - anchor.left(),
                                        window->geometry().top() - anchor.top(),
                                        anchor.right() - window->geometry().right(),
                                        anchor.bottom() - window->geometry().bottom())
                                  : QMargins();
    const QSize outer(size.width() + frame.left() + frame.right(), size.height() + frame.top() + frame.bottom());
    // The centre of a rectangle is its corner plus (size - 1) / 2.
    QPoint topLeft = anchor.center() - QPoint((outer.width() - 1) / 2, (outer.height() - 1) / 2);
    if (!available.isEmpty()) {
        // Title bar first: a dialog taller than the screen keeps its top in reach.
        topLeft.setX(qMax(available.left(), qMin(topLeft.x(), available.right() + 1 - outer.width())));
        topLeft.setY(qMax(available.top(), qMin(topLeft.y(), available.bottom() + 1 - outer.height())));
    }
    // A top-level widget is moved by its frame's corner.
    dialog.move(topLeft);
}

QMessageBox::StandardButton CPromptService::Message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
    const QString& text, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    CProgressAside aside;
    return ShowMessage(parent ? parent : WindowOf(nullptr), icon, title, text, buttons, defaultButton);
}

QString CPromptService::OpenFileName(
    QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    CProgressAside aside;
    return ShowOpenFileDialog(parent ? parent : WindowOf(nullptr), caption, folder, filter);
}

QString CPromptService::SaveFileName(
    QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    CProgressAside aside;
    return ShowSaveFileDialog(parent ? parent : WindowOf(nullptr), caption, folder, filter);
}

QColor CPromptService::Colour(QWidget* parent, const QColor& initial, const QString& title)
{
    CProgressAside aside;
    return ShowColourDialog(parent ? parent : WindowOf(nullptr), initial, title);
}

bool CPromptService::Font(QWidget* parent, QFont* font, const QString& title)
{
    if (!font)
        return false;
    CProgressAside aside;
    return ShowFontDialog(parent ? parent : WindowOf(nullptr), font, title);
}

bool CPromptService::Print(QWidget* parent, QPrinter* printer, const QString& title)
{
    if (!printer)
        return false;
    CProgressAside aside;
    return ShowPrintDialog(parent ? parent : WindowOf(nullptr), printer, title);
}

bool CPromptService::OpenWithDesktop(QWidget* parent, const QUrl& url)
{
    CProgressAside aside;
    return LaunchWithDesktop(parent, url);
}

int CPromptService::Exec(QDialog& dialog)
{
    CProgressAside aside;
    CentreOnWindow(dialog);
    return RunDialog(dialog);
}

QMessageBox::StandardButton CPromptService::ShowMessage(QWidget* parent, QMessageBox::Icon icon,
    const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    // A message box sizes itself to its text as it is shown; it is centred on
    // its window then (Qt's own placement, which this one matches).
    box.exec();
    const QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
    return clicked == QMessageBox::NoButton ? QMessageBox::Cancel : clicked;
}

QString CPromptService::ShowOpenFileDialog(
    QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    return RunFileDialog(parent, caption, folder, filter, QFileDialog::AcceptOpen);
}

QString CPromptService::ShowSaveFileDialog(
    QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    return RunFileDialog(parent, caption, folder, filter, QFileDialog::AcceptSave);
}

QColor CPromptService::ShowColourDialog(QWidget* parent, const QColor& initial, const QString& title)
{
    return QColorDialog::getColor(initial, parent, title);
}

bool CPromptService::ShowFontDialog(QWidget* parent, QFont* font, const QString& title)
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, *font, parent, title);
    if (ok)
        *font = chosen;
    return ok;
}

bool CPromptService::ShowPrintDialog(QWidget* parent, QPrinter* printer, const QString& title)
{
    QPrintDialog dialog(printer, parent);
    dialog.setWindowTitle(title);
    CentreOnWindow(dialog);
    return dialog.exec() == QDialog::Accepted;
}

int CPromptService::RunDialog(QDialog& dialog)
{
    return dialog.exec();
}

bool CPromptService::LaunchWithDesktop(QWidget*, const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}
