/*
 * Runs a rich-text editor under a row of format controls and stores both as a run of tagged
 * values. initWindow has to come before any loading or typing: it fills the lists, sets the
 * defaults and connects the slots. From then on the family, size and style choices live in the
 * controls themselves, the colours and the alignment in members. setToChosenTextAttributes brings
 * both together and puts them on the editor after set-up, after loading and whenever the text has
 * been emptied. Edits arrive in onTextChanged, which reports unsaved data.
 */
#include "shell/NotesWindow.h"

#include "core/RecordStream.h"
#include "windowbase/CheckedPrint.h"
#include "windowbase/PromptService.h"

#include "ui_cnoteswindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDataStream>
#include <QFontDatabase>
#include <QFontInfo>
#include <QIcon>
#include <QPainter>
#include <QPrinter>

namespace {

const char* const TextColourPicture = ":/images/notes/foreground-color_normal.png";
const char* const BackgroundPicture = ":/images/notes/background-color_normal.png";
// Point sizes offered in the size list. 12 has to stay among them, since initWindow looks its
// default up by that text.
const int FontSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// Where each colour button's picture shows the chosen colour (11 x 11 pixels).
const QRect TextColourPatch(QPoint(7, 7), QPoint(17, 17));
// Both corners belong to the rectangle, so 12 to 22 is 22 - 12 + 1 = 11 pixels each way.
const QRect BackgroundPatch(QPoint(12, 12), QPoint(22, 22));

// Limits a colour part read from a file to what QColor accepts: 300 becomes 255 and -5 becomes 0.
// An out-of-range part would make the whole colour invalid.
int ColourPart(qint32 value)
{
    return int(qBound<qint32>(0, value, 255));
}

// The entry of a family in the list of families, which names the foundry
// too ("Family [Foundry]") where several foundries make one; -1 when none.
int FamilyEntry(const QComboBox& families, const QString& family)
{
    // The exact name is tried first. The fallback looks for the name followed by " [", so that
    // "Arial" finds "Arial [Foundry]" but not "Arial Black".
    const int exact = families.findText(family);
    return exact >= 0 ? exact
                      : families.findText(family + QStringLiteral(" ["), Qt::MatchStartsWith | Qt::MatchCaseSensitive);
}

} // namespace

cnoteswindow::cnoteswindow(IWindowsManager& manager, CPromptService& prompts, Qt::WindowFlags flags)
    : CPradovalWindow(manager, flags)
    , m_ui(new Ui::cnoteswindow)
    , m_Prompts(prompts)
{
    // The form lives on a plain inner widget, so the form's connections by
    // object name never reach this window's slots: initWindow connects each
    // slot once.
    auto* form = new QWidget(this);
    m_ui->setupUi(form);
    setWidget(form);
    setWindowTitle(tr("Notes"));
}

cnoteswindow::~cnoteswindow()
{
    // Frees only the structure of pointers that setupUi filled. The widgets themselves belong to
    // their Qt parents and go with them.
    delete m_ui;
}

void cnoteswindow::initWindow()
{
    // The base's set-up is not wanted: the system menu keeps its entries.
    setAttribute(Qt::WA_DeleteOnClose);
    m_ui->textEdit->setAcceptDrops(false);
    setWindowIcon(QIcon(QStringLiteral(":/images/transperentIcon.png")));

    m_ui->cb_fontFamilies->addItems(QFontDatabase().families());
    // Arial where the desktop has it; else the sans-serif face the program's
    // own texts are drawn in, not the list's first family (often a serif).
    int family = FamilyEntry(*m_ui->cb_fontFamilies, QStringLiteral("Arial"));
    if (family < 0)
        family = FamilyEntry(*m_ui->cb_fontFamilies, QFontInfo(QApplication::font()).family());
    if (family >= 0)
        m_ui->cb_fontFamilies->setCurrentIndex(family);
    for (int size : FontSizes)
        m_ui->cb_fontSize->addItem(QIcon(), QString::number(size));
    // Looked up by its text, so sizes can be added to the table without moving the default.
    m_ui->cb_fontSize->setCurrentIndex(m_ui->cb_fontSize->findText(QStringLiteral("12")));
    // The three entries have no text and are known by position alone. Left, centre, right must
    // stay in step with the Flags table in on_cb_textAlignment_activated and with the index kept
    // in the workspace file.
    m_ui->cb_textAlignment->addItem(QIcon(QStringLiteral(":/images/notes/Align-left_normal.png")), QString());
    m_ui->cb_textAlignment->addItem(QIcon(QStringLiteral(":/images/notes/Align-center_normal.png")), QString());
    m_ui->cb_textAlignment->addItem(QIcon(QStringLiteral(":/images/notes/Align-right_normal.png")), QString());

    m_textColor = Qt::black;
    // Alpha 0 means no background: text typed with it gets no box behind it.
    m_textBackgroundColor = QColor(0, 0, 0, 0);
    m_alignment = AlignLeftFlags;
    // Needs the lists and the three members above to be filled already. It also makes the editor's
    // textChanged connection, which is why that one is not among the connections below.
    setToChosenTextAttributes();

    // Only the user's choices: activated is not sent for a choice made in code.
    connect(m_ui->cb_fontFamilies, &QComboBox::textActivated, this, &cnoteswindow::on_cb_fontFamilies_activated);
    connect(m_ui->cb_fontSize, &QComboBox::textActivated, this, &cnoteswindow::on_cb_fontSize_activated);
    // The style buttons use toggled, not clicked, because toggled is also sent when code changes
    // the state. loadFromFile relies on this when it calls setChecked.
    connect(m_ui->btn_bold, &QAbstractButton::toggled, this, &cnoteswindow::on_btn_bold_toggled);
    connect(m_ui->btn_italic, &QAbstractButton::toggled, this, &cnoteswindow::on_btn_italic_toggled);
    connect(m_ui->btn_underlined, &QAbstractButton::toggled, this, &cnoteswindow::on_btn_underlined_toggled);
    connect(m_ui->cb_textAlignment, QOverload<int>::of(&QComboBox::activated), this,
        &cnoteswindow::on_cb_textAlignment_activated);
    connect(m_ui->btn_textColor, &QAbstractButton::clicked, this, &cnoteswindow::on_btn_textColor_clicked);
    connect(m_ui->btn_textBackgroundColor, &QAbstractButton::clicked, this,
        &cnoteswindow::on_btn_textBackgroundColor_clicked);
    connect(m_ui->btn_printPreview, &QAbstractButton::clicked, this, &cnoteswindow::on_btn_printPreview_clicked);

    RedrawColourButtons();
}

// Replaces the whole text and clears the editor's undo history, so undo cannot bring the former
// text back.
void cnoteswindow::SetText(const QString& text)
{
    // Never guessed as markup: notes of older files are plain text, and a
    // plain note that happens to start like a tag must show as written.
    m_ui->textEdit->setPlainText(text);
}

void cnoteswindow::cut()
{
    m_ui->textEdit->cut();
}

void cnoteswindow::copy()
{
    m_ui->textEdit->copy();
}

void cnoteswindow::paste()
{
    m_ui->textEdit->paste();
}

void cnoteswindow::undo()
{
    m_ui->textEdit->undo();
}

void cnoteswindow::redo()
{
    m_ui->textEdit->redo();
}

// Spaces and blank lines count as content: a document with a single line break in it is not empty.
bool cnoteswindow::IsEmpty() const
{
    return m_ui->textEdit->document()->isEmpty();
}

// A window without text closes without a notice of its own; if the user emptied it, onTextChanged
// has already reported that change.
void cnoteswindow::closeEvent(QCloseEvent* event)
{
    // The window is deleted with its text: the workspace has changed.
    if (!IsEmpty())
        notifyHasNewDataToSave();
    CPradovalWindow::closeEvent(event);
}

// Ends each control's slot, so that the user can go on typing straight after a choice. The slots
// are also called from code, and the focus then moves in the same way.
void cnoteswindow::FocusEditor()
{
    m_ui->textEdit->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------- formatting

void cnoteswindow::on_cb_fontFamilies_activated(const QString& family)
{
    // With a selection this changes the selected text; without one it sets the format for what is
    // typed next at the cursor. The other character attributes work alike.
    m_ui->textEdit->setFontFamily(family);
    FocusEditor();
}

void cnoteswindow::on_cb_fontSize_activated(const QString& size)
{
    // Text that is no positive whole number, such as an empty entry, leaves the editor's size as
    // it is.
    bool ok = false;
    const int points = size.toInt(&ok);
    if (ok && points > 0)
        m_ui->textEdit->setFontPointSize(points);
    FocusEditor();
}

void cnoteswindow::on_btn_bold_toggled(bool on)
{
    m_ui->textEdit->setFontWeight(on ? QFont::Bold : QFont::Normal);
    FocusEditor();
}

void cnoteswindow::on_btn_italic_toggled(bool on)
{
    m_ui->textEdit->setFontItalic(on);
    FocusEditor();
}

void cnoteswindow::on_btn_underlined_toggled(bool on)
{
    m_ui->textEdit->setFontUnderline(on);
    FocusEditor();
}

void cnoteswindow::on_cb_textAlignment_activated(int index)
{
    static const int Flags[] = {AlignLeftFlags, AlignCentreFlags, AlignRightFlags};
    // Loading passes the index from the file unchecked, so -1 or 3 can arrive here; the alignment
    // then stays as it was.
    if (index >= 0 && index < 3) {
        m_alignment = Flags[index];
        m_ui->textEdit->setAlignment(Qt::Alignment(m_alignment));
    }
    FocusEditor();
}

// The disconnection also prevents a loop: a change notice raised here while the document is empty
// would enter onTextChanged, which would call this method again.
void cnoteswindow::setToChosenTextAttributes()
{
    // The editor's own change notices from these steps are not the user's changes.
    disconnect(m_ui->textEdit, &QTextEdit::textChanged, this, &cnoteswindow::onTextChanged);
    on_cb_fontFamilies_activated(m_ui->cb_fontFamilies->currentText());
    on_cb_fontSize_activated(m_ui->cb_fontSize->currentText());
    on_btn_bold_toggled(m_ui->btn_bold->isChecked());
    on_btn_italic_toggled(m_ui->btn_italic->isChecked());
    on_btn_underlined_toggled(m_ui->btn_underlined->isChecked());
    // No control holds a colour as its value, so the colours come from the members, which the
    // colour slots and loadFromFile keep up to date.
    m_ui->textEdit->setTextBackgroundColor(m_textBackgroundColor);
    m_ui->textEdit->setTextColor(m_textColor);
    m_ui->textEdit->setAlignment(Qt::Alignment(m_alignment));
    connect(m_ui->textEdit, &QTextEdit::textChanged, this, &cnoteswindow::onTextChanged, Qt::UniqueConnection);
}

void cnoteswindow::onTextChanged()
{
    // Text typed after all of it was deleted continues with the chosen
    // attributes, not with those of the deleted characters.
    if (m_ui->textEdit->document()->isEmpty())
        setToChosenTextAttributes();
    // Reported for the deletion of the last character as well, after the attributes have been put
    // back.
    notifyHasNewDataToSave();
}

// ---------------------------------------------------------------- colours

void cnoteswindow::on_btn_textColor_clicked()
{
    // The dialog starts from the colour at the cursor, which may differ from m_textColor, as the
    // controls do not follow the cursor. An invalid result changes nothing.
    const QColor chosen = m_Prompts.Colour(this, m_ui->textEdit->textColor(), QString());
    if (chosen.isValid()) {
        m_ui->textEdit->setTextColor(chosen);
        // Stored before the icon is redrawn, because setBtnTextColorImage takes its patch colour
        // from this member.
        m_textColor = chosen;
        setBtnTextColorImage(QImage(QLatin1String(TextColourPicture)));
    }
    FocusEditor();
}

void cnoteswindow::on_btn_textBackgroundColor_clicked()
{
    const QColor chosen = m_Prompts.Colour(this, m_ui->textEdit->textBackgroundColor(), QString());
    if (chosen.isValid()) {
        m_ui->textEdit->setTextBackgroundColor(chosen);
        m_textBackgroundColor = chosen;
        setBtnBackgourndTextColorImage(QImage(QLatin1String(BackgroundPicture)));
    }
    FocusEditor();
}

QImage cnoteswindow::drawBackgroundColorForImage(QImage image, QColor colour, QRect rect)
{
    // A new image's pixels are undefined until filled. The transparent start keeps clear whatever
    // neither the patch nor the picture covers.
    QImage result(image.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    // The rectangle keeps its left edge: at x = 7 in an image 24 wide it then spans 7 to 30, and
    // the painter cuts off what lies past 23. The height works the same way.
    if (rect.width() == -1)
        rect.setWidth(image.width());
    if (rect.height() == -1)
        rect.setHeight(image.height());
    QPainter painter(&result);
    if (rect.width() != 0 && rect.height() != 0)
        painter.fillRect(QRect(rect.topLeft(), rect.size()), colour);
    // Drawn after the patch, so the colour shows only through the picture's transparent parts.
    painter.drawImage(0, 0, image);
    return result;
}

void cnoteswindow::setBtnTextColorImage(QImage image)
{
    m_ui->btn_textColor->setIcon(
        QIcon(QPixmap::fromImage(drawBackgroundColorForImage(image, m_textColor, TextColourPatch))));
}

void cnoteswindow::setBtnBackgourndTextColorImage(QImage image)
{
    m_ui->btn_textBackgroundColor->setIcon(
        QIcon(QPixmap::fromImage(drawBackgroundColorForImage(image, m_textBackgroundColor, BackgroundPatch))));
}

void cnoteswindow::RedrawColourButtons()
{
    setBtnTextColorImage(QImage(QLatin1String(TextColourPicture)));
    setBtnBackgourndTextColorImage(QImage(QLatin1String(BackgroundPicture)));
}

// ---------------------------------------------------------------- printing

void cnoteswindow::onNotesPrintPreview()
{
    QPrinter printer(QPrinter::HighResolution);
    if (m_Prompts.Print(this, &printer, tr("Print")))
        on_print(&printer);
}

void cnoteswindow::on_print(QPrinter* printer)
{
    // The function prints to the printer it is handed, not to a captured one, and reads the text
    // only when it is called.
    CheckedPrint(*printer, m_Prompts, this, [this](QPrinter* to) { m_ui->textEdit->print(to); });
}

// ---------------------------------------------------------------- workspace block

int cnoteswindow::saveToFile(QDataStream* stream)
{
    // Each value after the base's record is a qint16 tag and then its data, with no length stored.
    // The casts fix the sizes that loadFromFile expects: bold takes 2 + 1 bytes, a colour 2 + 3 x
    // 4 = 14.
    CPradovalWindow::saveToFile(stream);
    QDataStream& out = *stream;
    auto colour = [&](const QColor& c) { out << qint32(c.red()) << qint32(c.green()) << qint32(c.blue()); };
    out << qint16(TagHtml) << m_ui->textEdit->toHtml();
    out << qint16(TagFontFamily) << m_ui->cb_fontFamilies->currentText();
    out << qint16(TagFontSize) << m_ui->cb_fontSize->currentText();
    out << qint16(TagBold) << m_ui->btn_bold->isChecked();
    out << qint16(TagItalic) << m_ui->btn_italic->isChecked();
    out << qint16(TagUnderline) << m_ui->btn_underlined->isChecked();
    out << qint16(TagTextColour);
    colour(m_textColor);
    out << qint16(TagBackgroundColour);
    colour(m_textBackgroundColor);
    out << qint16(TagAlignment) << qint32(m_ui->cb_textAlignment->currentIndex());
    out << qint16(TagNotesEnd);
    return 0;
}

// Takes the tags in whatever order they come; a value whose tag is absent keeps its present
// setting. Each value is checked before use, because a failed read leaves zeros, and a colour cut
// short would otherwise pass for black.
int cnoteswindow::loadFromFile(QDataStream* stream)
{
    QDataStream& in = *stream;
    auto readable = [&] { return in.status() == QDataStream::Ok; };
    auto chooseItem = [](QComboBox* combo, const QString& text) {
        // A font family this computer lacks gives -1, and the present choice stays; passing -1 on
        // would blank the box.
        const int index = combo->findText(text);
        if (index >= 0)
            combo->setCurrentIndex(index);
    };
    qint16 tag = 0;
    while (tag != TagNotesEnd) {
        if (in.atEnd() || !readable())
            return LoadCutShort;
        in >> tag;
        if (!readable())
            return LoadCutShort;
        switch (tag) {
        case TagGeometryStart: {
            // The base reads its own record from the same stream, and its failure code is returned
            // unchanged.
            const int result = CPradovalWindow::loadFromFile(stream);
            if (result != LoadOk)
                return result;
            break;
        }
        case TagHtml: {
            QString html;
            ReadRecordText(stream, &html);
            if (!readable())
                return LoadCutShort;
            m_ui->textEdit->setHtml(html);
            break;
        }
        case TagFontFamily:
        case TagFontSize: {
            QString text;
            ReadRecordText(stream, &text);
            if (!readable())
                return LoadCutShort;
            // Choosing an entry in code sends no activated signal, so the editor gets the family
            // and size only from the call after the loop.
            chooseItem(tag == TagFontFamily ? m_ui->cb_fontFamilies : m_ui->cb_fontSize, text);
            break;
        }
        case TagBold:
        case TagItalic:
        case TagUnderline: {
            bool on = false;
            in >> on;
            if (!readable())
                return LoadCutShort;
            // A change of state applies it to the editor at once (toggled).
            QAbstractButton* button = tag == TagBold ? m_ui->btn_bold
                : tag == TagItalic                   ? m_ui->btn_italic
                                                     : m_ui->btn_underlined;
            button->setChecked(on);
            break;
        }
        case TagTextColour:
        case TagBackgroundColour: {
            qint32 red = 0;
            qint32 green = 0;
            qint32 blue = 0;
            in >> red >> green >> blue;
            if (!readable())
                return LoadCutShort;
            const QColor colour(ColourPart(red), ColourPart(green), ColourPart(blue));
            if (tag == TagTextColour)
                m_textColor = colour;
            // The block keeps no alpha, and the default background (none) is
            // written as 0, 0, 0: black reads back as no background, so new
            // typing never gets a black box behind it.
            else
                m_textBackgroundColor = colour == QColor(Qt::black) ? QColor(0, 0, 0, 0) : colour;
            break;
        }
        case TagAlignment: {
            qint32 index = 0;
            in >> index;
            if (!readable())
                return LoadCutShort;
            m_ui->cb_textAlignment->setCurrentIndex(index);
            // Called directly, since setCurrentIndex does not send the signal this slot is
            // connected to.
            on_cb_textAlignment_activated(index);
            break;
        }
        // Leaves only the switch; the loop then ends because its condition sees this tag.
        case TagNotesEnd:
            break;
        default:
            // A value of unknown size may follow: reading on would take its
            // bytes for the next tags.
            return LoadUnknownTag;
        }
    }
    // The colours were only stored while reading; this applies them to the editor, and the redraw
    // shows them on the buttons.
    setToChosenTextAttributes();
    RedrawColourButtons();
    return LoadOk;
}
