// Notes windows as the window manager makes them: their defaults, formatting
// through the controls, text typed after everything was deleted, the notes
// block of the workspace file written and read back (tag order, unknown tags,
// cut-off blocks, the background colour the block keeps without alpha), plain
// notes of older files, the unsaved-data notices, and printing to a PDF file.

#include "HistoryFixture.h"

#include "ui_cnoteswindow.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

namespace {

// The print dialog as a user answers it who prints to a PDF file; cancelled
// when no file is named.
class PdfPrompts : public CScriptedPrompts
{
public:
    // Path of the PDF to write. While it is empty the dialog counts as cancelled, so a test can
    // play both answers by setting it between two clicks.
    QString pdfFile;

protected:
    // Answers at once instead of opening a dialog. True means the user accepted, and by then the
    // printer already points at the PDF file.
    bool ShowPrintDialog(QWidget*, QPrinter* printer, const QString&) override
    {
        // Counted before the answer is chosen, so a cancelled dialog is counted too.
        ++printDialogs;
        if (pdfFile.isEmpty())
            return false;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfFile);
        return true;
    }
};

// A notes block as the workspace saver writes it: the start tag, then the window's items.
QByteArray Block(cnoteswindow& notes)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // saveToFile() does not write the start tag itself, so it is put in front here. Load() takes
    // it off again before it calls the reader.
    out << qint16(cnoteswindow::TagNotesStart);
    notes.saveToFile(&out);
    return bytes;
}

// Reads a block (after its start tag) into a window; the reader's result.
int Load(cnoteswindow& notes, const QByteArray& block)
{
    QDataStream in(block);
    qint16 start = 0;
    in >> start;
    // loadFromFile() expects the stream to stand just after the start tag. -99 is this helper's
    // own answer for a block that does not begin with the tag, an empty one included.
    if (start != cnoteswindow::TagNotesStart)
        return -99;
    return notes.loadFromFile(&in);
}

// The char format of text typed where the cursor is (the controls give the
// editor back its focus and leave the cursor where it was).
QTextCharFormat Typed(cnoteswindow& notes, const QString& text = QStringLiteral("x"))
{
    QTextEdit* edit = notes.Form().textEdit;
    QTest::keyClicks(edit, text);
    // For a cursor behind text, Qt reports the format of the character just before it, which here
    // is the last one typed.
    return edit->textCursor().charFormat();
}

// The geometry record, skipped as a reader does.
void SkipGeometry(QDataStream& in)
{
    // Moves the stream past the record without keeping its values. QCOMPARE returns only from this
    // helper, so after a mismatch the caller reads on from the wrong place, but the test is
    // already marked as failed.
    qint16 tag = 0;
    in >> tag;
    QCOMPARE(tag, qint16(CPradovalWindow::TagGeometryStart));
    // The start tag just read lets the loop begin. The atEnd() test stops it on a record that has
    // no end tag.
    while (tag != CPradovalWindow::TagGeometryEnd && !in.atEnd()) {
        in >> tag;
        // The title is the one item stored as a text; the other tags are each followed by one
        // qint32, and the end tag by nothing. A wrong width here would shift everything read
        // afterwards.
        if (tag == CPradovalWindow::TagTitle) {
            QString title;
            in >> title;
        } else if (tag != CPradovalWindow::TagGeometryEnd) {
            qint32 value;
            in >> value;
        }
    }
}

} // namespace

// Each test makes its own HistoryFixture and gets its windows from that fixture's window manager,
// so no window state passes from one test to the next. The controls are driven through Form(), and
// the file format is checked with Block() and Load(). A slot ending in _data supplies the rows for
// the test of the same name.
class NotesWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, so it comes ahead of every fixture.
    void initTestCase() { UsePrivateConfigFolder(); }

    void aNewNotesWindowStartsWithTheDefaults()
    {
        HistoryFixture f;
        // The cast is not checked at run time: the test relies on the manager making a
        // cnoteswindow here. A null result stays null and is caught by the next line.
        auto* notes = static_cast<cnoteswindow*>(f.wm().ShowNotesWindow());
        QVERIFY(notes);
        QCOMPARE(f.wm().NotesWindow(), notes);
        Ui::cnoteswindow& ui = notes->Form();
        QCOMPARE(notes->windowTitle(), QStringLiteral("Notes"));
        // The window deletes itself after it is closed, so a pointer to it must not be used once
        // events have run.
        QVERIFY(notes->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!ui.textEdit->acceptDrops());
        QVERIFY(ui.textEdit->styleSheet().contains(QStringLiteral("#FFFE9C")));

        const QStringList families = QFontDatabase().families();
        QCOMPARE(ui.cb_fontFamilies->count(), families.size());
        // Arial where the desktop has it; else the face the program's own
        // texts are drawn in, a sans-serif, whatever family the list names first.
        const QString chosen = families.contains(QStringLiteral("Arial")) ? QStringLiteral("Arial")
                                                                          : QFontInfo(QApplication::font()).family();
        const QString current = ui.cb_fontFamilies->currentText();
        // Qt lists a family that several foundries supply as "Family [Foundry]", so the name
        // followed by " [" is accepted as well.
        QVERIFY2(current == chosen || current.startsWith(chosen + QStringLiteral(" [")), qPrintable(current));
        // QFontInfo gives the font really used for drawing, whereas QFont would only repeat the
        // family that was asked for.
        QCOMPARE(QFontInfo(ui.textEdit->currentFont()).family(), chosen);
        QCOMPARE(ui.cb_fontSize->count(), 16);
        QCOMPARE(ui.cb_fontSize->itemText(0), QStringLiteral("8"));
        QCOMPARE(ui.cb_fontSize->itemText(15), QStringLiteral("72"));
        QCOMPARE(ui.cb_fontSize->currentText(), QStringLiteral("12"));
        // The entries are left, centre and right, at index 0, 1 and 2. The workspace file stores
        // this index.
        QCOMPARE(ui.cb_textAlignment->count(), 3);
        QCOMPARE(ui.cb_textAlignment->currentIndex(), 0);
        QCOMPARE(notes->Alignment(), int(Qt::AlignLeft));
        QVERIFY(!ui.btn_bold->isChecked() && !ui.btn_italic->isChecked() && !ui.btn_underlined->isChecked());
        QCOMPARE(notes->TextColour(), QColor(Qt::black));
        // Black with alpha 0 stands for no background. It differs from real black only in the
        // alpha.
        QCOMPARE(notes->TextBackgroundColour(), QColor(0, 0, 0, 0));

        // The colour buttons show the chosen colours in their patches: black, and none.
        const QImage text = ui.btn_textColor->icon().pixmap(30, 30).toImage();
        // The point (12, 12) lies in the colour patch of the 30 by 30 icon, and (17, 17) does so
        // for the background button. If the icons are drawn differently, these points have to move
        // with them.
        QCOMPARE(QColor(text.pixel(12, 12)), QColor(Qt::black));
        const QImage back = ui.btn_textBackgroundColor->icon().pixmap(30, 30).toImage();
        // The alpha is taken from the raw pixel, because a QColor made from a QRgb ignores it and
        // would be opaque.
        QCOMPARE(qAlpha(back.pixel(17, 17)), 0);

        // What is typed gets the chosen attributes.
        const QTextCharFormat typed = Typed(*notes);
        QCOMPARE(typed.fontPointSize(), 12.0);
        QCOMPARE(typed.foreground().color(), QColor(Qt::black));
        // A brush that was never set reports opaque black, so alpha 0 shows that the transparent
        // colour really went into the format.
        QCOMPARE(typed.background().color().alpha(), 0);
        QCOMPARE(typed.fontWeight(), int(QFont::Normal));
    }

    void theControlsFormatWhatIsTypedNext()
    {
        HistoryFixture f;
        auto* notes = static_cast<cnoteswindow*>(f.wm().ShowNotesWindow());
        Ui::cnoteswindow& ui = notes->Form();
        // The buttons are toggles that start unchecked, so one click switches the attribute on.
        ui.btn_bold->click();
        ui.btn_underlined->click();
        // The scripted colours are used up in order, one for each dialog: green goes to the text
        // and yellow to the background, so the two clicks below must keep this order.
        f.prompts.colours << QColor(0, 128, 0) << QColor(255, 255, 0);
        ui.btn_textColor->click();
        ui.btn_textBackgroundColor->click();
        ui.cb_fontSize->setCurrentIndex(ui.cb_fontSize->findText(QStringLiteral("20")));
        // Setting the index from code does not send textActivated or activated; Qt sends them only
        // when a user picks an entry. They are emitted by hand so that the window reacts as it
        // does to a real choice.
        emit ui.cb_fontSize->textActivated(QStringLiteral("20"));
        ui.cb_textAlignment->setCurrentIndex(1);
        emit ui.cb_textAlignment->activated(1);
        // 132 is Qt::AlignCenter: AlignHCenter (4) plus AlignVCenter (128).
        QCOMPARE(notes->Alignment(), 132);

        const QTextCharFormat typed = Typed(*notes, QStringLiteral("Result"));
        QCOMPARE(typed.fontWeight(), int(QFont::Bold));
        QVERIFY(typed.fontUnderline());
        QVERIFY(!typed.fontItalic());
        QCOMPARE(typed.fontPointSize(), 20.0);
        QCOMPARE(typed.foreground().color(), QColor(0, 128, 0));
        QCOMPARE(typed.background().color(), QColor(255, 255, 0));
        // The mask drops the vertical part, so 132 and 4 both compare as AlignHCenter.
        QCOMPARE(ui.textEdit->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignHCenter);
        // The buttons show the new colours.
        QCOMPARE(QColor(ui.btn_textColor->icon().pixmap(30, 30).toImage().pixel(12, 12)), QColor(0, 128, 0));
        QCOMPARE(
            QColor(ui.btn_textBackgroundColor->icon().pixmap(30, 30).toImage().pixel(17, 17)), QColor(255, 255, 0));

        // A cancelled colour dialog changes nothing.
        ui.btn_textColor->click();
        // Both scripted colours were used above, so this third dialog had no answer left and
        // counts as cancelled.
        QCOMPARE(notes->TextColour(), QColor(0, 128, 0));
    }

    void textTypedAfterEverythingWasDeletedTakesTheChosenAttributes()
    {
        HistoryFixture f;
        auto* notes = static_cast<cnoteswindow*>(f.wm().ShowNotesWindow());
        QTextEdit* edit = notes->Form().textEdit;
        // The text brings its own format, red, 30 points and italic, while the controls stay at
        // their defaults. That difference shows which of the two the next typed character follows.
        edit->setHtml(
            QStringLiteral("<p><span style=\"color:#ff0000; font-size:30pt; font-style:italic\">red</span></p>"));
        edit->selectAll();
        // A real key press takes the same way through the editor as a user's deletion, which a
        // call to clear() would not.
        QTest::keyClick(edit, Qt::Key_Delete);
        QVERIFY(edit->document()->isEmpty());
        const QTextCharFormat typed = Typed(*notes);
        QCOMPARE(typed.foreground().color(), QColor(Qt::black));
        QCOMPARE(typed.fontPointSize(), 12.0);
        QVERIFY(!typed.fontItalic());
    }

    void theBlockHoldsEveryChosenAttributeInItsOrder()
    {
        HistoryFixture f;
        auto* notes = static_cast<cnoteswindow*>(f.wm().ShowNotesWindow());
        Ui::cnoteswindow& ui = notes->Form();
        ui.btn_bold->click();
        f.prompts.colours << QColor(255, 0, 0);
        ui.btn_textColor->click();
        Typed(*notes, QStringLiteral("Pendulum"));

        QDataStream in(Block(*notes));
        qint16 tag = 0;
        in >> tag;
        // The tags are written as plain numbers here, so changing a constant in the program fails
        // this test instead of silently changing the file format.
        QCOMPARE(tag, qint16(1109));
        SkipGeometry(in);
        QString html, family, size;
        // The flags start at the opposite of what is expected, and the alignment at -1, so a value
        // that was never read cannot pass by chance.
        bool bold = false, italic = true, underline = true;
        qint32 rgb[6] = {};
        qint32 alignment = -1;
        qint16 tags[11] = {};
        in >> tags[0] >> html >> tags[1] >> family >> tags[2] >> size >> tags[3] >> bold >> tags[4] >> italic >> tags[5]
            >> underline >> tags[6] >> rgb[0] >> rgb[1] >> rgb[2] >> tags[7] >> rgb[3] >> rgb[4] >> rgb[5] >> tags[8]
            >> alignment >> tags[9];
        // Together with atEnd() this shows that the block holds exactly these items: a missing one
        // would spoil the status, and an extra one would leave bytes over.
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
        // In this order the tags announce the HTML text, family, size as text, bold, italic,
        // underline, text colour, background colour and alignment. 1110 ends the block and has no
        // value.
        QCOMPARE(QList<qint16>(tags, tags + 10),
            QList<qint16>({1300, 1301, 1302, 1303, 1304, 1305, 1306, 1307, 1308, 1110}));
        QVERIFY(html.contains(QStringLiteral("Pendulum")));
        QCOMPARE(family, ui.cb_fontFamilies->currentText());
        QCOMPARE(size, QStringLiteral("12"));
        QVERIFY(bold);
        QVERIFY(!italic);
        QVERIFY(!underline);
        // Each colour is three qint32 values without alpha. The first three are the chosen red;
        // the transparent default background comes out as 0, 0, 0.
        QCOMPARE(QList<qint32>(rgb, rgb + 6), QList<qint32>({255, 0, 0, 0, 0, 0}));
        // This is the index in the alignment list, not the Qt flag: left is stored as 0, although
        // Qt::AlignLeft is 1.
        QCOMPARE(alignment, 0);
    }

    void aBlockReadBackGivesTheSameWindowAndTheSameBytes()
    {
        HistoryFixture f;
        auto* notes = static_cast<cnoteswindow*>(f.wm().ShowNotesWindow());
        Ui::cnoteswindow& ui = notes->Form();
        // A position and size set on purpose, so that the copy can only match them by reading the
        // geometry record.
        notes->setGeometry(40, 60, 400, 300);
        ui.btn_bold->click();
        ui.btn_italic->click();
        f.prompts.colours << QColor(0, 0, 255) << QColor(255, 255, 0);
        ui.btn_textColor->click();
        ui.btn_textBackgroundColor->click();
        ui.cb_fontSize->setCurrentIndex(ui.cb_fontSize->findText(QStringLiteral("24")));
        emit ui.cb_fontSize->textActivated(QStringLiteral("24"));
        ui.cb_textAlignment->setCurrentIndex(2);
        emit ui.cb_textAlignment->activated(2);
        Typed(*notes, QStringLiteral("g = 9.81"));
        // Taken before the second window exists, as the reference for the byte comparison at the
        // end.
        const QByteArray written = Block(*notes);

        auto* copy = static_cast<cnoteswindow*>(f.wm().ShowNotesWindow());
        QCOMPARE(Load(*copy, written), 0);
        Ui::cnoteswindow& read = copy->Form();
        QCOMPARE(copy->geometry(), QRect(40, 60, 400, 300));
        QCOMPARE(read.textEdit->toPlainText(), QStringLiteral("g = 9.81"));
        QVERIFY(read.btn_bold->isChecked());
        QVERIFY(read.btn_italic->isChecked());
        QVERIFY(!read.btn_underlined->isChecked());
        QCOMPARE(read.cb_fontSize->currentText(), QStringLiteral("24"));
        QCOMPARE(read.cb_fontFamilies->currentText(), ui.cb_fontFamilies->currentText());
        QCOMPARE(copy->TextColour(), QColor(0, 0, 255));
        QCOMPARE(copy->TextBackgroundColour(), QColor(255, 255, 0));
        QCOMPARE(read.cb_textAlignment->currentIndex(), 2);
        QCOMPARE(copy->Alignment(), int(Qt::AlignRight));
        // The stored text keeps its own format.
        QTextCursor cursor(read.textEdit->document());
        // At the end of the document the cursor reports the format of the last character, which
        // comes from the stored HTML and not from the controls.
        cursor.movePosition(QTextCursor::End);
        QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
        QCOMPARE(cursor.charFormat().foreground().color(), QColor(0, 0, 255));
        QCOMPARE(read.textEdit->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignRight);
        // Written again, byte for byte the same.
        QCOMPARE(Block(*copy), written);
    }

    void tagsAreReadInAnyOrderAndTheLastOneWins()
    {
        HistoryFixture f;
        auto* notes = static_cast<cnoteswindow*>(f.wm().ShowNotesWindow());
        QByteArray block;
        QDataStream out(&block, QIODevice::WriteOnly);
        // The alignment comes first and the text late, with no geometry record at all, and the
        // block must still load. 1300 and 1302 appear twice: "second" replaces "first", while the
        // second size is not in the list and is passed over.
        out << qint16(1109) << qint16(1308) << qint32(1) << qint16(1305) << true << qint16(1306) << qint32(10)
            << qint32(20) << qint32(30) << qint16(1300) << QStringLiteral("<p>first</p>") << qint16(1302)
            << QStringLiteral("36") << qint16(1300) << QStringLiteral("<p>second</p>") << qint16(1302)
            << QStringLiteral("no such size") << qint16(1110);
        QCOMPARE(Load(*notes, block), 0);
        Ui::cnoteswindow& ui = notes->Form();
        QCOMPARE(ui.textEdit->toPlainText(), QStringLiteral("second"));
        QCOMPARE(ui.cb_textAlignment->currentIndex(), 1);
        QCOMPARE(notes->Alignment(), 132);
        QVERIFY(ui.btn_underlined->isChecked());
        QCOMPARE(notes->TextColour(), QColor(10, 20, 30));
        // A size the list does not hold leaves the one read before.
        QCOMPARE(ui.cb_fontSize->currentText(), QStringLiteral("36"));
        // Colours out of range are held to 0 ... 255.
        QByteArray wild;
        QDataStream wildOut(&wild, QIODevice::WriteOnly);
        // Each channel is held to its range separately: -5 becomes 0, 300 becomes 255, and 128
        // stays as it is.
        wildOut << qint16(1109) << qint16(1306) << qint32(-5) << qint32(300) << qint32(128) << qint16(1110);
        QCOMPARE(Load(*notes, wild), 0);
        QCOMPARE(notes->TextColour(), QColor(0, 255, 128));
    }

    void aDamagedBlockFailsAndKeepsWhatWasRead_data()
    {
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<int>("result");
        // Stays empty, so the block stops after a complete item and only the end tag is absent.
        QByteArray cut;
        QByteArray unknown;
        {
            QDataStream out(&unknown, QIODevice::WriteOnly);
            // A proper end tag follows the unknown one, so the failure can only come from 4242 and
            // not from a block that is too short.
            out << qint16(4242) << qint16(1110);
        }
        QByteArray cutInValue;
        {
            QDataStream out(&cutInValue, QIODevice::WriteOnly);
            // The tag for bold without the byte that should hold its value.
            out << qint16(1303);
        }
        QByteArray cutInText;
        {
            QDataStream out(&cutInText, QIODevice::WriteOnly);
            // A streamed QString starts with its length in bytes. 200 are announced, but only 14
            // follow: the 4-byte length that QByteArray writes for itself and its 10 letters.
            out << qint16(1301) << quint32(200) << QByteArray(10, 'a');
        }
        QTest::newRow("cut off after 1302") << cut << int(CPradovalWindow::LoadCutShort);
        QTest::newRow("cut off inside a value") << cutInValue << int(CPradovalWindow::LoadCutShort);
        QTest::newRow("cut off inside a text") << cutInText << int(CPradovalWindow::LoadCutShort);
        QTest::newRow("unknown tag") << unknown << int(CPradovalWindow::LoadUnknownTag);
    }
    void aDamagedBlockFailsAndKeepsWhatWasRead()
    {
        QFETCH(QByteArray, tail);
        QFETCH(int, result);
        HistoryFixture f;
        auto* notes = static_cast<cnoteswindow*>(f.wm().ShowNotesWindow());
        QByteArray block;
        {
            QDataStream out(&block, QIODevice::WriteOnly);
            // The family is taken from the window's own list, so it exists on whatever machine
            // runs the test. Its index 0 is checked again below.
            out << qint16(1109) << qint16(1300) << QStringLiteral("<p>kept</p>") << qint16(1301)
                << notes->Form().cb_fontFamilies->itemText(0) << qint16(1302) << QStringLiteral("48");
        }
        block += tail;
        QCOMPARE(Load(*notes, block), result);
        // Items are applied as they are read and are not undone on a failure. In the row cut
        // inside a text, the half-read family must leave the earlier one in place.
        QCOMPARE(notes->Form().textEdit->toPlainText(), QStringLiteral("kept"));
        QCOMPARE(notes->Form().cb_fontFamilies->currentIndex(), 0);
        QCOMPARE(notes->Form().cb_fontSize->currentText(), QStringLiteral("48"));
    }

    void aStoredBlackBackgroundReadsBackAsNone_data()
    {
        QTest::addColumn<QColor>("stored");
        QTest::addColumn<QColor>("read");
        // The file has no alpha, so 0, 0, 0 has to stand for no background. A background of real
        // black therefore also reads back as none.
        QTest::newRow("0, 0, 0: the default, none") << QColor(0, 0, 0) << QColor(0, 0, 0, 0);
        QTest::newRow("a colour") << QColor(200, 220, 255) << QColor(200, 220, 255);
    }
    void aStoredBlackBackgroundReadsBackAsNone()
    {
        QFETCH(QColor, stored);
        QFETCH(QColor, read);
        HistoryFixture f;
        auto* notes = static_cast<cnoteswindow*>(f.wm().ShowNotesWindow());
        QByteArray block;
        QDataStream out(&block, QIODevice::WriteOnly);
        out << qint16(1109) << qint16(1307) << qint32(stored.red()) << qint32(stored.green()) << qint32(stored.blue())
            << qint16(1110);
        QCOMPARE(Load(*notes, block), 0);
        QCOMPARE(notes->TextBackgroundColour(), read);
        // The colour must reach the editor as well as the window's own setting, so a character is
        // typed and its format checked.
        QCOMPARE(Typed(*notes).background().color(), read);

        // And a window written with the default background reads back without a black box.
        auto* fresh = static_cast<cnoteswindow*>(f.wm().ShowNotesWindow());
        auto* copy = static_cast<cnoteswindow*>(f.wm().ShowNotesWindow());
        QCOMPARE(Load(*copy, Block(*fresh)), 0);
        QCOMPARE(Typed(*copy).background().color().alpha(), 0);
    }

    void plainNotesOfOlderFilesAreShownAsWritten()
    {
        HistoryFixture f;
        // With no text to show, no window is made and the result is null.
        QVERIFY(!f.wm().ShowNotesWindowWithText(QString()));
        // Were the note taken as HTML, the tags would vanish from the plain text and the
        // comparison below would fail.
        const QString note = QStringLiteral("<b>not bold</b> & <i>a < b</i>");
        auto* notes = static_cast<cnoteswindow*>(f.wm().ShowNotesWindowWithText(note));
        QVERIFY(notes);
        QCOMPARE(notes->Form().textEdit->toPlainText(), note);
        QCOMPARE(f.wm().NotesWindow(), notes);
    }

    void changesAndClosingAWindowWithTextAreUnsavedData()
    {
        HistoryFixture f;
        QVERIFY(!f.wm().hasDataToSave());
        auto* notes = static_cast<cnoteswindow*>(f.wm().ShowNotesWindow());
        // Opening an empty window is not yet a change.
        QVERIFY(!f.wm().hasDataToSave());
        Typed(*notes, QStringLiteral("a"));
        QVERIFY(f.wm().hasDataToSave());

        // The mark is cleared before each step, so that the next check shows the effect of that
        // step alone.
        f.wm().onNoMoredataToSave();
        notes->SetText(QStringLiteral("replaced"));
        QVERIFY(f.wm().hasDataToSave());
        f.wm().onNoMoredataToSave();
        // Loading a block into a window counts as a change too, just like typing and SetText().
        QCOMPARE(Load(*static_cast<cnoteswindow*>(f.wm().ShowNotesWindow()), Block(*notes)), 0);
        QVERIFY(f.wm().hasDataToSave());

        // Closing an empty window changes nothing; one with text is a change.
        // The manager lets go of a closed window.
        auto* empty = static_cast<cnoteswindow*>(f.wm().ShowNotesWindow());
        // Cleared after the window is made and just before it closes, so only the closing can set
        // the mark again.
        f.wm().onNoMoredataToSave();
        empty->close();
        // Null although two earlier windows are still open: the manager keeps only the window made
        // last and does not fall back to an older one. The check waits because a window with
        // WA_DeleteOnClose is deleted later, from the event loop.
        QTRY_VERIFY(!f.wm().NotesWindow());
        QVERIFY(!f.wm().hasDataToSave());
        notes->close();
        QVERIFY(f.wm().hasDataToSave());
    }

    void printingWritesEveryPageOfTheText()
    {
        QTemporaryDir folder;
        // Declared before the fixture that receives its address, so it is destroyed after it.
        PdfPrompts prompts;
        HistoryFixture f(&prompts);
        auto* notes = static_cast<cnoteswindow*>(f.wm().ShowNotesWindow());
        QStringList lines;
        // 150 lines are more than one page holds, which the page count below depends on.
        for (int i = 1; i <= 150; ++i)
            lines << QStringLiteral("Reading %1").arg(i);
        notes->SetText(lines.join('\n'));

        // Cancelled: nothing printed.
        notes->Form().btn_printPreview->click();
        QCOMPARE(prompts.printDialogs, 1);

        prompts.pdfFile = folder.filePath(QStringLiteral("notes.pdf"));
        notes->Form().btn_printPreview->click();
        QFile pdf(prompts.pdfFile);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.size() > 0);
        // Every PDF file begins with these five characters.
        QVERIFY(pdf.read(5) == "%PDF-");
        QProcess info;
        // pdfinfo and pdftotext are separate programs that must be on the search path; if one
        // cannot be started, waitForFinished() returns false and the test fails.
        info.start(QStringLiteral("pdfinfo"), {prompts.pdfFile});
        QVERIFY(info.waitForFinished(10000));
        QVERIFY(QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+[2-9]"))));
        QProcess text;
        // The "-" makes pdftotext write to its standard output instead of a file.
        text.start(QStringLiteral("pdftotext"), {prompts.pdfFile, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(10000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        // The line break keeps "Reading 10" or "Reading 100" from passing as the first line. The
        // last line is checked as well, so a print that stops after the first page fails.
        QVERIFY(printed.contains(QStringLiteral("Reading 1\n")));
        QVERIFY(printed.contains(QStringLiteral("Reading 150")));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(NotesWindowTest)
#include "tst_notes_window.moc"
