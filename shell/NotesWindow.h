#pragma once

#include "windowbase/PradovalWindow.h"
#include "windowbase/WindowViews.h"
#include "windowbase/WorkspaceBlock.h"

#include <QColor>
#include <QImage>
#include <QRect>

class CPromptService;
class QPrinter;

namespace Ui {
class cnoteswindow;
}

// A notes window: free rich text about an experiment, written in a pale yellow
// editor under a row of controls that choose the font family and size, bold,
// italic, underline, paragraph alignment, text colour and text background.
// Those choices (the chosen attributes) are what new typing gets; the controls
// never follow the text under the cursor. The text prints, and the window and
// its text are kept in the workspace file (its notes block).
class cnoteswindow : public CPradovalWindow, public INotesView, public IWorkspaceBlock
{
    Q_OBJECT

public:
    // Tags of the notes block, after the start tag the workspace saver writes.
    enum NotesTag : qint16 {
        TagNotesStart = 1109,
        TagHtml = 1300, // QString: the whole document as HTML
        TagFontFamily = 1301, // QString
        TagFontSize = 1302, // QString
        TagBold = 1303, // bool each
        TagItalic = 1304,
        TagUnderline = 1305,
        TagTextColour = 1306, // three qint32: red, green, blue
        TagBackgroundColour = 1307, // the same; no alpha
        TagAlignment = 1308, // qint32: 0 left, 1 centre, 2 right
        TagNotesEnd = 1110,
    };
    // m_alignment's values.
    static constexpr int AlignLeftFlags = Qt::AlignLeft;
    static constexpr int AlignCentreFlags = Qt::AlignHCenter | Qt::AlignVCenter;
    static constexpr int AlignRightFlags = Qt::AlignRight;

    // The dialogs (colours, printing) go through prompts.
    cnoteswindow(IWindowsManager& manager, CPromptService& prompts, Qt::WindowFlags flags = Qt::WindowFlags());
    ~cnoteswindow() override;

    // Deleted when closed; the controls filled; the chosen attributes reset to
    // the defaults and applied.
    void initWindow() override;
    WorkspaceBlockTag WorkspaceTag() const override { return NotesBlockTag; }
    // The geometry record, then the notes block to its end tag; 0.
    int saveToFile(QDataStream* stream) override;
    // The notes block after its start tag: LoadOk, LoadCutShort when the stream
    // ends first, LoadUnknownTag for a tag that is no part of the block. What
    // was read before a failure stays applied.
    int loadFromFile(QDataStream* stream) override;

    // The text as plain text (older files keep their notes so).
    void SetText(const QString& text) override;
    void cut() override;
    void copy() override;
    void paste() override;
    void undo() override;
    void redo() override;

    // The chosen attributes applied at the cursor, without raising the
    // unsaved-data notice.
    void setToChosenTextAttributes();
    // A copy of an icon image over a patch of colour filling rect (a width or
    // height of -1 reaches to the image's edge; 0 draws no patch).
    QImage drawBackgroundColorForImage(QImage image, QColor colour, QRect rect);
    void setBtnTextColorImage(QImage image);
    void setBtnBackgourndTextColorImage(QImage image);

    bool IsEmpty() const;
    QColor TextColour() const { return m_textColor; }
    QColor TextBackgroundColour() const { return m_textBackgroundColor; }
    int Alignment() const { return m_alignment; }
    Ui::cnoteswindow& Form() const { return *m_ui; }

public slots:
    void on_cb_fontFamilies_activated(const QString& family);
    void on_cb_fontSize_activated(const QString& size);
    void on_btn_bold_toggled(bool on);
    void on_btn_italic_toggled(bool on);
    void on_btn_underlined_toggled(bool on);
    void on_btn_textColor_clicked();
    void on_btn_textBackgroundColor_clicked();
    void on_cb_textAlignment_activated(int index);
    // The print dialog; prints when it is accepted.
    void onNotesPrintPreview();
    void on_print(QPrinter* printer);
    void onTextChanged();

    // --- The design's names: forwards only
    // The print button.
    void on_btn_printPreview_clicked() { onNotesPrintPreview(); }

protected:
    // Closing a window that holds text changes the workspace.
    void closeEvent(QCloseEvent* event) override;

private:
    void FocusEditor();
    void RedrawColourButtons();

    Ui::cnoteswindow* m_ui;
    CPromptService& m_Prompts;
    QColor m_textColor;
    QColor m_textBackgroundColor;
    int m_alignment = AlignLeftFlags;
};
