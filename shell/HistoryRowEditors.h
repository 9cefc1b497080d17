#pragma once

#include <QHash>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStyledItemDelegate>
#include <QWidget>

class CHistoryTreeModel;
class HistoryTreeItem;
class QAbstractButton;
class QLabel;

namespace Ui {
class DataFolderEditor;
class DataBranchEditor;
} // namespace Ui

// The look of a run's row: its form (icon, caption, delete button), filled
// for the row being drawn. One serves every run row of the tree.
class DataFolderEditor : public QWidget
{
    Q_OBJECT

public:
    explicit DataFolderEditor(QWidget* parent = nullptr);
    ~DataFolderEditor() override;

    void setCaption(const QString& caption);
    void setIcon(const QString& path);
    QLabel* IconLabel() const;
    QLabel* CaptionLabel() const;
    QAbstractButton* DeleteButton() const;

public slots:
    // The delete button as the row being drawn offers it.
    void disableDelete();
    void enableDelete();

private:
    Ui::DataFolderEditor* m_ui;
    QString m_IconPath;
};

// The look of a series' row: its form (sensor icon, caption cut at the right
// to the label's width, delete button). One serves every series row.
class DataBranchEditor : public QWidget
{
    Q_OBJECT

public:
    explicit DataBranchEditor(QWidget* parent = nullptr);
    ~DataBranchEditor() override;

    // Shown cut at the right to the label's width.
    void setCaption(const QString& caption);
    void setPixmap(const QPixmap& pixmap);
    QLabel* IconLabel() const;
    QLabel* CaptionLabel() const;
    QAbstractButton* DeleteButton() const;

public slots:
    // The delete button as the row being drawn offers it.
    void disableDelete();
    void enableDelete();

private:
    Ui::DataBranchEditor* m_ui;
};

// Draws every row of the history tree with the row's form, filled from what
// the row shows (HistoryRowLook): a tree of thousands of rows holds no widget
// per row and no connection per row, and draws only the rows in sight. It
// also tells where a row's icon, caption and delete button lie, for the
// window that handles the presses on them.
class CHistoryRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    enum Part { NoPart, IconPart, CaptionPart, DeletePart };

    CHistoryRowDelegate(CHistoryTreeModel& model, QWidget* parent);
    ~CHistoryRowDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The full caption of a series as the tool tip of its caption.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;

    // Where a part of the row drawn in rect lies, in rect's coordinates.
    QRect PartRect(const HistoryTreeItem& node, const QRect& rect, Part part) const;
    Part PartAt(const HistoryTreeItem& node, const QRect& rect, const QPoint& at) const;
    // The caption as the row shows it (a series' cut to its label).
    QString ShownCaption(const HistoryTreeItem& node, const QRect& rect) const;

    // The delete button held down on this row (drawn pressed); none when null.
    void SetPressed(const HistoryTreeItem* node) { m_Pressed = node; }

private:
    // The form of the row, filled and laid out to the row's size.
    QWidget& Fill(const HistoryTreeItem& node, const QSize& size) const;

    CHistoryTreeModel& m_Model;
    DataFolderEditor* m_Run;
    DataBranchEditor* m_Series;
    const HistoryTreeItem* m_Pressed = nullptr;
    mutable QPixmap m_Buffer; // one row's picture, kept for the next row
    mutable QHash<QString, int> m_Heights; // a row's height by its icon
};
