#pragma once

#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

class CDataManager;
class CHistoryWindow;
class HistoryTreeItem;
class QAbstractButton;
class QLabel;

namespace Ui {
class DataFolderEditor;
class DataBranchEditor;
} // namespace Ui

// What the two row widgets of the history tree share: the delete button that
// every run start disables and the run's end (or a download's) enables again,
// the confirmed deletion of series with their computed series, and the drag
// that carries a run's or a series' keys to graph and table windows.
class CHistoryRowEditor : public QWidget
{
    Q_OBJECT

public:
    ~CHistoryRowEditor() override;

    // The hub connections; a widget hears only the notices sent after it.
    virtual void init();
    // The text a drag from this row carries: the run's name, then series keys
    // in decimal, each followed by the keys computed from it, depth first, all
    // joined by ",".
    QString DragText() const;
    bool DeleteEnabled() const;
    QAbstractButton* DeleteButton() const { return m_pDeleteButton; }
    QLabel* IconLabel() const { return m_pIconLabel; }

public slots:
    void disableDelete();
    void enableDelete();
    // Asks, then deletes the row's run or series from the store and the row
    // from the tree.
    virtual void onDelete() = 0;

protected:
    CHistoryRowEditor(CHistoryWindow* history, HistoryTreeItem* node);
    void SetParts(QLabel* icon, QAbstractButton* deleteButton);

    // The question before a deletion; true for Yes.
    bool Confirm(const QString& title, const QString& text);
    // Deletes a series and every series computed from it from the store, the
    // deepest and last first, each announced on the hub (dataKeyIsDeleted)
    // just before it goes, so graph and table windows let go of it first.
    void DeleteBranch(int key);
    // Appends key and the keys computed from it, depth first.
    void AppendBranchList(int key, QStringList& list) const;
    // Takes the row out of the tree; its widget (this) goes later. False when
    // the row is gone already.
    bool RemoveRow();

    virtual QStringList DragList() const = 0;
    virtual QPixmap DragPixmap() const = 0;
    // A left press on the icon starts a drag at once; every other press is
    // taken here, so it does not select the row.
    void mousePressEvent(QMouseEvent* event) override;

    CHistoryWindow* m_pHistory;
    HistoryTreeItem* m_pNode; // the row; gone once the row is removed
    QPersistentModelIndex m_Row; // follows the row, invalid once it is gone

private:
    QLabel* m_pIconLabel = nullptr;
    QAbstractButton* m_pDeleteButton = nullptr;
};

// The widget of a run's row.
class DataFolderEditor : public CHistoryRowEditor
{
    Q_OBJECT

public:
    DataFolderEditor(int folderKey, const QModelIndex& parentIndex, HistoryTreeItem* node, CHistoryWindow* parent);
    ~DataFolderEditor() override;

    void setCaption(const QString& caption);
    void setIcon(const QString& path);
    QString Caption() const { return m_Caption; }
    int Key() const { return m_FolderKey; }

public slots:
    void onDelete() override;

protected:
    QStringList DragList() const override;
    QPixmap DragPixmap() const override;

private:
    Ui::DataFolderEditor* m_ui;
    QModelIndex m_ParentIndex; // the root
    int m_FolderKey;
    QString m_Caption;
};

// The widget of a series' row.
class DataBranchEditor : public CHistoryRowEditor
{
    Q_OBJECT

public:
    DataBranchEditor(
        int branchKey, int parentKey, const QModelIndex& parentIndex, HistoryTreeItem* node, CHistoryWindow* parent);
    ~DataBranchEditor() override;

    // The connections, and the delete button enabled (unless a run is under way).
    void init() override;
    // Shown cut at the right to the label's width; whole as the tool tip.
    void setCaption(const QString& caption);
    void setFolderName(const QString& name) { m_FolderName = name; }
    void setPixmap(const QPixmap& pixmap);
    QString Caption() const { return m_Caption; }
    QString FolderName() const { return m_FolderName; }
    int Key() const { return m_BranchKey; }

public slots:
    void onDelete() override;

protected:
    QStringList DragList() const override;
    QPixmap DragPixmap() const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowCaption();

    Ui::DataBranchEditor* m_ui;
    QPersistentModelIndex m_ParentIndex;
    int m_BranchKey;
    QString m_Caption;
    QString m_FolderName;
};
