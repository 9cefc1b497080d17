#include "shell/HistoryRowEditors.h"

#include "shell/HistoryTreeModel.h"

#include "ui_DataBranchEditor.h"
#include "ui_DataFolderEditor.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QLayout>
#include <QPainter>
#include <QToolTip>

// ---------------------------------------------------------------- run row

DataFolderEditor::DataFolderEditor(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::DataFolderEditor)
{
    m_ui->setupUi(this);
}

DataFolderEditor::~DataFolderEditor()
{
    delete m_ui;
}

void DataFolderEditor::setCaption(const QString& caption)
{
    m_ui->Caption->setText(caption);
}

void DataFolderEditor::setIcon(const QString& path)
{
    // Loaded once per icon, not once per row drawn.
    if (path == m_IconPath)
        return;
    m_IconPath = path;
    m_ui->folderIcon->setPixmap(QPixmap(path));
}

QLabel* DataFolderEditor::IconLabel() const
{
    return m_ui->folderIcon;
}

QLabel* DataFolderEditor::CaptionLabel() const
{
    return m_ui->Caption;
}

QAbstractButton* DataFolderEditor::DeleteButton() const
{
    return m_ui->deleteButton;
}

void DataFolderEditor::disableDelete()
{
    m_ui->deleteButton->setEnabled(false);
}

void DataFolderEditor::enableDelete()
{
    m_ui->deleteButton->setEnabled(true);
}

// ---------------------------------------------------------------- series row

DataBranchEditor::DataBranchEditor(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::DataBranchEditor)
{
    m_ui->setupUi(this);
}

DataBranchEditor::~DataBranchEditor()
{
    delete m_ui;
}

void DataBranchEditor::setCaption(const QString& caption)
{
    QLabel* label = m_ui->captionLabel;
    label->setText(label->fontMetrics().elidedText(caption, Qt::ElideRight, label->width()));
}

void DataBranchEditor::setPixmap(const QPixmap& pixmap)
{
    if (pixmap.cacheKey() != m_ui->sensorIconLabel->pixmap(Qt::ReturnByValue).cacheKey())
        m_ui->sensorIconLabel->setPixmap(pixmap);
}

QLabel* DataBranchEditor::IconLabel() const
{
    return m_ui->sensorIconLabel;
}

QLabel* DataBranchEditor::CaptionLabel() const
{
    return m_ui->captionLabel;
}

QAbstractButton* DataBranchEditor::DeleteButton() const
{
    return m_ui->deleteButton;
}

void DataBranchEditor::disableDelete()
{
    m_ui->deleteButton->setEnabled(false);
}

void DataBranchEditor::enableDelete()
{
    m_ui->deleteButton->setEnabled(true);
}

// ---------------------------------------------------------------- delegate

CHistoryRowDelegate::CHistoryRowDelegate(CHistoryTreeModel& model, QWidget* parent)
    : QStyledItemDelegate(parent)
    , m_Model(model)
    , m_Run(new DataFolderEditor)
    , m_Series(new DataBranchEditor)
{
    // Never shown: they only lend their look to the rows.
    for (QWidget* form : {static_cast<QWidget*>(m_Run), static_cast<QWidget*>(m_Series)}) {
        form->setAttribute(Qt::WA_DontShowOnScreen);
        // Laid out to the row's size, as a widget placed on the row was, even
        // below the size its contents ask for.
        form->layout()->setSizeConstraint(QLayout::SetNoConstraint);
        // The view's background, as a widget on one of its rows had.
        form->setBackgroundRole(QPalette::Base);
        if (parent) {
            form->setFont(parent->font());
            form->setPalette(parent->palette());
            form->setLayoutDirection(parent->layoutDirection());
        }
        form->ensurePolished();
    }
}

CHistoryRowDelegate::~CHistoryRowDelegate()
{
    delete m_Run;
    delete m_Series;
}

QWidget& CHistoryRowDelegate::Fill(const HistoryTreeItem& node, const QSize& size) const
{
    const HistoryRowLook& look = node.look;
    QWidget* form = nullptr;
    if (look.run) {
        m_Run->setIcon(look.iconPath);
        m_Run->setCaption(look.caption);
        form = m_Run;
    } else {
        m_Series->setPixmap(look.icon);
        form = m_Series;
    }
    // Laid out at once: a hidden widget's resize reaches its layout only when
    // it is drawn, and the parts' places are asked for before that.
    if (size.isValid() && form->size() != size)
        form->resize(size);
    form->layout()->activate();
    form->layout()->setGeometry(form->rect());
    if (!look.run)
        // Cut to the label's width, which the layout has just given it.
        m_Series->setCaption(look.caption);
    // A row of a run under way offers no delete.
    const bool deletable = m_Model.DeleteEnabled(&node);
    if (look.run)
        deletable ? m_Run->enableDelete() : m_Run->disableDelete();
    else
        deletable ? m_Series->enableDelete() : m_Series->disableDelete();
    QAbstractButton* button = look.run ? m_Run->DeleteButton() : m_Series->DeleteButton();
    button->setDown(m_Pressed == &node);
    return *form;
}

void CHistoryRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const HistoryTreeItem* node = m_Model.item(index);
    if (!index.isValid() || node == m_Model.root())
        return;
    QWidget& form = Fill(*node, option.rect.size());
    // Drawn into a picture first: a widget drawn straight into the painter of
    // a view being painted would not follow the view's place in its window.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QSize pixels = option.rect.size() * ratio;
    if (m_Buffer.size() != pixels) {
        m_Buffer = QPixmap(pixels);
        m_Buffer.setDevicePixelRatio(ratio);
    }
    m_Buffer.fill(Qt::transparent);
    form.render(&m_Buffer, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter->drawPixmap(option.rect.topLeft(), m_Buffer);
}

QSize CHistoryRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const HistoryTreeItem* node = m_Model.item(index);
    if (!index.isValid() || node == m_Model.root())
        return QStyledItemDelegate::sizeHint(option, index);
    // The height of the row's form with the row's icon; the width is the view's.
    // Rows with the same icon are as high: the view asks for every row it
    // lays out, so the form is laid out once per icon, not once per row.
    const HistoryRowLook& look = node->look;
    const QString id = look.run ? QStringLiteral("run ") + look.iconPath
                                : QStringLiteral("series %1x%2").arg(look.icon.width()).arg(look.icon.height());
    auto found = m_Heights.constFind(id);
    if (found == m_Heights.constEnd())
        found = m_Heights.insert(id, Fill(*node, QSize()).sizeHint().height());
    return QSize(option.rect.width(), found.value());
}

QRect CHistoryRowDelegate::PartRect(const HistoryTreeItem& node, const QRect& rect, Part part) const
{
    Fill(node, rect.size());
    QWidget* widget = nullptr;
    switch (part) {
    case IconPart:
        widget = node.look.run ? m_Run->IconLabel() : m_Series->IconLabel();
        break;
    case CaptionPart:
        widget = node.look.run ? m_Run->CaptionLabel() : m_Series->CaptionLabel();
        break;
    case DeletePart:
        widget = node.look.run ? m_Run->DeleteButton() : m_Series->DeleteButton();
        break;
    case NoPart:
        return QRect();
    }
    return widget->geometry().translated(rect.topLeft());
}

CHistoryRowDelegate::Part CHistoryRowDelegate::PartAt(
    const HistoryTreeItem& node, const QRect& rect, const QPoint& at) const
{
    for (Part part : {IconPart, DeletePart, CaptionPart})
        if (PartRect(node, rect, part).contains(at))
            return part;
    return NoPart;
}

QString CHistoryRowDelegate::ShownCaption(const HistoryTreeItem& node, const QRect& rect) const
{
    Fill(node, rect.size());
    return node.look.run ? m_Run->CaptionLabel()->text() : m_Series->CaptionLabel()->text();
}

bool CHistoryRowDelegate::helpEvent(
    QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const HistoryTreeItem* node = m_Model.item(index);
    if (event->type() == QEvent::ToolTip && index.isValid() && node != m_Model.root() && !node->look.run
        && PartRect(*node, option.rect, CaptionPart).contains(event->pos())) {
        QToolTip::showText(event->globalPos(), node->look.caption, view->viewport());
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
